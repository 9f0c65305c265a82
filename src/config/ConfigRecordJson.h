#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

#include <nlohmann/json.hpp>

#include "config/ConfigField.h"
#include "config/ConfigJson.h"

// Conversion between parsed JSON and configuration records, driven by each record's Fields().
namespace lc::config_json {

// A value that does not fit its field; the loader adds file and record.
class ConversionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
[[noreturn]] void ThrowMismatch(std::string_view expected, const ConfigJsonValue& found);

void ReadValue(const ConfigJsonValue& v, int& out);
void ReadValue(const ConfigJsonValue& v, float& out);
void ReadValue(const ConfigJsonValue& v, double& out);
void ReadValue(const ConfigJsonValue& v, std::string& out);

// A record nested in a record (an array of objects such as a building's levels).
template <typename R>
concept NestedRecord = requires {
    R::Fields();
};
template <NestedRecord R>
void ReadValue(const ConfigJsonValue& v, R& out);

// null or a missing member leaves an array without value; [] gives an empty one.
template <typename T>
void ReadValue(const ConfigJsonValue& v, Configs::ConfigArray<T>& out) {
    if (v.kind == ConfigJsonValue::Kind::Null) {
        out.reset();
        return;
    }
    if (v.kind != ConfigJsonValue::Kind::Array) ThrowMismatch("an array", v);
    out.emplace();
    out->resize(v.items.size());
    for (std::size_t i = 0; i < v.items.size(); ++i) {
        try {
            ReadValue(v.items[i], (*out)[i]);
        } catch (const ConversionError& e) {
            throw ConversionError("element [" + std::to_string(i) + "]: " + e.what());
        }
    }
}

// Members are matched to fields without regard to case; unknown members are ignored and
// fields without a member keep their defaults. A later member for the same field wins.
template <typename R>
R ReadRecord(const ConfigJsonValue& object) {
    if (object.kind != ConfigJsonValue::Kind::Object) ThrowMismatch("an object", object);
    R record;
    constexpr auto fields = R::Fields();
    for (const ConfigJsonMember& member : object.members) {
        const std::string& name = member.first;  // plain names: lambdas below capture them
        const ConfigJsonValue& value = member.second;
        std::apply(
            [&](const auto&... field) {
                bool matched = false;
                auto tryOne = [&](const auto& f) {
                    if (matched || !EqualsIgnoreCase(f.name, name)) return;
                    matched = true;
                    try {
                        ReadValue(value, record.*(f.member));
                    } catch (const ConversionError& e) {
                        throw ConversionError("field \"" + std::string(f.name) + "\": " + e.what());
                    }
                };
                (tryOne(field), ...);
            },
            fields);
    }
    return record;
}

template <NestedRecord R>
void ReadValue(const ConfigJsonValue& v, R& out) {
    out = ReadRecord<R>(v);
}

nlohmann::ordered_json WriteValue(int v);
nlohmann::ordered_json WriteValue(float v);  // the float's own shortest text
nlohmann::ordered_json WriteValue(double v);
nlohmann::ordered_json WriteValue(const std::string& v);
template <NestedRecord R>
nlohmann::ordered_json WriteValue(const R& v);

template <typename T>
nlohmann::ordered_json WriteValue(const Configs::ConfigArray<T>& v) {
    if (!v) return nullptr;
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const T& item : *v) array.push_back(WriteValue(item));
    return array;
}

// The record as a JSON object with its fields in declaration order.
template <typename R>
nlohmann::ordered_json WriteRecord(const R& record) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    std::apply([&](const auto&... f) { ((object[f.name] = WriteValue(record.*(f.member))), ...); },
               R::Fields());
    return object;
}

template <NestedRecord R>
nlohmann::ordered_json WriteValue(const R& v) {
    return WriteRecord(v);
}

}  // namespace lc::config_json
