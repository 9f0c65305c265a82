#include "battle/combat/actors/FightText.h"

#include "core/InvariantNumber.h"
#include "engine/platform/FloatChars.h"

#include <charconv>
#include <cstdio>

namespace lc {

std::string FightText::Fixed(double v, int decimals) {
    return InvariantNumber::Fixed(v, decimals);
}

std::string FightText::Number(double v) {
    char buf[64];
    auto [end, ec] = engine::FloatChars::Write(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::string FightText::Number(float v) {
    char buf[64];
    auto [end, ec] = engine::FloatChars::Write(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

}  // namespace lc
