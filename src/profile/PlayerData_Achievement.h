#pragma once

#include <vector>

#include "profile/SaveMember.h"

namespace lc {

// The claimed tasks of one task type, in claim order.
struct PlayerData_Achievement {
    int taskType = 0;
    std::vector<int> getAwardTaskIDs;

    static constexpr auto SaveMembers() {
        using R = PlayerData_Achievement;
        return std::make_tuple(Member("taskType", &R::taskType),
                               Member("getAwardTaskIDs", &R::getAwardTaskIDs));
    }
    bool operator==(const PlayerData_Achievement&) const = default;
};

}  // namespace lc
