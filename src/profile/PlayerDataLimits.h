#pragma once

namespace lc {

// A loaded profile brought back inside the ranges the game can work with: an edited or
// foreign save must not start with a negative balance, a timestamp that overflows the day
// check, or a recovery bundle that grants pieces no table knows. Every change is logged.
class PlayerDataLimits {
  public:
    // Latest timestamp taken as real (9999-12-31); daily counters beyond it start over.
    static constexpr long long kMaxTimestamp = 253402300799000LL;

    // Applies the limits to the loaded PlayerData; returns how many values were changed.
    static int Clamp();
};

}  // namespace lc
