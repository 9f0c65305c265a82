#include "config/ConfigRegistry.h"

#include <gtest/gtest.h>

#include "ConfigTestSupport.h"
#include "config/ConfigManager.h"
#include "core/GameSettings.h"

namespace lc {
namespace {

using test::LogCapture;
using test::TempFolder;

class ConfigRegistryTest : public ::testing::Test {
  protected:
    void SetUp() override { ConfigManager::ClearAll(); }
    void TearDown() override {
        ConfigManager::ClearAll();
        GameSettings::ResetInstance();
    }
    TempFolder folder_;
    LogCapture quiet_;
};

TEST_F(ConfigRegistryTest, FindsATableByRecordOrTableName) {
    ASSERT_EQ(ConfigRegistry::Tables().size(), 24u);
    const ConfigTableInfo* byRecord = ConfigRegistry::Find("Hero");
    ASSERT_NE(byRecord, nullptr);
    EXPECT_EQ(byRecord, ConfigRegistry::Find("Heros"));
    EXPECT_EQ(byRecord->keyField, "heroId");
    EXPECT_EQ(ConfigRegistry::Find("Descs")->keyField, "Id");
    EXPECT_TRUE(ConfigRegistry::Find("TestMap2_")->keyField.empty());
    EXPECT_EQ(ConfigRegistry::Find("hero"), nullptr);
    EXPECT_EQ(ConfigRegistry::Tables().front().recordName, "Monster");
    EXPECT_EQ(ConfigRegistry::Tables().back().recordName, "Campsite");
}

// A building's levels are objects inside the record: read by field, dumped in field order.
TEST_F(ConfigRegistryTest, NestedLevelRecordsLoadAndDump) {
    folder_.Write("campsite.json", R"([{"buildingId": 3, "isAttrNum": 1, "attributeId": 2,
        "levels": [{"COSTCOIN": 40, "campsiteLv": 1, "bonus": 1.5}, {"campsiteLv": 2, "bonus": 3, "costExp": 9}]}])");
    ConfigManager::InitLoadAllConfig(test::PlainOptions(folder_.Path()));
    const Configs::Campsite& c = ConfigManager::Campsites.At(3);
    ASSERT_TRUE(c.levels);
    ASSERT_EQ(c.levels->size(), 2u);
    EXPECT_EQ(c.levels->at(0).costCoin, 40);
    EXPECT_EQ(c.levels->at(1).costExp, 9);
    EXPECT_EQ(
        ConfigRegistry::Find("Campsite")->dump().dump(),
        R"([{"buildingId":3,"buildingName":"","attributeId":2,"isAttrNum":1,"levels":[)"
        R"({"campsiteLv":1,"bonus":1.5,"costCoin":40,"costExp":0},{"campsiteLv":2,"bonus":3.0,"costCoin":0,"costExp":9}]}])");
    // A level that is not an object names the building, the field and the element.
    folder_.Write("campsite.json", R"([{"buildingId": 4, "levels": [7]}])");
    ConfigLoadResult r = ConfigManager::TryInitLoadAllConfig(test::PlainOptions(folder_.Path()));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("buildingId 4"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("levels"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("element [0]"), std::string::npos) << r.error;
}

TEST_F(ConfigRegistryTest, DumpKeepsFileOrderFieldOrderShortFloatsAndAbsentArrays) {
    folder_.Write("skill.json", R"([{"skillId": 9, "PROB": 0.3, "effect": [2233.4, 0, 1e-3]},
                                    {"skillId": 2, "skillName": "二", "status": []}])");
    ConfigManager::InitLoadAllConfig(test::PlainOptions(folder_.Path()));
    const std::string dumped = ConfigRegistry::Find("Skill")->dump().dump();
    EXPECT_EQ(
        dumped,
        R"([{"skillId":9,"skillName":"","desc":"","maxLv":0,"heroId":0,"bossId":0,"condition":null,"once":0,)"
        R"("prob":0.3,"target":0,"interval":0.0,"time":0.0,"effect":[2233.4,0.0,0.001],"status":null,"info":""},)"
        R"({"skillId":2,"skillName":"二","desc":"","maxLv":0,"heroId":0,"bossId":0,"condition":null,"once":0,)"
        R"("prob":0.0,"target":0,"interval":0.0,"time":0.0,"effect":null,"status":[],"info":""}])");
    EXPECT_EQ(ConfigRegistry::Find("Skills")->count(), 2u);
}

TEST_F(ConfigRegistryTest, LanguageMagReadsDescsInTheSettingsLanguage) {
    folder_.Write("desc.json", R"([{"Id": "skill_1", "cn": "伤害{0}", "english": "Damage {0}"}])");
    ConfigManager::InitLoadAllConfig(test::PlainOptions(folder_.Path()));
    GameSettings settings;
    settings.DefaultLanguage = LocalizationLanguage::ChineseSimplified;
    GameSettings::Replace(settings);
    EXPECT_EQ(ConfigManager::LanguageMag.Get("skill_1"), "伤害{0}");
    EXPECT_EQ(ConfigManager::LanguageMag.Get("missing"), "");
    settings.DefaultLanguage = LocalizationLanguage::English;
    GameSettings::Replace(settings);
    EXPECT_EQ(ConfigManager::LanguageMag.Get("skill_1"), "Damage {0}");
}

}  // namespace
}  // namespace lc
