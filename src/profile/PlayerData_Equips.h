#pragma once

#include <string>
#include <vector>

#include "profile/PlayerData_Achievement.h"
#include "profile/PlayerData_CDKey.h"
#include "profile/PlayerData_Equip.h"
#include "profile/SaveMember.h"

namespace lc {

// Equipment stacks, redeemed gift codes and claimed achievements. No two stacks share
// (equipID, starLv, starExp). Returned references stay valid until a stack is added or removed.
struct PlayerData_Equips {
    std::vector<PlayerData_Equip> equips;
    std::vector<PlayerData_CDKey> cdkeys;
    std::vector<PlayerData_Achievement> achievements;

    // One piece of `equipID` (type from its Equip record) added as below.
    PlayerData_Equip& AddEquip(int equipID, int equipStar, int starExp);
    // One more piece on the stack with the same id, star and star experience, or `equipData`
    // appended as a new stack with its count raised by 1.
    PlayerData_Equip& AddEquip(PlayerData_Equip equipData);
    // Removes the stack with the same id, star and star experience.
    void RemoveEquip(const PlayerData_Equip& equip);
    void ClearAllEquips() { equips.clear(); }
    // Takes one piece off the stack (which stays listed, even at 0) and returns it as a
    // one-piece record for a hero's worn list.
    PlayerData_Equip EquipWear(PlayerData_Equip& equipData);

    bool IsUsedCDKey(const std::string& cdKey) const;
    void UseCDKey(const std::string& cdKey);

    int Achievement_GetLastTaskID(int taskType) const;
    int Achievement_GetCompleteTaskCount(int taskType) const;
    void Achievement_CacheCompleteTask(int taskType, int id);

    static constexpr auto SaveMembers() {
        using R = PlayerData_Equips;
        return std::make_tuple(Member("equips", &R::equips), Member("cdkeys", &R::cdkeys),
                               Member("achievements", &R::achievements));
    }
    bool operator==(const PlayerData_Equips&) const = default;

  private:
    PlayerData_Equip* FindStack(int equipID, int starLv, int starExp);
    PlayerData_Achievement* FindAchievement(int taskType);
    const PlayerData_Achievement* FindAchievement(int taskType) const;
};

}  // namespace lc
