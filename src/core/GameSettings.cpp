#include "core/GameSettings.h"

#include "core/SettingsJson.h"
#include "engine/platform/JsonLimits.h"
#include "engine/platform/Log.h"

#include <array>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace lc {

namespace {

using json = nlohmann::json;

template <typename E, std::size_t N>
E ReadEnum(const json& v, const std::array<std::string_view, N>& names) {
    if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        if (n >= 0 && n < static_cast<long long>(N)) return static_cast<E>(n);
    } else if (v.is_string()) {
        const std::string s = v.get<std::string>();
        for (std::size_t i = 0; i < N; ++i)
            if (names[i] == s) return static_cast<E>(i);
    }
    throw std::invalid_argument("unknown value " + engine::JsonLimits::Describe(v));
}

constexpr std::array<std::string_view, 2> kModeNames{"Debug", "Release"};
constexpr std::array<std::string_view, 2> kSaveTypeNames{"AllInOne", "ByFields"};
constexpr std::array<std::string_view, 2> kLanguageNames{"ChineseSimplified", "English"};

SettingsVector2 ReadVector2(const json& v) {
    if (v.is_array() && v.size() == 2) return {v[0].get<float>(), v[1].get<float>()};
    if (v.is_object() && v.size() == 2 && v.contains("x") && v.contains("y"))
        return {v.at("x").get<float>(), v.at("y").get<float>()};
    throw std::invalid_argument("expected {\"x\":..,\"y\":..} or [x, y]");
}

// {"battle": "debug", ...}: every domain and level must be one the log knows.
std::vector<std::pair<std::string, std::string>> ReadLogLevels(const json& v) {
    if (!v.is_object()) throw std::invalid_argument("expected an object of domain: level");
    std::vector<std::pair<std::string, std::string>> levels;
    for (const auto& [domain, level] : v.items()) {
        if (!engine::Log::DomainNamed(domain))
            throw std::invalid_argument("unknown log domain \"" + domain + "\" (" +
                                        engine::Log::DomainNames() + ")");
        if (!level.is_string() || !engine::Log::LevelNamed(level.get<std::string>()))
            throw std::invalid_argument("log level of \"" + domain + "\" is not one of " +
                                        engine::Log::LevelNames());
        levels.emplace_back(domain, level.get<std::string>());
    }
    return levels;
}

using Reader = SettingReaders<GameSettings>::mapped_type;

template <typename M>
Reader Plain(M GameSettings::*member) {
    return [member](GameSettings& s, const json& v) {
        if constexpr (std::is_same_v<M, bool>) {
            if (!v.is_boolean()) throw std::invalid_argument("expected true or false");
        } else if constexpr (std::is_same_v<M, std::string>) {
            if (!v.is_string()) throw std::invalid_argument("expected a string");
        }
        s.*member = v.get<M>();
    };
}

const SettingReaders<GameSettings>& Readers() {
    static const SettingReaders<GameSettings> readers{
        {"AllowPlayerClick", Plain(&GameSettings::AllowPlayerClick)},
        {"SavePassword", Plain(&GameSettings::SavePassword)},
        {"SaveType",
         [](GameSettings& s, const json& v) { s.SaveType = ReadEnum<lc::SaveType>(v, kSaveTypeNames); }},
        {"SaveEncrypt", Plain(&GameSettings::SaveEncrypt)},
        {"ConfigPassword", Plain(&GameSettings::ConfigPassword)},
        {"ConfigIsEncrypt", Plain(&GameSettings::ConfigIsEncrypt)},
        {"DesignResolution", [](GameSettings& s, const json& v) { s.DesignResolution = ReadVector2(v); }},
        {"Mode", [](GameSettings& s, const json& v) { s.Mode = ReadEnum<RuntimeMode>(v, kModeNames); }},
        {"DefaultLanguage",
         [](GameSettings& s, const json& v) {
             s.DefaultLanguage = ReadEnum<LocalizationLanguage>(v, kLanguageNames);
         }},
        {"LanguageResource", Plain(&GameSettings::LanguageResource)},
        {"AudioFilePath", Plain(&GameSettings::AudioFilePath)},
        {"PrefabPath", Plain(&GameSettings::PrefabPath)},
        {"DefaultFont", Plain(&GameSettings::DefaultFont)},
        {"DefaultFontFace",
         [](GameSettings& s, const json& v) {
             if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 0xFFFF)
                 throw std::invalid_argument("expected a face index from 0 to 65535");
             s.DefaultFontFace = v.get<int>();
         }},
        {"DefaultButtonSound", Plain(&GameSettings::DefaultButtonSound)},
        {"projectConfigFolderPath", Plain(&GameSettings::projectConfigFolderPath)},
        {"SA_MapAndHero", Plain(&GameSettings::SA_MapAndHero)},
        {"SA_BattleSkill_Icons", Plain(&GameSettings::SA_BattleSkill_Icons)},
        {"SA_Equip", Plain(&GameSettings::SA_Equip)},
        {"gm_contactInfo", Plain(&GameSettings::gm_contactInfo)},
        {"gm_contactInfo_urlStr", Plain(&GameSettings::gm_contactInfo_urlStr)},
        {"LogLevels", [](GameSettings& s, const json& v) { s.LogLevels = ReadLogLevels(v); }},
    };
    return readers;
}

}  // namespace

bool GameSettings::ReadJson(const std::string& text, std::string* error) {
    GameSettings next = *this;
    if (!ApplySettingsJson(text, Readers(), next, error)) return false;
    *this = std::move(next);
    return true;
}

std::string GameSettings::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["AllowPlayerClick"] = AllowPlayerClick;
    j["SavePassword"] = SavePassword;
    j["SaveType"] = ToString(SaveType);
    j["SaveEncrypt"] = SaveEncrypt;
    j["ConfigPassword"] = ConfigPassword;
    j["ConfigIsEncrypt"] = ConfigIsEncrypt;
    j["DesignResolution"] = {{"x", DesignResolution.x}, {"y", DesignResolution.y}};
    j["Mode"] = ToString(Mode);
    j["DefaultLanguage"] = ToString(DefaultLanguage);
    j["LanguageResource"] = LanguageResource;
    j["AudioFilePath"] = AudioFilePath;
    j["PrefabPath"] = PrefabPath;
    j["DefaultFont"] = DefaultFont;
    j["DefaultFontFace"] = DefaultFontFace;
    j["DefaultButtonSound"] = DefaultButtonSound;
    j["projectConfigFolderPath"] = projectConfigFolderPath;
    j["SA_MapAndHero"] = SA_MapAndHero;
    j["SA_BattleSkill_Icons"] = SA_BattleSkill_Icons;
    j["SA_Equip"] = SA_Equip;
    j["gm_contactInfo"] = gm_contactInfo;
    j["gm_contactInfo_urlStr"] = gm_contactInfo_urlStr;
    if (!LogLevels.empty()) {
        for (const auto& [domain, level] : LogLevels) j["LogLevels"][domain] = level;
    }
    return j.dump(2);
}

std::string_view ToString(RuntimeMode mode) {
    return kModeNames.at(static_cast<std::size_t>(mode));
}
std::string_view ToString(lc::SaveType type) {
    return kSaveTypeNames.at(static_cast<std::size_t>(type));
}
std::string_view ToString(LocalizationLanguage language) {
    return kLanguageNames.at(static_cast<std::size_t>(language));
}

}  // namespace lc
