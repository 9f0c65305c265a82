#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lc {

struct ConfigJsonMember;

// A parsed JSON value of a configuration file. Objects keep their members in file order and
// numbers with a fraction keep their text, so single-precision fields are read from the
// text itself rather than through a double.
struct ConfigJsonValue {
    enum class Kind { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    double number = 0;
    std::string text;  // a string's value, or a float's text as written
    std::vector<ConfigJsonValue> items;
    std::vector<ConfigJsonMember> members;

    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Unsigned || kind == Kind::Float; }
    // The member with exactly this name, or nullptr.
    const ConfigJsonValue* Member(std::string_view name) const;
    // "an integer", "a string", ... for error messages.
    std::string_view KindName() const;

    // Parses `json`; throws ConfigLoadError naming `fileName` and the byte position.
    static ConfigJsonValue Parse(std::string_view json, const std::string& fileName);
};

// A named struct rather than std::pair: clang cannot use a pair of the type being defined.
struct ConfigJsonMember {
    std::string first;
    ConfigJsonValue second;
};

}  // namespace lc
