#pragma once

#include "config/ConfigsLobby.h"
#include "roles/BaseRoleData.h"

namespace lc {

// What the next level of a camp building costs and brings.
struct CampsiteNextLevel {
    enum class Kind { Priced, MaxLevel, Unknown };  // Unknown: the building is not in the table
    Kind kind = Kind::Unknown;
    int lv = 0, maxLv = 0;
    float bonus = 0, nextBonus = 0;  // the whole bonus now and after the next level
    int costCoin = 0, costExp = 0;   // set when Priced
};

enum class CampsiteUpgradeResult { Upgraded, MaxLevel, Unknown, NotAffordable };

// Spending on the camp, shared by the camp screen and the campaign simulator, and the camp's
// bonuses in every hero's lobby sum. Never saves (callers pick their commit point).
class CampsiteUpgrade {
  public:
    static CampsiteNextLevel NextLevel(int buildingId);
    static bool CanAfford(const CampsiteNextLevel& next);
    // Charges coins, then experience, raises the building by one level and brings every owned
    // hero's lobby numbers up to date.
    static CampsiteUpgradeResult Upgrade(int buildingId);
    // The record of one level of a building; nullptr for level 0 or a level it does not have.
    static const Configs::CampsiteLv* Level(const Configs::Campsite& building, int lv);
    // The camp's flat and rate bonuses at the profile's levels, added to `flat` and `rate`.
    static void AddBonuses(BaseRoleData& flat, BaseRoleData& rate);
};

}  // namespace lc
