#include "engine/ui/Color.h"

#include <array>
#include <cctype>
#include <utility>

namespace lc::engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

Color Color::Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::array<float, 4> ch{1, 1, 1, 1};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
}

std::optional<Color> Color::Parse(std::string_view text) {
    // The game's mark-up names, in the house palette.
    static const std::pair<std::string_view, std::string_view> kNames[] = {
        {"red", "E04545"},   {"yellow", "FFD54A"}, {"green", "5BD67A"},  {"white", "FFFFFF"},
        {"black", "000000"}, {"blue", "5B8DEF"},   {"orange", "F2A33A"}, {"grey", "B4B4B4"},
        {"gray", "B4B4B4"},  {"cyan", "03D5E6"},   {"magenta", "FF00F0"}};
    if (!text.empty() && text.front() == '#') return FromHex(text);
    for (const auto& [name, hex] : kNames) {
        if (SameNoCase(name, text)) return FromHex(hex);
    }
    return std::nullopt;
}

}  // namespace lc::engine
