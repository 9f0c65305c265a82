#include "profile/SaveNumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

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
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), negative ? -v : v, std::chars_format::scientific);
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

std::string_view TrimSign(std::string_view text) {
    std::size_t b = 0, e = text.size();
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (b < e && blank(text[b])) ++b;
    while (e > b && blank(text[e - 1])) --e;
    text = text.substr(b, e - b);
    // A leading '+' is allowed, but not "+-1".
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    text = TrimSign(text);
    if (text.empty()) return std::nullopt;
    T value{};
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

std::string SaveNumberText::Format(std::int64_t v) {
    std::array<char, 24> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return std::string(buf.data(), res.ptr);
}

std::string SaveNumberText::Format(float v) {
    return FormatFloating(v, 9);
}
std::string SaveNumberText::Format(double v) {
    return FormatFloating(v, 17);
}

std::optional<int> SaveNumberText::ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}
std::optional<std::int64_t> SaveNumberText::ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}
std::optional<float> SaveNumberText::ParseFloat(std::string_view text) {
    return ParseWhole<float>(text);
}
std::optional<double> SaveNumberText::ParseDouble(std::string_view text) {
    return ParseWhole<double>(text);
}

std::optional<bool> SaveNumberText::ParseBool(std::string_view text) {
    text = TrimSign(text);
    if (EqualsNoCase(text, "true")) return true;
    if (EqualsNoCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace lc
