#include "app/SimulateCommand.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "ShippedDataSuite.h"
#include "app/SimulateRun.h"
#include "app/SimulateTable.h"
#include "config/ConfigManager.h"
#include "engine/platform/Log.h"

namespace lc::app {
namespace {

namespace fs = std::filesystem;

const std::string kConfig = std::string(LC_SOURCE_DIR) + "/assets/config";

class SimulateCommandTest : public ::testing::Test {
  protected:
    fs::path dir;

    void SetUp() override {
        dir = fs::temp_directory_path() / ("lc_simulate_" + std::to_string(getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override {
        ConfigManager::ClearAll();
        fs::remove_all(dir);
    }

    struct Result {
        int code;
        std::string out, err, csv;
    };

    // Runs the command with the shipped data and a data folder of the test; `csv` is the --out table.
    Result Simulate(std::vector<std::string> args) {
        const std::string csvFile = (dir / "runs.csv").string();
        fs::remove(csvFile);
        args.insert(args.begin(), "simulate");
        const std::vector<std::string> common = {"--config-dir",          kConfig, "--data-dir",
                                                 (dir / "data").string(), "--out", csvFile};
        args.insert(args.end(), common.begin(), common.end());
        CommandLine cl = CommandLine::Parse(args);
        EXPECT_TRUE(cl.error.empty()) << cl.error;
        std::ostringstream out, err;
        const int code = RunSimulate(cl, out, err);
        ConfigManager::ClearAll();
        std::ifstream in(csvFile);
        std::stringstream csv;
        csv << in.rdbuf();
        return {code, out.str(), err.str(), csv.str()};
    }

    static std::vector<SimulateResult> Rows(const std::string& csv) {
        std::vector<SimulateResult> rows;
        std::istringstream in(csv);
        std::string line;
        std::getline(in, line);
        EXPECT_EQ(line, SimulateTable::CsvHeader());
        while (std::getline(in, line)) {
            auto r = SimulateTable::ParseCsvRow(line);
            EXPECT_TRUE(r) << line;
            if (r) rows.push_back(*r);
        }
        return rows;
    }
};

const std::vector<std::string> kShort = {"--runs", "3", "--hero", "1", "--map", "1", "--layers", "6"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST_F(SimulateCommandTest, SameSeedSameTableOtherSeedOtherRuns) {
    const Result a = Simulate(With(kShort, {"--seed", "7"}));
    const Result b = Simulate(With(kShort, {"--seed", "7"}));
    const Result c = Simulate(With(kShort, {"--seed", "107"}));
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.csv, b.csv);
    const auto rowsA = Rows(a.csv), rowsC = Rows(c.csv);
    ASSERT_EQ(rowsA.size(), 3u);
    ASSERT_EQ(rowsC.size(), 3u);
    EXPECT_EQ(rowsA[0].seed, 7u);
    EXPECT_EQ(rowsA[2].seed, 9u);
    // Beyond the seed column: the other seeds play other fights (time and loot differ).
    bool differs = false;
    for (size_t i = 0; i < 3; ++i) {
        SimulateResult x = rowsA[i], y = rowsC[i];
        x.seed = y.seed = 0;
        differs = differs || !(x == y);
    }
    EXPECT_TRUE(differs);
}

TEST_F(SimulateCommandTest, ForkedWorkersGiveTheSameTableAsOneProcess) {
    const std::vector<std::string> runs = {"--runs", "9",        "--hero", "2",      "--map",
                                           "1",      "--layers", "4",      "--seed", "21"};
    const Result one = Simulate(runs);
    ASSERT_EQ(one.code, 0) << one.err;
    for (const char* jobs : {"3", "8"}) {
        const Result many = Simulate(With(runs, {"--jobs", jobs}));
        ASSERT_EQ(many.code, 0) << many.err;
        EXPECT_EQ(one.csv, many.csv) << jobs << " jobs";
        EXPECT_EQ(one.out, many.out) << jobs << " jobs";
    }
}

TEST_F(SimulateCommandTest, PrintsALinePerRunAndTheSummary) {
    const Result r = Simulate(With(kShort, {"--seed", "3"}));
    ASSERT_EQ(r.code, 0) << r.err;
    for (const char* s : {"seed 3 ", "seed 4 ", "seed 5 ", "runs 3  clear rate ", "loot mean: coins "})
        EXPECT_NE(r.out.find(s), std::string::npos) << s << "\n" << r.out;
}

TEST_F(SimulateCommandTest, LeavesThePlayersDataFolderUntouched) {
    ASSERT_EQ(Simulate(With(kShort, {"--seed", "1", "--runs", "1"})).code, 0);
    EXPECT_TRUE(fs::is_empty(dir / "data"));
}

TEST_F(SimulateCommandTest, RefusesBadOptions) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--hero", "1", "--map", "1"}, "simulate needs --runs"},
        {{"--runs", "2", "--map", "1"}, "simulate needs --hero"},
        {{"--runs", "0", "--hero", "1", "--map", "1"}, "--runs needs a whole number from 1 to 1000000"},
        {{"--runs", "2147483647", "--hero", "1", "--map", "1"},
         "--runs needs a whole number from 1 to 1000000"},
        {{"--runs", "1", "--hero", "1", "--map", "1", "--level", "0"}, "--level needs a whole number >= 1"},
        {{"--runs", "1", "--hero", "1", "--map", "1", "--jobs", "x"}, "--jobs needs a whole number >= 1"},
        {{"--runs", "1", "--hero", "1", "--map", "99"}, "there is no map 99"},
        {{"--runs", "1", "--hero", "42", "--map", "1"}, "there is no hero 42"},
        {{"--runs", "1", "--hero", "1", "--map", "1", "--level", "9999"}, "hero 1 reaches at most level"},
    };
    for (const auto& [args, message] : cases) {
        const Result r = Simulate(args);
        EXPECT_EQ(r.code, 2) << message;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    }
}

TEST_F(SimulateCommandTest, BalanceRefusesAMapThatIsNotThere) {
    CommandLine cl =
        CommandLine::Parse({"simulate", "--balance", "--maps", "99", "--players", "1", "--runs", "1",
                            "--config-dir", kConfig, "--data-dir", (dir / "data").string()});
    ASSERT_EQ(cl.error, "");
    std::ostringstream out, err;
    EXPECT_EQ(RunSimulate(cl, out, err), 2);
    ConfigManager::ClearAll();
    EXPECT_NE(err.str().find("--maps 99: there is no map 99"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
}

// A table that cannot be written is refused before any run is played, in every way of running.
TEST_F(SimulateCommandTest, AnUnwritableOutFileIsRefusedBeforeTheRuns) {
    const std::string missing = (dir / "no-such-folder" / "runs.csv").string();
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--runs", "2", "--hero", "1", "--map", "1", "--out", missing}, "there is no folder"},
        {{"--campaign", "--runs", "2", "--out", missing}, "there is no folder"},
        {{"--soak", "--runs", "2", "--out", missing}, "there is no folder"},
        {{"--runs", "2", "--hero", "1", "--map", "1", "--out", dir.string()}, "is a folder"},
    };
    for (const auto& [args, message] : cases) {
        std::vector<std::string> line = {"simulate", "--config-dir", kConfig, "--data-dir",
                                         (dir / "data").string()};
        line.insert(line.end(), args.begin(), args.end());
        CommandLine cl = CommandLine::Parse(line);
        ASSERT_EQ(cl.error, "");
        std::ostringstream out, err;
        EXPECT_EQ(RunSimulate(cl, out, err), 2) << message;
        ConfigManager::ClearAll();
        EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "") << "no run is played";
        EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
    }
}

TEST(SimulateTableTest, CsvRowReadsBackEqual) {
    SimulateResult r{12345678901234ull, 7, "layer-cap", 2, 123.456789012345, 987.125, 40, 77, 3, 2, true};
    const auto back = SimulateTable::ParseCsvRow(SimulateTable::CsvRow(r));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, r);
    EXPECT_FALSE(SimulateTable::ParseCsvRow("1,2,died"));
    EXPECT_FALSE(SimulateTable::ParseCsvRow("a,2,died,0,0,0,0,0,0,0,1"));
    EXPECT_FALSE(SimulateTable::ParseCsvRow("1,2,died,0,0,0,0,0,0,0,yes"));
}

// Hit points and game time are written in the shortest text that reads back to the same double.
TEST(SimulateTableTest, CsvNumbersAreShortestRoundTrip) {
    const std::vector<std::pair<double, std::string>> cases = {
        {960.58333333349071, "960.5833333334907"},
        {0.1 + 0.2, "0.30000000000000004"},
        {250.0, "250"},
        {0.0, "0"},
        {1.5e-7, "1.5E-07"},
    };
    for (const auto& [value, text] : cases) {
        SimulateResult r{1, 2, "died", 0, value, value, 0, 0, 0, 0, true};
        const std::string row = SimulateTable::CsvRow(r);
        EXPECT_EQ(row, "1,2,died,0," + text + "," + text + ",0,0,0,0,1");
        const auto back = SimulateTable::ParseCsvRow(row);
        ASSERT_TRUE(back) << row;
        EXPECT_EQ(back->heroHp, value) << row;
    }
}

// Runs played in this process, read against the run state they came from.
using SimulateRunTest = ShippedDataSuite<>;

TEST_F(SimulateRunTest, ResultsAgreeWithHowTheRunEnded) {
    const std::set<std::string> known = {"cleared", "died", "layer-cap", "stalled"};
    for (int level : {1, 20}) {
        SimulateSetup s;
        s.heroLevel = level;
        s.layerCap = 8;
        for (std::uint64_t seed : {1u, 2u}) {
            const SimulateResult r = SimulateRun::Play(s, seed);
            SCOPED_TRACE("level " + std::to_string(level) + " seed " + std::to_string(seed));
            EXPECT_EQ(r.seed, seed);
            EXPECT_TRUE(known.count(r.outcome)) << r.outcome;
            EXPECT_GE(r.layer, 1);
            EXPECT_LE(r.layer, s.layerCap + 1);
            EXPECT_GT(r.gameSeconds, 0);
            EXPECT_GE(r.coins, 0);
            EXPECT_TRUE(r.settled);
            EXPECT_EQ(r.nonFinite, 0);
            if (r.outcome == "died") {
                EXPECT_LE(r.heroHp, 0);
            }
            if (r.outcome == "layer-cap") {
                EXPECT_EQ(r.layer, s.layerCap + 1);
                EXPECT_GT(r.heroHp, 0);
            }
        }
    }
}

TEST_F(SimulateRunTest, AStrongHeroPassesTheLayerCapAndAWeakOneDoesNot) {
    SimulateSetup strong;
    strong.heroLevel = 20;
    strong.layerCap = 3;
    const SimulateResult s = SimulateRun::Play(strong, 5);
    EXPECT_EQ(s.outcome, "layer-cap");
    EXPECT_EQ(s.layer, 4);
    EXPECT_GT(s.exp, 0);
    SimulateSetup weak = strong;
    weak.heroLevel = 1;
    weak.layerCap = 30;
    const SimulateResult w = SimulateRun::Play(weak, 5);
    EXPECT_EQ(w.outcome, "died");
    EXPECT_LT(w.layer, 20);
}

}  // namespace
}  // namespace lc::app
