#include "config/ConfigManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ConfigTestSupport.h"

namespace lc {
namespace {

using test::LogCapture;
using test::PlainOptions;
using test::TempFolder;

class ConfigManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { ConfigManager::ClearAll(); }
    void TearDown() override { ConfigManager::ClearAll(); }
    TempFolder folder_;
    LogCapture quiet_;  // the loader warns about every table a small folder lacks
};

TEST_F(ConfigManagerTest, LowerCaseFileNameFillsItsTable) {
    folder_.Write("map.json", R"([{"mapId": 1, "mapName": "幽暗森林"}])");
    folder_.Write("heroQuality.json", R"([{"heroQualityLv": 2, "maxLv": 30}])");
    ConfigManager::InitLoadAllConfig(PlainOptions(folder_.Path()));
    ASSERT_TRUE(ConfigManager::Maps.Contains(1));
    EXPECT_EQ(ConfigManager::Maps[1].mapName, "幽暗森林");
    EXPECT_EQ(ConfigManager::HeroQualitys[2].maxLv, 30);
}

TEST_F(ConfigManagerTest, MembersMatchFieldsWithoutCaseButTheKeyNeedsItsExactName) {
    folder_.Write("Hero.json", R"([{"heroId": 7, "HERONAME": "勇者", "Quality": 3, "unknownMember": 1}])");
    ConfigManager::InitLoadAllConfig(PlainOptions(folder_.Path()));
    const Configs::Hero& h = ConfigManager::Heros.At(7);
    EXPECT_EQ(h.heroName, "勇者");
    EXPECT_EQ(h.quality, 3);
    EXPECT_EQ(h.heroId, 7);

    folder_.Write("Hero.json", R"([{"HeroId": 8, "heroName": "x"}])");
    try {
        ConfigManager::InitLoadAllConfig(PlainOptions(folder_.Path()));
        FAIL() << "a key member in the wrong case must stop loading";
    } catch (const ConfigLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("\"heroId\""), std::string::npos) << e.what();
        EXPECT_NE(e.File().find("Hero.json"), std::string::npos);
    }
    EXPECT_TRUE(ConfigManager::Heros.Contains(7)) << "the table that failed keeps its previous contents";
}

TEST_F(ConfigManagerTest, DuplicateKeyKeepsTheFirstRecordLogsOneErrorAndGoesOn) {
    folder_.Write("Item.json", R"([{"itemId": 1, "itemName": "first"}, {"itemId": 1, "itemName": "second"},
                                   {"itemId": 2, "itemName": "after"}])");
    LogCapture log;
    ConfigManager::InitLoadAllConfig(PlainOptions(folder_.Path()));
    EXPECT_EQ(ConfigManager::Items[1].itemName, "first");
    EXPECT_EQ(ConfigManager::Items[2].itemName, "after");
    EXPECT_EQ(ConfigManager::Items.size(), 2u);
    const auto errors = log.At(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("config load error: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("Key: 1"), std::string::npos) << errors[0];
}

TEST_F(ConfigManagerTest, MissingFileWarnsAndTheTableKeepsItsContents) {
    Configs::Monster kept;
    kept.monsterId = 42;
    ConfigManager::Monsters.Add(42, kept);
    folder_.Write("Item.json", R"([{"itemId": 1}])");
    LogCapture log;  // replaces the fixture's sink for this test
    ConfigManager::InitLoadAllConfig(PlainOptions(folder_.Path()));
    EXPECT_TRUE(ConfigManager::Monsters.Contains(42));
    const auto warnings = log.At(engine::LogLevel::Warning);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "cannot find config name = Monster"),
              warnings.end());
    EXPECT_EQ(std::find(warnings.begin(), warnings.end(), "cannot find config name = Item"), warnings.end());
}

