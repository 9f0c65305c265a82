#include "profile/SaveNumberText.h"

#include "core/InvariantNumber.h"
#include "engine/platform/FloatChars.h"

#include <array>
#include <charconv>
#include <system_error>

namespace lc {

namespace {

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
    auto res = engine::FloatChars::Read(text.data(), text.data() + text.size(), value);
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
    return InvariantNumber::Format(v);
}
std::string SaveNumberText::Format(double v) {
    return InvariantNumber::Format(v);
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
