#include "core/scene/SoundSettingData.h"

#include <charconv>
#include <cmath>
#include "engine/platform/FloatChars.h"
#include "engine/platform/JsonLimits.h"

#include <nlohmann/json.hpp>

namespace lc {

namespace {
// Shortest text that reads back as the same float; whole numbers keep a ".0".
std::string FloatText(float v) {
    char buf[32];
    auto res = engine::FloatChars::Write(buf, buf + sizeof buf, v);
    std::string s(buf, res.ptr);
    if (std::isfinite(v) && s.find_first_of(".eE") == std::string::npos) s += ".0";
    return s;
}

std::optional<float> Member(const nlohmann::json& doc, const char* name) {
    for (const auto& [key, value] : doc.items()) {
        if (key.size() != std::char_traits<char>::length(name)) continue;
        bool same = true;
        for (size_t i = 0; i < key.size(); ++i)
            same = same && std::tolower(static_cast<unsigned char>(key[i])) ==
                               std::tolower(static_cast<unsigned char>(name[i]));
        if (same && value.is_number()) return value.get<float>();
    }
    return std::nullopt;
}
}  // namespace

std::string SoundSettingData::ToJson() const {
    return "{\"soundVolume\":" + FloatText(soundVolume) + ",\"musicVolume\":" + FloatText(musicVolume) + "}";
}

std::optional<SoundSettingData> SoundSettingData::FromJson(std::string_view text) {
    nlohmann::json doc;
    if (!engine::JsonLimits::Parse(text, doc, nullptr) || !doc.is_object()) return std::nullopt;
    SoundSettingData d;
    d.soundVolume = Member(doc, "soundVolume").value_or(d.soundVolume);
    d.musicVolume = Member(doc, "musicVolume").value_or(d.musicVolume);
    return d;
}

}  // namespace lc