TEST_F(ConfigManagerTest, EmptyArrayEmptiesAKeyedTableButLeavesTheSingleRecord) {
    Configs::Hero h;
    ConfigManager::Heros.Add(1, h);
    Configs::TestMap2_ t;
    t.mapName = "before";
    ConfigManager::TestMap2_ = t;
    folder_.Write("Hero.json", "[]");
    folder_.Write("testMap2_.json", "[]");
    ConfigManager::InitLoadAllConfig(PlainOptions(folder_.Path()));
    EXPECT_TRUE(ConfigManager::Heros.empty());
    ASSERT_TRUE(ConfigManager::TestMap2_.has_value());
    EXPECT_EQ(ConfigManager::TestMap2_->mapName, "before");

    folder_.Write("testMap2_.json",
                  R"([{"mapId": 5, "mapName": "first"}, {"mapId": 6, "mapName": "ignored"}])");
    ConfigManager::InitLoadAllConfig(PlainOptions(folder_.Path()));
    EXPECT_EQ(ConfigManager::TestMap2_->mapName, "first");
    EXPECT_EQ(ConfigManager::TestMap2_->mapId, 5);
}

TEST_F(ConfigManagerTest, AbsentArrayIsNotAnEmptyArray) {
    folder_.Write("Boss.json", R"([{"bossId": 1}, {"bossId": 2, "inbornSkills": []},
                                   {"bossId": 3, "inbornSkills": null, "acquiredSkills": [901, 902]}])");
    ConfigManager::InitLoadAllConfig(PlainOptions(folder_.Path()));
    EXPECT_FALSE(ConfigManager::Bosss[1].inbornSkills.has_value());
    ASSERT_TRUE(ConfigManager::Bosss[2].inbornSkills.has_value());
    EXPECT_TRUE(ConfigManager::Bosss[2].inbornSkills->empty());
    EXPECT_FALSE(ConfigManager::Bosss[3].inbornSkills.has_value());
    EXPECT_EQ(*ConfigManager::Bosss[3].acquiredSkills, (std::vector<int>{901, 902}));
}

TEST_F(ConfigManagerTest, AReloadReplacesTablesButASharedRecordSurvives) {
    folder_.Write("Map.json", R"([{"mapId": 1, "mapName": "old"}])");
    ConfigManager::InitLoadAllConfig(PlainOptions(folder_.Path()));
    std::shared_ptr<const Configs::Map> kept = ConfigManager::Maps.Share(1);
    folder_.Write("Map.json", R"([{"mapId": 1, "mapName": "new"}])");
    ConfigManager::InitLoadAllConfig(PlainOptions(folder_.Path()));
    EXPECT_EQ(kept->mapName, "old");
    EXPECT_EQ(ConfigManager::Maps[1].mapName, "new");
}

TEST_F(ConfigManagerTest, TablesKeepTheFileOrder) {
    folder_.Write("Desc.json", R"([{"Id": "z", "cn": "1"}, {"Id": "a", "cn": "2"}, {"Id": "m", "cn": "3"}])");
    folder_.Write("Hero.json", R"([{"heroId": 5}, {"heroId": 1}, {"heroId": 3}])");
    ConfigManager::InitLoadAllConfig(PlainOptions(folder_.Path()));
    EXPECT_EQ(ConfigManager::Heros.Keys(), (std::vector<int>{5, 1, 3}));
    EXPECT_EQ(ConfigManager::Descs.Keys(), (std::vector<std::string>{"z", "a", "m"}));
}

TEST_F(ConfigManagerTest, SinglePrecisionFieldsAreReadFromTheTextAsFloats) {
    // Just above the midpoint between 1 and the next float: read through a double, the
    // midpoint would round to even (1.0); read as a float it rounds up.
    folder_.Write("Skill.json",
                  R"([{"skillId": 1, "prob": 0.1, "effect": [1.00000005960464477539062501, 0, 2.5]}])");
    folder_.Write("Monster.json", R"([{"monsterId": 1, "initAttributes": [0.1, 3]}])");
    ConfigManager::InitLoadAllConfig(PlainOptions(folder_.Path()));
    const Configs::Skill& s = ConfigManager::Skills[1];
    EXPECT_EQ(s.prob, 0.1f);
    EXPECT_EQ((*s.effect)[0], std::nextafter(1.0f, 2.0f));
    EXPECT_EQ((*ConfigManager::Monsters[1].initAttributes)[0], 0.1);  // double stays double
}

