#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigLanguageMag.h"
#include "config/ConfigLoadError.h"
#include "config/ConfigTable.h"
#include "config/Configs.h"

namespace lc {

// Where and how to load the configuration files.
struct ConfigLoadOptions {
    std::filesystem::path configFolder;  // the packaged files
    bool debugMode = false;              // use the developer override folder; else delete it
    bool encrypted = false;              // files are Base64 of the AES cipher text
    std::string password;
    std::filesystem::path dataFolder;  // parent of the override folder; empty: Paths::DataFolder()
    bool leaveOverrideFolder = false;  // designer tools: neither read, write nor delete it
    // Designer tools: when set, a file that does not load is reported here and the other
    // files still load; otherwise the first such file stops loading with ConfigLoadError.
    std::vector<std::string>* errors = nullptr;
};

struct ConfigLoadResult {
    bool ok = true;
    std::string error;  // names the file, and for JSON the byte position
};

// Every configuration table, loaded from the configuration folder.
class ConfigManager {
  public:
    static inline ConfigTable<int, Configs::Monster> Monsters;
    static inline ConfigTable<int, Configs::Boss> Bosss;
    static inline ConfigTable<int, Configs::HeroQuality> HeroQualitys;
    static inline ConfigTable<int, Configs::Hero> Heros;
    static inline ConfigTable<int, Configs::HeroLv> HeroLvs;
    static inline ConfigTable<int, Configs::HeroSkillLv> HeroSkillLvs;
    static inline ConfigTable<int, Configs::Cdkey> Cdkeys;
    static inline ConfigTable<std::string, Configs::Desc> Descs;
    static inline ConfigTable<int, Configs::Skill> Skills;
    static inline ConfigTable<int, Configs::SkillCondition> SkillConditions;
    static inline ConfigTable<int, Configs::SkillLv> SkillLvs;
    static inline ConfigTable<int, Configs::ComposeSkill> ComposeSkills;
    static inline ConfigTable<int, Configs::Map> Maps;
    static inline std::optional<Configs::TestMap2_> TestMap2_;  // the single-record table
    static inline ConfigTable<int, Configs::Task> Tasks;
    static inline ConfigTable<int, Configs::Shop> Shops;
    static inline ConfigTable<int, Configs::CombineAward> CombineAwards;
    static inline ConfigTable<int, Configs::EquipQuality> EquipQualitys;
    static inline ConfigTable<int, Configs::EquipStar> EquipStars;
    static inline ConfigTable<int, Configs::Equip> Equips;
    static inline ConfigTable<int, Configs::Attribute> Attributes;
    static inline ConfigTable<int, Configs::Status> Statuss;
    static inline ConfigTable<int, Configs::Item> Items;
    static inline ConfigTable<int, Configs::Campsite> Campsites;

    static inline ConfigLanguageMag LanguageMag;

    // (Re)loads every table from <resource root>/<projectConfigFolderPath> with the settings'
    // mode, cipher and password. Throws ConfigLoadError on a file that does not load; the
    // tables loaded before it keep their new contents, the others stay as they were.
    static void InitLoadAllConfig();
    static void InitLoadAllConfig(const ConfigLoadOptions& options);

    // The same without throwing: the start-up and the developer reload report the error.
    static ConfigLoadResult TryInitLoadAllConfig();
    static ConfigLoadResult TryInitLoadAllConfig(const ConfigLoadOptions& options);

    // The options InitLoadAllConfig() uses, taken from GameSettings and Paths; the data folder
    // is left empty, so the override folder asks Paths only when it is used.
    static ConfigLoadOptions OptionsFromSettings();

    // The file that filled the table of this record type at the last load; "" when none did.
    static std::string SourceFileOf(std::string_view recordName);

    // A member written twice in one record of a table (the later one was used): key text and
    // member name, from the table's last load. The checker reports them.
    struct RepeatedMember {
        std::string key;
        std::string member;
    };
    static std::vector<RepeatedMember>& RepeatedMembersOf(std::string_view recordName);

    // Empties every table (tests).
    static void ClearAll();
};

}  // namespace lc
