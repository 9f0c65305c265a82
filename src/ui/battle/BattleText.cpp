#include "ui/battle/BattleText.h"

#include "core/InvariantNumber.h"

#include <cmath>
#include <cstdio>

namespace lc {

std::string BattleText::General(double value) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.7g", value);
    std::string s = buf;
    return s == "-0" ? "0" : s;
}

std::string BattleText::Fixed(double v, int decimals) {
    return InvariantNumber::Fixed(v, decimals);
}

float BattleText::Round2(double value) {
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    return static_cast<float>(std::nearbyint(value * 100.0) / 100.0);
}

}  // namespace lc
