#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "profile/SaveMember.h"

namespace lc {

// The daily in-battle ad counters: automatic battle and one counter per speed step (element 0,
// the normal speed, is always 1). Reset lazily when the speed panel refreshes (Init).
struct PlayerData_BattleAD {
    std::int64_t lastResetTime = 0;  // timestamp of the last daily reset
    int battleAuto_AdCount = 0;      // above 0: automatic battle unlocked today
    std::vector<int> battleSpeed_AdCounts;

    static constexpr int kSpeedSteps = 4;

    // Daily reset; unlike the shop, a clock that went back resets the counters (and sets the
    // error "时间异常！").
    void Init();
    void ResetAllAdNum();
    void UpdateLastResetTime();
    // Adds 1 to the counter of speed step `index` when 1 <= index < size.
    void AddLookSpeedAd(int index);
    bool HasErrorTime() const { return !errorInfo_.empty(); }
    const std::string& ErrorInfo() const { return errorInfo_; }

    static constexpr auto SaveMembers() {
        using R = PlayerData_BattleAD;
        return std::make_tuple(Member("lastResetTime", &R::lastResetTime),
                               Member("battleAuto_AdCount", &R::battleAuto_AdCount),
                               Member("battleSpeed_AdCounts", &R::battleSpeed_AdCounts));
    }
    bool operator==(const PlayerData_BattleAD& o) const {
        return lastResetTime == o.lastResetTime && battleAuto_AdCount == o.battleAuto_AdCount &&
               battleSpeed_AdCounts == o.battleSpeed_AdCounts;
    }

  private:
    std::string errorInfo_;  // not saved
};

}  // namespace lc
