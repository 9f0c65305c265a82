#include "core/InvariantNumber.h"

#include "engine/platform/FloatChars.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace lc {

namespace {

// The shortest round-trip digits of `v`, laid out as plain decimals unless the number has more
// integer digits than `precision` (the type's round-trip precision) or starts after the fourth
// decimal place; then as d.dddE+XX. A bare shortest text would write 100000.0 as "1e+05".
template <typename F>
std::string FormatFloating(F v, std::size_t precision) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    const bool negative = std::signbit(v);
    if (v == 0) return negative ? "-0" : "0";
    std::array<char, 64> buf{};
    const auto res = engine::FloatChars::ToChars(buf.data(), buf.data() + buf.size(), negative ? -v : v,
                                                 std::chars_format::scientific);
    const std::string_view sci(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    const std::size_t e = sci.find('e');
    std::string digits(sci.substr(0, e));
    std::erase(digits, '.');
    int exponent = 0;
    const std::string_view expText = sci.substr(e + 1);
    std::from_chars(expText.data() + (expText[0] == '+' ? 1 : 0), expText.data() + expText.size(), exponent);

    std::string out = negative ? "-" : "";
    const int scale = exponent + 1;  // digits before the decimal point
    if (scale > static_cast<int>(std::max(digits.size(), precision)) || scale < -3) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude.size() < 2) out += '0';
        return out + magnitude;
    }
    if (scale <= 0) return out + "0." + std::string(static_cast<std::size_t>(-scale), '0') + digits;
    const auto whole = static_cast<std::size_t>(scale);
    if (whole >= digits.size()) return out + digits + std::string(whole - digits.size(), '0');
    return out + digits.substr(0, whole) + "." + digits.substr(whole);
}

}  // namespace

std::string InvariantNumber::Format(float v) {
    return FormatFloating(v, 9);
}

std::string InvariantNumber::Format(double v) {
    return FormatFloating(v, 17);
}

std::string InvariantNumber::Fixed(double v, int decimals) {
    // Fight texts format several numbers a frame: the usual scales come from a table.
    static constexpr std::array<double, 7> kScales = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    const double scale = decimals >= 0 && decimals < static_cast<int>(kScales.size())
                             ? kScales[static_cast<size_t>(decimals)]
                             : std::pow(10.0, decimals);
    const double x = v * scale;
    // Only an exact product can be an exact half; fma tells whether the product rounded.
    if (std::isfinite(x) && std::fma(v, scale, -x) == 0.0 && std::fabs(x - std::trunc(x)) == 0.5)
        v = (std::trunc(x) + (x > 0 ? 1.0 : -1.0)) / scale;
    // The exact decimal expansion rounded to `decimals`, as %.*f gives, without printf's
    // locale and stream machinery.
    char buf[400];
    if (decimals >= 0) {
        const auto [end, ec] =
            engine::FloatChars::ToChars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
        if (ec == std::errc()) return std::string(buf, end);
    }
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

std::string InvariantNumber::Trimmed(double v, int decimals) {
    std::string s = Fixed(v, decimals);
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

}  // namespace lc
