#pragma once

#include <string>

namespace lc {

// Number texts of the battle screens.
class BattleText {
  public:
    // General format of a single-precision number: at most 7 significant digits, no trailing
    // zeros ("8", "12.5", "0.15").
    static std::string General(double value);
    // Fixed decimals ("0.0", "0.00").
    static std::string Fixed(double value, int decimals);
    // Rounded to 2 decimal places, halves to even.
    static float Round2(double value);
};

}  // namespace lc
