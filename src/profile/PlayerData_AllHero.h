#pragma once

#include <vector>

#include "profile/PlayerData_Hero.h"
#include "profile/SaveMember.h"

namespace lc {

// The owned heroes in the order acquired; ids are unique. Returned pointers stay valid until
// a hero is added.
struct PlayerData_AllHero {
    std::vector<PlayerData_Hero> heros;

    // Appends a level-1 hero without equipment unless it is owned already.
    void AddHero(int id);
    PlayerData_Hero* GetHero(int heroID);
    // Raises an owned hero's level by 1 (the lobby checks the cap); nullptr when not owned.
    PlayerData_Hero* AddHeroLv(int heroID);
    int GetMyHeroCount() const { return static_cast<int>(heros.size()); }
    int GetHeroSumLv() const;

    static constexpr auto SaveMembers() {
        return std::make_tuple(Member("heros", &PlayerData_AllHero::heros));
    }
    bool operator==(const PlayerData_AllHero&) const = default;
};

}  // namespace lc
