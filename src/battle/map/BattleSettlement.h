#pragma once

namespace lc {

class BattleDataManager;

// Writes what an ended run keeps into the profile: the converted currencies, the kept items and
// equipment (new pieces at star 0), then voids the run's award bundle and saves. The results
// screen calls it on confirm; the campaign simulator calls it between runs.
class BattleSettlement {
  public:
    // `coin`, `exp`, `diamond`: the amounts already converted at the run's rate; the kept
    // collections must have been filled (UpdateLastEquipAndItems).
    static void SettleIntoProfile(BattleDataManager& run, int coin, int exp, int diamond);
};

}  // namespace lc
