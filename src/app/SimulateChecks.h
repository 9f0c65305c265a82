#pragma once

#include <cstdint>

namespace lc {
class BattleDataManager;
}

namespace lc::app {

// What the profile holds of everything a settlement adds: currencies and piece counts.
struct ProfileTotals {
    std::int64_t coin = 0, exp = 0, diamond = 0;
    std::int64_t items = 0, equips = 0;  // pieces in the bag, summed over stacks

    static ProfileTotals OfProfile();
};

// Invariants a balance run checks while it plays and when it is settled.
class SimulateChecks {
  public:
    // False when any attribute vector of the run's hero or of its current enemy holds NaN or an
    // infinity.
    static bool AllFinite(const BattleDataManager& run);
    // Whether going from `before` to `after` added exactly what the ended run kept: its converted
    // currencies and its kept item and equipment pieces, each no more than it won.
    static bool SettlementMatches(const BattleDataManager& run, const ProfileTotals& before,
                                  const ProfileTotals& after);
};

}  // namespace lc::app
