#include "startup/LaunchSettings.h"

#include <nlohmann/json.hpp>

namespace lc {

bool LaunchSettings::ReadJson(const std::string& text, std::string* error) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (error) *error = "expected a JSON object";
        return false;
    }
    LaunchSettings next = *this;
    for (const auto& [key, value] : doc.items()) {
        if (!key.empty() && key.front() == '_') continue;  // comments
        if (key != "isJumpPlayerIdV") {
            if (error) *error = "unknown setting \"" + key + "\"";
            return false;
        }
        if (!value.is_boolean()) {
            if (error) *error = "setting \"isJumpPlayerIdV\": expected true or false";
            return false;
        }
        next.isJumpPlayerIdV = value.get<bool>();
    }
    *this = next;
    return true;
}

}  // namespace lc
