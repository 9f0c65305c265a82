// EXPECTED-VALUE TABLE: a guard against balance drift. Each row plays the real battle in automatic
// battle over a fixed set of seeds and checks the average against the curve the data was tuned
// for (assets/config/README.md, "Balance"). The bounds are loose on purpose: a data change that
// moves a row out of its band changed the game's difficulty curve and needs a designer's look —
// update the row together with the README's table, never just to make the test pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedDataSuite.h"
#include "app/SimulatePool.h"
#include "app/SimulateRun.h"

namespace lc::app {
namespace {

struct ExpectedRow {
    const char* what;
    int hero, level, map;
    double minMeanLayer, maxMeanLayer;
    double minClearRate, maxClearRate;
};

// Hero 1 on map 1 (20 layers, small bosses every 5, big boss at 10, final boss at 20), no gear.
const std::vector<ExpectedRow> kRows = {
    {"level 1 falls to the early bosses and never clears", 1, 1, 1, 3.0, 12.0, 0.0, 0.05},
    // Map 1 is a little harder since the campaign bands (README, "Balance targets"): a level-10
    // hero without gear now stops between the big boss and the final one.
    {"level 10 gets past the first boss but rarely clears", 1, 10, 1, 10.0, 20.0, 0.0, 0.5},
    {"level 20 clears most runs", 1, 20, 1, 18.0, 20.0, 0.4, 1.0},
};

constexpr int kSeeds = 20;
constexpr std::uint64_t kFirstSeed = 1000;

using SimulateExpectedValueTest = ShippedDataSuite<::testing::TestWithParam<ExpectedRow>>;

TEST_P(SimulateExpectedValueTest, StaysOnTheTunedCurve) {
    const ExpectedRow& row = GetParam();
    SimulateSetup setup;
    setup.hero = row.hero;
    setup.heroLevel = row.level;
    setup.map = row.map;
    std::vector<std::uint64_t> seeds;
    for (int i = 0; i < kSeeds; ++i) seeds.push_back(kFirstSeed + static_cast<std::uint64_t>(i));
    std::string error;
    const std::vector<SimulateResult> runs = SimulatePool::RunAll(setup, seeds, 8, &error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(runs.size(), seeds.size());
    double layers = 0, clears = 0;
    for (const SimulateResult& r : runs) {
        EXPECT_NE(r.outcome, "stalled") << "seed " << r.seed;
        EXPECT_NE(r.outcome, "error") << "seed " << r.seed;
        layers += r.layer;
        clears += r.outcome == "cleared";
    }
    const double meanLayer = layers / kSeeds, clearRate = clears / kSeeds;
    SCOPED_TRACE(row.what);
    EXPECT_GE(meanLayer, row.minMeanLayer);
    EXPECT_LE(meanLayer, row.maxMeanLayer);
    EXPECT_GE(clearRate, row.minClearRate);
    EXPECT_LE(clearRate, row.maxClearRate);
}

INSTANTIATE_TEST_SUITE_P(Hero1Map1, SimulateExpectedValueTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ExpectedRow>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace lc::app
