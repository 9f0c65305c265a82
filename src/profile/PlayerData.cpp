#include "profile/PlayerData.h"

#include "config/ConfigManager.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace lc {

namespace {

// The column of a HeroSkillLv row for a skill position, or none outside 1 to 5.
const int* SkillColumn(const Configs::HeroSkillLv& row, int skill_Count) {
    switch (skill_Count) {
        case 1:
            return &row.skill1NeedHeroLv;
        case 2:
            return &row.skill2NeedHeroLv;
        case 3:
            return &row.skill3NeedHeroLv;
        case 4:
            return &row.skill4NeedHeroLv;
        case 5:
            return &row.skill5NeedHeroLv;
        default:
            return nullptr;
    }
}

}  // namespace

const std::vector<SaveField>& PlayerData::SaveFields() {
    static const std::vector<SaveField> fields = {
        MakeSaveField("Lv", &Lv, std::optional<int>(10)),
        MakeSaveField("FloatValue", &FloatValue),
        MakeSaveField("StringValue", &StringValue, std::optional<std::string>("DefaultStringValue")),
        MakeSaveField("DoubleValue", &DoubleValue),
        MakeSaveField("BoolValue", &BoolValue),
        MakeSaveField("TestList", &TestList),
        MakeSaveField("TestDict", &TestDict),
        MakeSaveField("TestStringDict", &TestStringDict),
        MakeSaveField("TestEnumDict", &TestEnumDict),
        MakeSaveField("coin", &coin),
        MakeSaveField("exp", &exp),
        MakeSaveField("diamond", &diamond),
        MakeSaveField("allHero", &allHero),
        MakeSaveField("allMapLevel", &allMapLevel),
        MakeSaveField("allEquips", &allEquips),
        MakeSaveField("allItems", &allItems),
        MakeSaveField("shops", &shops),
        MakeSaveField("battleAD", &battleAD),
        MakeSaveField("currentSelectedHeroID", &currentSelectedHeroID),
        MakeSaveField("lookAdCount", &lookAdCount),
        MakeSaveField("currentSelectedMapID", &currentSelectedMapID),
        MakeSaveField("isMonsterAttributeSwitch", &isMonsterAttributeSwitch),
        MakeSaveField("cacheBattleAwardDatas", &cacheBattleAwardDatas),
        MakeSaveField("campsite", &campsite),
    };
    return fields;
}

void PlayerData::InitNewPlayerData() {
    coin = PlayerData_Currency(200);
    exp = PlayerData_Currency(200);
    diamond = PlayerData_Currency(10);

    allHero = PlayerData_AllHero{};
    for (const auto& e : ConfigManager::Heros) {
        if (e.record->unlockCostDiamond <= 0) allHero.AddHero(e.key);
    }
    campsite = PlayerData_Campsite{};
    allMapLevel = PlayerData_AllMapLevel{};
    for (const auto& e : ConfigManager::Maps) {
        if (e.record->unlockCostDiamond <= 0 && e.record->preMapId <= 0) allMapLevel.AddMap(e.key);
    }
    if (ConfigManager::Heros.empty()) {
        LC_LOG_ERROR(Save, "new player cannot be made: the hero table is empty");
        return;
    }
    currentSelectedHeroID = ConfigManager::Heros.EntryAt(0).record->heroId;
}

void PlayerData::SetHeroLobbyBuilder(HeroLobbyBuilder builder) {
    heroLobbyBuilder_ = std::move(builder);
}

void PlayerData::InitRuntimeData() {
    runtime_heroLobbyDatas = {};
    if (!heroLobbyBuilder_) {
        LC_LOG_ERROR(Save, "hero lobby data cannot be made: no builder installed");
        return;
    }
    for (const PlayerData_Hero& hero : allHero.heros) {
        runtime_heroLobbyDatas[hero.heroId] = heroLobbyBuilder_(hero);
    }
}

std::shared_ptr<HeroLobbyData> PlayerData::GetHeroLobbyData(int heroId) {
    if (auto it = runtime_heroLobbyDatas.find(heroId); it != runtime_heroLobbyDatas.end()) return it->second;
    const PlayerData_Hero* hero = allHero.GetHero(heroId);
    if (hero == nullptr || !heroLobbyBuilder_) return nullptr;
    std::shared_ptr<HeroLobbyData> data = heroLobbyBuilder_(*hero);
    runtime_heroLobbyDatas[heroId] = data;
    return data;
}

// The rows are read by key from the table size down to 1; a gap in the keys throws
// std::out_of_range (the data must have keys 1 to N).
int PlayerData::GetSkillLv(int heroLv, int skill_Count) {
    for (int k = static_cast<int>(ConfigManager::HeroSkillLvs.size()); k >= 1; --k) {
        const Configs::HeroSkillLv& row = ConfigManager::HeroSkillLvs.At(k);
        const int* need = SkillColumn(row, skill_Count);
        if (need == nullptr) return 0;
        if (heroLv >= *need) return row.skillLv;
    }
    return 0;
}

int PlayerData::GetSkillLvNeedHeroLv(int /*heroLv*/, int skill_Count, int targetSkillLv) {
    for (int k = static_cast<int>(ConfigManager::HeroSkillLvs.size()); k >= 1; --k) {
        const Configs::HeroSkillLv& row = ConfigManager::HeroSkillLvs.At(k);
        const int* need = SkillColumn(row, skill_Count);
        if (need != nullptr && row.skillLv == targetSkillLv) return *need;
    }
    return -1;
}

int PlayerData::CacheLookAdSucceedNum() {
    return ++lookAdCount;
}

void PlayerData::ClearAllData() {
    engine::PrefsStore::Instance().DeleteAll();
}

}  // namespace lc
