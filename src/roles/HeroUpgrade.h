#pragma once

#include "profile/PlayerData_Hero.h"

namespace lc {

// What the next hero level costs, already scaled by the quality's upgradeCostRate.
struct HeroUpgradeCost {
    int exp = 0;
    int coin = 0;
    int diamond = 0;
    bool operator==(const HeroUpgradeCost&) const = default;
};

// Where a hero stands on its level ladder.
struct HeroNextLevel {
    enum class Kind { Priced, MaxLevel, Unpriced };  // Unpriced: a level or quality record is missing
    Kind kind = Kind::Unpriced;
    HeroUpgradeCost cost;  // set when Priced
    int maxLv = 0;         // the quality's cap, 0 when its record is missing
};

enum class HeroUpgradeResult { Upgraded, NotOwned, MaxLevel, Unpriced, NotAffordable };
enum class HeroUnlockResult { Unlocked, AlreadyOwned, UnknownHero, NotAffordable };

// Spending on heroes, shared by the hero screen and the campaign simulator: unlocking for
// diamonds, levelling up for experience, coins and diamonds, choosing the current hero.
// Changes the profile and the heroes' lobby numbers; never saves (callers pick their commit point).
class HeroUpgrade {
  public:
    // Costs of going from heroLv to heroLv + 1: each `upgradeCostRate x cost` in single
    // precision, truncated. Missing records are logged and give Unpriced.
    static HeroNextLevel NextLevel(int heroId, int heroLv);
    static bool CanAfford(const HeroUpgradeCost& cost);
    // Charges experience, coins, then diamonds and raises the owned hero by one level.
    static HeroUpgradeResult Upgrade(int heroId);
    // Charges `unlockCostDiamond`, adds the hero at level 1 and makes it the current hero.
    static HeroUnlockResult Unlock(int heroId);
    // Makes an owned hero the current one; false when it is not owned or already current.
    static bool Select(int heroId);
};

}  // namespace lc
