#include "config/ConfigNames.h"

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "config/ConfigManager.h"
#include "core/GameSettings.h"

namespace lc {
namespace {

// A record with only its id and its own (Chinese) name set.
template <class R>
R Record(int R::*id, int idValue, std::string R::*name, const char* nameValue) {
    R r;
    r.*id = idValue;
    r.*name = nameValue;
    return r;
}

class ConfigNamesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ConfigManager::ClearAll();
        folder_.Write("desc.json", R"([{"Id": "hero_name_1", "cn": "铁壁勇士", "english": "Iron Warrior"},
                                       {"Id": "task_name_101", "cn": "探索者Ⅰ", "english": "Explorer I"},
                                       {"Id": "gift_name_2", "cn": "礼包", "english": ""}])");
        ConfigManager::InitLoadAllConfig(test::PlainOptions(folder_.Path()));
    }
    void TearDown() override {
        ConfigManager::ClearAll();
        GameSettings::ResetInstance();
    }
    static void Use(LocalizationLanguage language) {
        GameSettings settings;
        settings.DefaultLanguage = language;
        GameSettings::Replace(settings);
    }
    test::TempFolder folder_;
    test::LogCapture quiet_;
};

// In English a record shows its "<kind>_name_<id>" entry; without one (or with an empty English
// text) it keeps its own name, and in Chinese it always does.
TEST_F(ConfigNamesTest, EnglishComesFromTheDescsAndFallsBackToTheRecord) {
    const auto hero = Record(&Configs::Hero::heroId, 1, &Configs::Hero::heroName, "铁壁勇士");
    const auto task = Record(&Configs::Task::taskId, 101, &Configs::Task::name, "探索者Ⅰ");
    const auto unnamed = Record(&Configs::Task::taskId, 999, &Configs::Task::name, "无名");
    const auto gift = Record(&Configs::Cdkey::giftId, 2, &Configs::Cdkey::desc, "礼包");
    Use(LocalizationLanguage::ChineseSimplified);
    EXPECT_EQ(ConfigNames::Hero(hero), "铁壁勇士");
    EXPECT_EQ(ConfigNames::Task(task), "探索者Ⅰ");
    Use(LocalizationLanguage::English);
    EXPECT_EQ(ConfigNames::Hero(hero), "Iron Warrior");
    EXPECT_EQ(ConfigNames::Task(task), "Explorer I");
    EXPECT_EQ(ConfigNames::Task(unnamed), "无名");
    EXPECT_EQ(ConfigNames::Gift(gift), "礼包");
}

// Every record of the shipped tables that players see by name has its English name.
TEST_F(ConfigNamesTest, EveryShippedNameHasItsEnglish) {
    ConfigManager::ClearAll();
    ConfigManager::InitLoadAllConfig(test::PlainOptions(test::ShippedConfigFolder()));
    Use(LocalizationLanguage::English);
    std::vector<std::string> missing;
    const auto check = [&](const std::string& chinese, const std::string& shown, int id) {
        if (shown == chinese) missing.push_back(chinese + " (" + std::to_string(id) + ")");
    };
    for (const auto& e : ConfigManager::Heros) check(e.record->heroName, ConfigNames::Hero(*e.record), e.key);
    for (const auto& e : ConfigManager::Maps) check(e.record->mapName, ConfigNames::Map(*e.record), e.key);
    for (const auto& e : ConfigManager::Skills)
        check(e.record->skillName, ConfigNames::Skill(*e.record), e.key);
    for (const auto& e : ConfigManager::Attributes)
        check(e.record->attributeName, ConfigNames::Attribute(*e.record), e.key);
    for (const auto& e : ConfigManager::Statuss)
        check(e.record->statusName, ConfigNames::Status(*e.record), e.key);
    for (const auto& e : ConfigManager::Equips)
        check(e.record->equipName, ConfigNames::Equip(*e.record), e.key);
    for (const auto& e : ConfigManager::EquipQualitys)
        check(e.record->QualityName, ConfigNames::EquipQuality(*e.record), e.key);
    for (const auto& e : ConfigManager::Items) check(e.record->itemName, ConfigNames::Item(*e.record), e.key);
    for (const auto& e : ConfigManager::Tasks) check(e.record->name, ConfigNames::Task(*e.record), e.key);
    for (const auto& e : ConfigManager::Shops)
        check(e.record->shopItemName, ConfigNames::Shop(*e.record), e.key);
    for (const auto& e : ConfigManager::Cdkeys) check(e.record->desc, ConfigNames::Gift(*e.record), e.key);
    for (const auto& e : ConfigManager::Bosss) check(e.record->desc, ConfigNames::Boss(*e.record), e.key);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    EXPECT_GT(ConfigManager::Skills.size(), 0u);
}

}  // namespace
}  // namespace lc
