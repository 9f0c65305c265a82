#pragma once

#include <cstdint>
#include <vector>

#include "profile/SaveMember.h"

namespace lc {

// The award bundle of the last run, kept in the profile until it is settled, so the loot of
// an interrupted run can still be claimed. Stacks are packed as id x 100000 + count.
struct BattleAwardDatas {
    static constexpr int kPackFactor = 100000;

    std::int64_t lastTime = 0;  // timestamp of writing; identifies the bundle
    double exp = 0;
    double coin = 0;
    double diamond = 0;
    std::vector<int> equipIds;
    std::vector<int> itemIds;
    bool isCanGet = false;  // belongs to a run that was not settled

    static constexpr auto SaveMembers() {
        using R = BattleAwardDatas;
        return std::make_tuple(Member("lastTime", &R::lastTime), Member("exp", &R::exp),
                               Member("coin", &R::coin), Member("diamond", &R::diamond),
                               Member("equipIds", &R::equipIds), Member("itemIds", &R::itemIds),
                               Member("isCanGet", &R::isCanGet));
    }
    bool operator==(const BattleAwardDatas&) const = default;
};

}  // namespace lc
