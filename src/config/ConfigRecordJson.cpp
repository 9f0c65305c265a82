#include "config/ConfigRecordJson.h"

#include "engine/platform/FloatChars.h"

#include <cmath>

namespace lc::config_json {

namespace {

bool FitsInt(double d) {
    return d >= static_cast<double>(std::numeric_limits<int>::min()) &&
           d <= static_cast<double>(std::numeric_limits<int>::max());
}

// A JSON integer read into a floating-point field.
template <typename T>
bool ReadIntegerAs(const ConfigJsonValue& v, T& out) {
    if (v.kind == ConfigJsonValue::Kind::Integer) {
        out = static_cast<T>(v.integer);
    } else if (v.kind == ConfigJsonValue::Kind::Unsigned) {
        out = static_cast<T>(v.unsignedInteger);
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

void ThrowMismatch(std::string_view expected, const ConfigJsonValue& found) {
    throw ConversionError("expected " + std::string(expected) + ", found " + std::string(found.KindName()));
}

void ReadValue(const ConfigJsonValue& v, int& out) {
    using K = ConfigJsonValue::Kind;
    if (v.kind == K::Integer && v.integer >= std::numeric_limits<int>::min() &&
        v.integer <= std::numeric_limits<int>::max()) {
        out = static_cast<int>(v.integer);
    } else if (v.kind == K::Unsigned &&
               v.unsignedInteger <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        out = static_cast<int>(v.unsignedInteger);
    } else if (v.kind == K::Float && std::trunc(v.number) == v.number && FitsInt(v.number)) {
        out = static_cast<int>(v.number);  // 3.0 is still a whole number
    } else if (v.IsNumber()) {
        throw ConversionError("expected a 32-bit integer, found " +
                              (v.kind == K::Float ? v.text : std::string("an integer out of range")));
    } else {
        ThrowMismatch("an integer", v);
    }
}

void ReadValue(const ConfigJsonValue& v, float& out) {
    if (ReadIntegerAs(v, out)) return;
    if (v.kind != ConfigJsonValue::Kind::Float) ThrowMismatch("a number", v);
    // Read the written text as a float: going through a double could round twice.
    const char* end = v.text.data() + v.text.size();
    auto [ptr, ec] = engine::FloatChars::Read(v.text.data(), end, out);
    if (ec != std::errc() || ptr != end) throw ConversionError("number " + v.text + " does not fit a float");
}

void ReadValue(const ConfigJsonValue& v, double& out) {
    if (ReadIntegerAs(v, out)) return;
    if (v.kind != ConfigJsonValue::Kind::Float) ThrowMismatch("a number", v);
    out = v.number;
}

void ReadValue(const ConfigJsonValue& v, std::string& out) {
    using K = ConfigJsonValue::Kind;
    if (v.kind == K::String) {
        out = v.text;
    } else if (v.kind == K::Null) {
        out.clear();
    } else if (v.kind == K::Integer) {
        out = std::to_string(v.integer);
    } else if (v.kind == K::Unsigned) {
        out = std::to_string(v.unsignedInteger);
    } else {
        ThrowMismatch("a string", v);
    }
}

nlohmann::ordered_json WriteValue(int v) {
    return v;
}

nlohmann::ordered_json WriteValue(float v) {
    // The shortest text that reads back as this float, stored as the double of that text,
    // so the dump shows 2233.4 and not 2233.39990234375.
    char buffer[32];
    auto [ptr, ec] = engine::FloatChars::Write(buffer, buffer + sizeof buffer, v);
    if (ec != std::errc()) return static_cast<double>(v);
    double d = 0;
    engine::FloatChars::Read(buffer, ptr, d);
    return d;
}

nlohmann::ordered_json WriteValue(double v) {
    return v;
}

nlohmann::ordered_json WriteValue(const std::string& v) {
    return v;
}

}  // namespace lc::config_json
