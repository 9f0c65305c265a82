#pragma once

#include <memory>
#include <vector>

#include "profile/PlayerData_Equip.h"
#include "profile/SaveMember.h"

namespace lc {

using EquipList = std::vector<PlayerData_Equip>;

// An owned hero. `heroEquips` is never null; the same list object is handed to the hero's
// lobby numbers, so equipment changes made through either are seen by both.
struct PlayerData_Hero {
    int heroId = 0;
    int heroLv = 1;
    std::shared_ptr<EquipList> heroEquips = std::make_shared<EquipList>();

    static constexpr auto SaveMembers() {
        using R = PlayerData_Hero;
        return std::make_tuple(Member("heroId", &R::heroId), Member("heroLv", &R::heroLv),
                               Member("heroEquips", &R::heroEquips));
    }
    bool operator==(const PlayerData_Hero& o) const {
        return heroId == o.heroId && heroLv == o.heroLv && *heroEquips == *o.heroEquips;
    }
};

}  // namespace lc
