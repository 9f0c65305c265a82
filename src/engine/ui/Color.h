#pragma once

#include <optional>
#include <string_view>

namespace lc::engine {

// RGBA colour, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color Lerp(const Color& a, const Color& b, float t);
    // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); nothing on malformed text.
    static std::optional<Color> FromHex(std::string_view hex);
    // A hex text or one of the mark-up names: red, yellow, green, white, black, etc.
    static std::optional<Color> Parse(std::string_view text);
};

}  // namespace lc::engine
