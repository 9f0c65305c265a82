#pragma once

#include <string_view>

namespace lc::artgen {

// Straight (not premultiplied) RGBA in 0..1.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    // "#RRGGBB" or "#RRGGBBAA"; throws std::runtime_error on anything else.
    static Color Parse(std::string_view hex);
    Color Lighter(double amount) const;  // mix towards white
    Color Darker(double amount) const;   // mix towards black
    Color WithAlpha(double alpha) const;
};

}  // namespace lc::artgen
