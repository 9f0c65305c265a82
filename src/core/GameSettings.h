#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/SettingsAssetSingleton.h"

namespace lc {

// Build mode: Debug switches the developer aids on.
enum class RuntimeMode { Debug = 0, Release = 1 };
// Layout of the saved profile in the preference store.
enum class SaveType { AllInOne = 0, ByFields = 1 };
enum class LocalizationLanguage { ChineseSimplified = 0, English = 1 };

struct SettingsVector2 {
    float x = 0.0f;
    float y = 0.0f;
};

// The settings asset read before anything else. Resources are named by paths relative to the
// resource root (Paths::ResourceRoot()).
struct GameSettings : SettingsAssetSingleton<GameSettings> {
    static constexpr std::string_view kAssetName = "GameSettings";

    bool AllowPlayerClick = true;
    std::string SavePassword = "mpqtzrw";
    lc::SaveType SaveType = lc::SaveType::ByFields;
    bool SaveEncrypt = false;
    std::string ConfigPassword = "mpqtzrw";
    bool ConfigIsEncrypt = false;
    SettingsVector2 DesignResolution{750.0f, 1334.0f};
    RuntimeMode Mode = RuntimeMode::Debug;
    LocalizationLanguage DefaultLanguage = LocalizationLanguage::ChineseSimplified;
    std::string LanguageResource;    // text resource, e.g. "lang/Language.tsv"
    std::string AudioFilePath;       // folder of sound clips
    std::string PrefabPath;          // folder of screen templates
    std::string DefaultFont;         // font resource; not read by the game logic
    int DefaultFontFace = 0;         // face index in DefaultFont (a font collection holds several)
    std::string DefaultButtonSound;  // clip name
    std::string projectConfigFolderPath;
    std::string SA_MapAndHero;  // sprite atlases, e.g. "atlas/SA_MapAndHero"
    std::string SA_BattleSkill_Icons;
    std::string SA_Equip;
    std::string gm_contactInfo;
    std::string gm_contactInfo_urlStr;
    // Developer log levels by domain ("battle" -> "debug"), applied at start; --log overrides.
    std::vector<std::pair<std::string, std::string>> LogLevels;

    bool IsDebug() const { return Mode == RuntimeMode::Debug; }

    // Overlays the members named in a JSON object onto this value. Enumerations take their
    // names or numbers; DesignResolution takes {"x":..,"y":..} or [x, y]. An unknown member or
    // a value of the wrong type fails with a message naming it.
    [[nodiscard]] bool ReadJson(const std::string& text, std::string* error);
    std::string ToJson() const;
};

std::string_view ToString(RuntimeMode mode);
std::string_view ToString(lc::SaveType type);
std::string_view ToString(LocalizationLanguage language);

}  // namespace lc