struct BadFile {
    const char* name;
    const char* text;
    const char* expectInMessage;
    std::optional<std::size_t> byte;
};

class ConfigBadFileTest : public ConfigManagerTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(ConfigBadFileTest, StopsLoadingWithAnErrorNamingTheFile) {
    const BadFile& bad = GetParam();
    folder_.Write(bad.name, bad.text);
    ConfigLoadResult r = ConfigManager::TryInitLoadAllConfig(PlainOptions(folder_.Path()));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(bad.name), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(bad.expectInMessage), std::string::npos) << r.error;
    try {
        ConfigManager::InitLoadAllConfig(PlainOptions(folder_.Path()));
        FAIL();
    } catch (const ConfigLoadError& e) {
        EXPECT_EQ(e.BytePosition(), bad.byte);
    }
}

// Byte positions count from 1: the byte where the parser stopped (one past the end when the
// text ends too early).
INSTANTIATE_TEST_SUITE_P(
    Files, ConfigBadFileTest,
    ::testing::Values(
        BadFile{"Hero.json", R"([{"heroId": 1,}])", "(byte 15)", 15},
        BadFile{"Hero.json", "[{\"heroId\": 1}", "malformed JSON", 15},
        BadFile{"Item.json", R"({"itemId": 1})", "expected a JSON array", std::nullopt},
        BadFile{"Item.json", R"([{"itemId": 1, "param": "three"}])", "field \"param\"", std::nullopt},
        BadFile{"Item.json", R"([{"itemId": 1, "param": 2.5}])", "record #1", std::nullopt},
        BadFile{"Map.json", R"([{"mapId": 1, "bossLayers": [5, "x"]}])", "element [1]", std::nullopt},
        BadFile{"Item.json", R"([{"itemId": 4000000000}])", "32-bit", std::nullopt}));

TEST_F(ConfigManagerTest, TwoFilesForOneTableStopLoading) {
    folder_.Write("hero.json", R"([{"heroId": 1}])");
    folder_.Write("Hero.json", R"([{"heroId": 2}])");
    ConfigLoadResult r = ConfigManager::TryInitLoadAllConfig(PlainOptions(folder_.Path()));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("Hero"), std::string::npos) << r.error;
}

TEST_F(ConfigManagerTest, KeepGoingModeReportsEveryBrokenFileAndLoadsTheRest) {
    folder_.Write("Hero.json", "[{");
    folder_.Write("Item.json", "[{\"itemId\": 1}]");
    folder_.Write("Map.json", "[1]");
    std::vector<std::string> errors;
    ConfigLoadOptions o = PlainOptions(folder_.Path());
    o.errors = &errors;
    ConfigManager::InitLoadAllConfig(o);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(ConfigManager::Items.Contains(1));
}

TEST_F(ConfigManagerTest, MissingFolderIsAnErrorNotAnEmptyGame) {
    ConfigLoadResult r = ConfigManager::TryInitLoadAllConfig(PlainOptions(folder_.Path() / "nowhere"));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("nowhere"), std::string::npos);
}

TEST_F(ConfigManagerTest, ShippedDataLoads) {
    ConfigLoadResult r = ConfigManager::TryInitLoadAllConfig(PlainOptions(test::ShippedConfigFolder()));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_FALSE(ConfigManager::Heros.empty());
    EXPECT_TRUE(ConfigManager::Maps.Contains(1));
}

}  // namespace
}  // namespace lc
