#pragma once

#include "profile/SaveMember.h"

namespace lc {

// Today's claims of one shop item.
struct PlayerData_Shop {
    int shopItemId = 0;
    int getCount = 0;          // claims today
    int notGetBonusCount = 0;  // later claims in a row without a bonus multiplier

    static constexpr auto SaveMembers() {
        using R = PlayerData_Shop;
        return std::make_tuple(Member("shopItemId", &R::shopItemId), Member("getCount", &R::getCount),
                               Member("notGetBonusCount", &R::notGetBonusCount));
    }
    bool operator==(const PlayerData_Shop&) const = default;
};

}  // namespace lc
