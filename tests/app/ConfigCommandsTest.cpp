#include "app/ConfigCommands.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "config/ConfigManager.h"
#include "core/GameSettings.h"

namespace lc::app {
namespace {

namespace fs = std::filesystem;

struct CommandRun {
    int code;
    std::string out;
    std::string err;
};

CommandRun Command(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    CommandLine cl = CommandLine::Parse(args);
    EXPECT_TRUE(cl.error.empty()) << cl.error;
    int code = cl.subcommand == "config-check" ? RunConfigCheck(cl, out, err) : RunConfigDump(cl, out, err);
    ConfigManager::ClearAll();
    return {code, out.str(), err.str()};
}

std::size_t CountLines(const std::string& text, const std::string& containing) {
    std::istringstream in(text);
    std::size_t n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(containing) != std::string::npos;
    return n;
}

const std::string kShipped = std::string(LC_SOURCE_DIR) + "/assets/config";
const std::string kFaults = std::string(LC_TEST_DATA_DIR) + "/config_faults";

TEST(ConfigCommandsTest, CheckPrintsOneOkLinePerTableForTheShippedData) {
    CommandRun r = Command({"config-check", "--config-dir", kShipped});
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(CountLines(r.out, " records OK"), 24u) << r.out;
    EXPECT_NE(r.out.find("Heros (hero.json): "), std::string::npos) << r.out;
}

TEST(ConfigCommandsTest, CheckReportsEveryProblemIncludingDuplicateKeysAndFails) {
    CommandRun r = Command({"config-check", "--config-dir", kFaults});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(CountLines(r.out, "config load error: "), 1u) << r.out;
    EXPECT_EQ(CountLines(r.out, "monster.json: monsterId 1: color: 4 is outside 1..3"), 1u) << r.out;
    EXPECT_EQ(CountLines(r.out, "Statuss (status.json): 1 records OK"), 1u) << r.out;
    EXPECT_EQ(CountLines(r.out, "Monsters ("), 0u) << "a table with problems has no OK line";
    EXPECT_NE(r.out.find("59 problems"), std::string::npos) << r.out;
}

TEST(ConfigCommandsTest, CheckNamesAMalformedFileAndStillChecksTheRest) {
    const fs::path dir = fs::temp_directory_path() / ("lc_cmd_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(kShipped, dir);
    std::ofstream(dir / "hero.json", std::ios::binary) << "[{\"heroId\": 1,]";
    CommandRun r = Command({"config-check", "--config-dir", dir.string()});
    fs::remove_all(dir);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(CountLines(r.out, "hero.json (byte 15): malformed JSON"), 1u) << r.out;
    EXPECT_EQ(CountLines(r.out, "Maps (map.json): "), 1u) << r.out;
}

TEST(ConfigCommandsTest, CheckOfAMissingFolderSaysSoInOneLine) {
    CommandRun r = Command({"config-check", "--config-dir", "/nonexistent/lc-config"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "/nonexistent/lc-config: the configuration folder does not exist\nno table loaded\n");
}

// Every record that does not convert is named with its key, and a table that did not load is
// one line: the references into it are not reported again as dozens of missing ids.
TEST(ConfigCommandsTest, CheckNamesEveryBadRecordAndNothingThatOnlyRefersToItsTable) {
    const fs::path dir = fs::temp_directory_path() / ("lc_cmd_records_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(kShipped, dir);
    auto plant = [&dir](const std::string& file, auto edit) {
        nlohmann::ordered_json data = nlohmann::ordered_json::parse(std::ifstream(dir / file));
        edit(data);
        std::ofstream(dir / file, std::ios::binary | std::ios::trunc) << data.dump();
    };
    plant("equip.json", [](nlohmann::ordered_json& d) {
        d[0]["equipType"] = "abc";
        d[3]["quality"] = nlohmann::ordered_json::array({1});
    });
    plant("map.json", [](nlohmann::ordered_json& d) { d[1]["bossLayers"] = 7; });
    CommandRun r = Command({"config-check", "--config-dir", dir.string()});
    fs::remove_all(dir);
    EXPECT_EQ(r.code, 1);
    for (const char* line : {"equip.json: record #1 (equipId 101): field \"equipType\": expected an integer",
                             "equip.json: record #4 (equipId 104): field \"quality\": expected an integer",
                             "map.json: record #2 (mapId 2): field \"bossLayers\": expected an array",
                             "\nequip.json: not loaded", "\nmap.json: not loaded"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    for (const char* noise : {"is not in Equips", "is not in Maps", "map 1 is missing", "Map.json"})
        EXPECT_EQ(r.out.find(noise), std::string::npos) << noise << "\n" << r.out;
    EXPECT_NE(r.out.find("\n5 problems\n"), std::string::npos) << r.out;
}

// --settings chooses the cipher and password: the build's enciphered copy checks clean.
TEST(ConfigCommandsTest, CheckReadsEncipheredFilesWhenTheSettingsSaySo) {
    const fs::path settings =
        fs::temp_directory_path() / ("lc_cmd_settings_" + std::to_string(::getpid()) + ".json");
    std::ofstream(settings) << R"({"ConfigIsEncrypt": true, "Mode": "Release"})";
    const std::string enciphered = std::string(LC_BINARY_DIR) + "/testdata/config_encrypted";
    CommandRun plain = Command({"config-check", "--config-dir", enciphered});
    CommandRun r = Command({"config-check", "--settings", settings.string(), "--config-dir", enciphered});
    GameSettings::ResetInstance();
    fs::remove(settings);
    EXPECT_NE(plain.code, 0) << "cipher text is not JSON";
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_EQ(CountLines(r.out, " records OK"), 24u) << r.out;
}

TEST(ConfigCommandsTest, DumpPrintsTheTableInFileOrderByEitherName) {
    CommandRun byRecord = Command({"config-dump", "Hero", "--config-dir", kShipped});
    CommandRun byTable = Command({"config-dump", "Heros", "--config-dir", kShipped});
    ASSERT_EQ(byRecord.code, 0) << byRecord.err;
    EXPECT_EQ(byRecord.out, byTable.out);
    const auto heroes = nlohmann::ordered_json::parse(byRecord.out);
    ASSERT_TRUE(heroes.is_array());
    ASSERT_FALSE(heroes.empty());
    EXPECT_EQ(heroes[0].begin().key(), "heroId");

    std::ifstream in(kShipped + "/hero.json");
    const auto file = nlohmann::json::parse(in);
    ASSERT_EQ(heroes.size(), file.size());
    for (std::size_t i = 0; i < file.size(); ++i)
        EXPECT_EQ(heroes[i]["heroId"].dump(), file[i]["heroId"].dump());
}

TEST(ConfigCommandsTest, DumpTakesTheFileNameToo) {
    const std::string byRecord = Command({"config-dump", "HeroSkillLv", "--config-dir", kShipped}).out;
    for (const char* name : {"heroSkillLv", "heroSkillLv.json"}) {
        CommandRun r = Command({"config-dump", name, "--config-dir", kShipped});
        EXPECT_EQ(r.code, 0) << name << r.err;
        EXPECT_EQ(r.out, byRecord) << name;
    }
}

// A broken file elsewhere is told on stderr, but the asked table still prints; its own broken
// file is a failure.
TEST(ConfigCommandsTest, DumpShowsATableWhileAnotherFileIsBroken) {
    const fs::path dir = fs::temp_directory_path() / ("lc_cmd_dump_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(kShipped, dir);
    std::ofstream(dir / "skillLv.json", std::ios::binary | std::ios::trunc) << "[{\"skillLv\": 1,]";
    CommandRun map = Command({"config-dump", "Map", "--config-dir", dir.string()});
    CommandRun levels = Command({"config-dump", "SkillLv", "--config-dir", dir.string()});
    fs::remove_all(dir);
    EXPECT_EQ(map.code, 0) << map.err;
    EXPECT_EQ(map.out, Command({"config-dump", "Map", "--config-dir", kShipped}).out);
    EXPECT_NE(map.err.find("skillLv.json (byte"), std::string::npos) << map.err;
    EXPECT_EQ(levels.code, 1);
    EXPECT_EQ(levels.out, "");
    EXPECT_NE(levels.err.find("SkillLvs did not load"), std::string::npos) << levels.err;
}

TEST(ConfigCommandsTest, DumpRefusesAnUnknownTable) {
    CommandRun r = Command({"config-dump", "Heroes", "--config-dir", kShipped});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("unknown table 'Heroes'"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace lc::app
