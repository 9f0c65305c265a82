#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/PlayerData_Shop.h"
#include "profile/SaveMember.h"

namespace lc {

// The daily shop counters, reset lazily when the shop screen opens (Init).
struct PlayerData_Shops {
    std::vector<PlayerData_Shop> shops;
    std::int64_t lastGetTime = 0;  // timestamp of the last daily reset

    // Daily reset: a new calendar day (or no reset yet) starts fresh counters from the Shops
    // table; a clock that went back refuses, sets the error "时间异常！" and shows it.
    void Init();
    void ResetAllGetCount();
    void UpdateLastGetShopAwardTime();
    bool HasErrorTime() const { return !errorInfo_.empty(); }
    const std::string& ErrorInfo() const { return errorInfo_; }
    PlayerData_Shop* Get(int shopItemId);

    // Shows a prompt text; the lobby installs the prompt screen here (without it the text is logged).
    static inline std::function<void(std::string_view)> showPrompt;

    static constexpr auto SaveMembers() {
        using R = PlayerData_Shops;
        return std::make_tuple(Member("shops", &R::shops), Member("lastGetTime", &R::lastGetTime));
    }
    bool operator==(const PlayerData_Shops& o) const {
        return shops == o.shops && lastGetTime == o.lastGetTime;
    }

  private:
    std::string errorInfo_;  // not saved
};

}  // namespace lc
