#include "Color.h"

#include <stdexcept>
#include <string>

namespace lc::artgen {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

double Channel(std::string_view hex, size_t at) {
    int hi = HexDigit(hex[at]), lo = HexDigit(hex[at + 1]);
    if (hi < 0 || lo < 0) throw std::runtime_error("bad colour '" + std::string(hex) + "'");
    return (hi * 16 + lo) / 255.0;
}

double Mix(double from, double to, double t) {
    return from + (to - from) * t;
}
}  // namespace

Color Color::Parse(std::string_view hex) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9))
        throw std::runtime_error("bad colour '" + std::string(hex) + "'");
    Color c{Channel(hex, 1), Channel(hex, 3), Channel(hex, 5), 1.0};
    if (hex.size() == 9) c.a = Channel(hex, 7);
    return c;
}

Color Color::Lighter(double amount) const {
    return {Mix(r, 1, amount), Mix(g, 1, amount), Mix(b, 1, amount), a};
}

Color Color::Darker(double amount) const {
    return {Mix(r, 0, amount), Mix(g, 0, amount), Mix(b, 0, amount), a};
}

Color Color::WithAlpha(double alpha) const {
    return {r, g, b, alpha};
}

}  // namespace lc::artgen
