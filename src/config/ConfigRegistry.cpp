#include "config/ConfigRegistry.h"

#include "config/ConfigManager.h"
#include "config/ConfigRecordJson.h"
#include "engine/platform/Log.h"

namespace lc {

namespace {

std::string KeyText(int key) {
    return std::to_string(key);
}
std::string KeyText(const std::string& key) {
    return "\"" + key + "\"";
}

[[noreturn]] void ThrowInRecord(const std::string& file, std::size_t index, const std::string& what) {
    throw ConfigLoadError(file, "record #" + std::to_string(index + 1) + ": " + what);
}

const ConfigJsonValue& ExpectArray(const ConfigJsonValue& root, const std::string& file) {
    if (root.kind != ConfigJsonValue::Kind::Array)
        throw ConfigLoadError(file,
                              "expected a JSON array of records, found " + std::string(root.KindName()));
    return root;
}

// The first member whose name (without regard to case, as fields are matched) repeats, or "".
std::string RepeatedMemberName(const ConfigJsonValue& object) {
    const auto& members = object.members;
    for (std::size_t i = 1; i < members.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (config_json::EqualsIgnoreCase(members[i].first, members[j].first)) return members[i].first;
        }
    }
    return "";
}

// Every record that does not convert, one "file: record #N ...: why" line each, so a designer
// sees all of them at once; the table is then not loaded.
[[noreturn]] void ThrowBadRecords(const std::string& file, const std::vector<std::string>& bad) {
    std::string text = bad.front();
    for (std::size_t i = 1; i < bad.size(); ++i) text += "\n" + file + ": " + bad[i];
    throw ConfigLoadError(file, text);
}

template <typename K, typename R>
void LoadKeyed(ConfigTable<K, R>& table, std::string_view recordName, std::string_view keyField,
               const ConfigJsonValue& root, const std::string& file) {
    ConfigTable<K, R> fresh;
    std::vector<ConfigManager::RepeatedMember> repeated;
    std::vector<std::string> bad;
    const auto& items = ExpectArray(root, file).items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ConfigJsonValue& element = items[i];
        std::string where = "record #" + std::to_string(i + 1);
        if (element.kind != ConfigJsonValue::Kind::Object) {
            bad.push_back(where + ": expected an object, found " + std::string(element.KindName()));
            continue;
        }
        const ConfigJsonValue* keyValue = element.Member(keyField);
        if (keyValue == nullptr) {
            bad.push_back(where + ": the key member \"" + std::string(keyField) +
                          "\" is missing (exact case)");
            continue;
        }
        K key{};
        R record;
        try {
            config_json::ReadValue(*keyValue, key);
            where += " (" + std::string(keyField) + " " + KeyText(key) + ")";
            record = config_json::ReadRecord<R>(element);
        } catch (const config_json::ConversionError& e) {
            bad.push_back(where + ": " + e.what());
            continue;
        }
        if (std::string member = RepeatedMemberName(element); !member.empty())
            repeated.push_back({std::string(keyField) + " " + KeyText(key), std::move(member)});
        if (!fresh.Add(key, std::move(record))) {
            LC_LOG_ERROR(Config,
                         "config load error: " + file +
                             ": an item with the same key has already been added. Key: " + KeyText(key));
        }
    }
    if (!bad.empty()) ThrowBadRecords(file, bad);
    table = std::move(fresh);
    ConfigManager::RepeatedMembersOf(recordName) = std::move(repeated);
}

template <typename R>
void LoadSingle(std::optional<R>& slot, const ConfigJsonValue& root, const std::string& file) {
    const auto& items = ExpectArray(root, file).items;
    if (items.empty()) return;
    try {
        slot = config_json::ReadRecord<R>(items.front());
    } catch (const config_json::ConversionError& e) {
        ThrowInRecord(file, 0, e.what());
    }
}

template <typename K, typename R>
ConfigTableInfo Keyed(std::string_view tableName, std::string_view recordName, std::string_view keyField,
                      ConfigTable<K, R>& table) {
    ConfigTableInfo info;
    info.tableName = tableName;
    info.recordName = recordName;
    info.keyField = keyField;
    info.load = [&table, recordName, keyField](const ConfigJsonValue& root, const std::string& file) {
        LoadKeyed(table, recordName, keyField, root, file);
    };
    info.count = [&table] { return table.size(); };
    info.dump = [&table] {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& entry : table) array.push_back(config_json::WriteRecord(*entry.record));
        return array;
    };
    info.clear = [&table] { table.Clear(); };
    return info;
}

template <typename R>
ConfigTableInfo Single(std::string_view name, std::optional<R>& slot) {
    ConfigTableInfo info;
    info.tableName = name;
    info.recordName = name;
    info.load = [&slot](const ConfigJsonValue& root, const std::string& file) {
        LoadSingle(slot, root, file);
    };
    info.count = [&slot] { return slot ? std::size_t{1} : std::size_t{0}; };
    info.dump = [&slot] {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        if (slot) array.push_back(config_json::WriteRecord(*slot));
        return array;
    };
    info.clear = [&slot] { slot.reset(); };
    return info;
}

std::vector<ConfigTableInfo> BuildTables() {
    using M = ConfigManager;
    return {
        Keyed("Monsters", "Monster", "monsterId", M::Monsters),
        Keyed("Bosss", "Boss", "bossId", M::Bosss),
        Keyed("HeroQualitys", "HeroQuality", "heroQualityLv", M::HeroQualitys),
        Keyed("Heros", "Hero", "heroId", M::Heros),
        Keyed("HeroLvs", "HeroLv", "heroLv", M::HeroLvs),
        Keyed("HeroSkillLvs", "HeroSkillLv", "skillLv", M::HeroSkillLvs),
        Keyed("Cdkeys", "Cdkey", "giftId", M::Cdkeys),
        Keyed("Descs", "Desc", "Id", M::Descs),
        Keyed("Skills", "Skill", "skillId", M::Skills),
        Keyed("SkillConditions", "SkillCondition", "conditionId", M::SkillConditions),
        Keyed("SkillLvs", "SkillLv", "skillLv", M::SkillLvs),
        Keyed("ComposeSkills", "ComposeSkill", "ComposeId", M::ComposeSkills),
        Keyed("Maps", "Map", "mapId", M::Maps),
        Single("TestMap2_", M::TestMap2_),
        Keyed("Tasks", "Task", "taskId", M::Tasks),
        Keyed("Shops", "Shop", "shopItemId", M::Shops),
        Keyed("CombineAwards", "CombineAward", "combineId", M::CombineAwards),
        Keyed("EquipQualitys", "EquipQuality", "equipQualityLv", M::EquipQualitys),
        Keyed("EquipStars", "EquipStar", "equipStarLv", M::EquipStars),
        Keyed("Equips", "Equip", "equipId", M::Equips),
        Keyed("Attributes", "Attribute", "attributeId", M::Attributes),
        Keyed("Statuss", "Status", "statusId", M::Statuss),
        Keyed("Items", "Item", "itemId", M::Items),
        Keyed("Campsites", "Campsite", "buildingId", M::Campsites),
    };
}

}  // namespace

const std::vector<ConfigTableInfo>& ConfigRegistry::Tables() {
    static const std::vector<ConfigTableInfo> tables = BuildTables();
    return tables;
}

const ConfigTableInfo* ConfigRegistry::Find(std::string_view name) {
    for (const ConfigTableInfo& t : Tables()) {
        if (t.tableName == name || t.recordName == name) return &t;
    }
    return nullptr;
}

}  // namespace lc
