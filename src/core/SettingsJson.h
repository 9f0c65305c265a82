#pragma once

#include <exception>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include "engine/platform/JsonLimits.h"

namespace lc {

// Settings assets are JSON objects whose members are applied by name through a table of readers.
template <typename T>
using SettingReaders = std::map<std::string, std::function<void(T&, const nlohmann::json&)>, std::less<>>;

// Applies every member of `text` to `target` through `readers`. An unknown member, a wrong type
// or text that is not a JSON object is an error naming the member; members whose name starts
// with '_' are comments. On an error `target` may be half-written: callers pass a copy.
template <typename T>
[[nodiscard]] bool ApplySettingsJson(const std::string& text, const SettingReaders<T>& readers, T& target,
                       std::string* error) {
    nlohmann::json doc;
    if (std::string why; !engine::JsonLimits::Parse(text, doc, &why)) {
        if (error) *error = "not valid JSON: " + why;
        return false;
    }
    if (!doc.is_object()) {
        if (error) *error = "expected a JSON object";
        return false;
    }
    for (const auto& [key, value] : doc.items()) {
        if (!key.empty() && key.front() == '_') continue;
        const auto it = readers.find(key);
        if (it == readers.end()) {
            if (error) *error = "unknown setting \"" + key + "\"";
            return false;
        }
        try {
            it->second(target, value);
        } catch (const std::exception& e) {
            if (error) *error = "setting \"" + key + "\": " + e.what();
            return false;
        }
    }
    return true;
}

}  // namespace lc
