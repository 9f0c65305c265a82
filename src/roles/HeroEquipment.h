#pragma once

#include "profile/PlayerData_Equip.h"
#include "profile/PlayerData_Hero.h"

namespace lc {

enum class WearResult { Worn, Replaced, NotOwned, NotInBag, UnknownEquip, OtherHerosEquip };

// Wearing and taking off equipment, shared by the hero screen and the campaign simulator.
// A hero wears at most one piece per equipment type: wearing onto a filled type puts the old
// piece back into the bag first. Changes the profile and the hero's lobby numbers; never saves.
class HeroEquipment {
  public:
    // The first worn piece of that type, or nullptr.
    static PlayerData_Equip* WornOfType(const PlayerData_Hero& hero, int equipType);
    // True when the piece's record exists and it is not reserved for another hero.
    static bool CanWear(int heroId, const PlayerData_Equip& piece);
    // Takes one piece off the bag stack (which stays listed, even at 0) and puts it on.
    static WearResult Wear(int heroId, PlayerData_Equip& bagStack);
    // Puts a worn piece (matched by id, star and experience) back into the bag, merging with an
    // identical stack. False when the hero does not wear it.
    static bool Strip(int heroId, const PlayerData_Equip& worn);
};

}  // namespace lc
