// The simulator's tables for every hero, byte for byte against tables written before the engine's
// speed work (tests/app/golden/README.md says when and how to write them again).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SimulateCommand.h"
#include "config/ConfigManager.h"

namespace lc::app {
namespace {

namespace fs = std::filesystem;

struct GoldenCase {
    int hero, level, runs;
    std::string file;
};

// Test names in ctest show the table, not the bytes of the case.
void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.file;
}

std::vector<GoldenCase> Cases() {
    std::vector<GoldenCase> cases;
    for (int hero = 1; hero <= 5; ++hero) {
        const std::string h = std::to_string(hero);
        cases.push_back({hero, 1, 50, "simulate_hero" + h + ".csv"});
        cases.push_back({hero, 20, 10, "simulate_hero" + h + "_level20.csv"});
    }
    return cases;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first line where two tables differ, for a readable failure.
std::string FirstDifference(const std::string& want, const std::string& got) {
    std::istringstream a(want), b(got);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, la)),
                   moreB = static_cast<bool>(std::getline(b, lb));
        if (!moreA && !moreB) return "";
        if (la != lb || moreA != moreB)
            return "line " + std::to_string(line) + ": golden \"" + (moreA ? la : "<end>") + "\", now \"" +
                   (moreB ? lb : "<end>") + "\"";
    }
}

class SimulateGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(SimulateGoldenTest, TableEqualsTheGoldenOne) {
    const GoldenCase& c = GetParam();
    const fs::path dir = fs::temp_directory_path() / ("lc_golden_" + std::to_string(getpid()));
    fs::create_directories(dir / "data");
    const std::string out = (dir / c.file).string();
    CommandLine cl = CommandLine::Parse(
        {"simulate", "--runs", std::to_string(c.runs), "--hero", std::to_string(c.hero), "--level",
         std::to_string(c.level), "--map", "1", "--seed", "1", "--jobs", "8", "--config-dir",
         std::string(LC_SOURCE_DIR) + "/assets/config", "--data-dir", (dir / "data").string(), "--out", out});
    ASSERT_EQ(cl.error, "");
    std::ostringstream printed, errors;
    const int code = RunSimulate(cl, printed, errors);
    ConfigManager::ClearAll();
    const std::string got = ReadFile(out);
    fs::remove_all(dir);
    ASSERT_EQ(code, 0) << errors.str();
    const std::string want = ReadFile(fs::path(LC_SOURCE_DIR) / "tests/app/golden" / c.file);
    ASSERT_FALSE(want.empty()) << c.file;
    EXPECT_EQ(FirstDifference(want, got), "") << c.file;
}

INSTANTIATE_TEST_SUITE_P(EveryHero, SimulateGoldenTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             return "Hero" + std::to_string(info.param.hero) + "Level" +
                                    std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace lc::app
