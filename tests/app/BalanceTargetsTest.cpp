// The shipped data must keep the difficulty curve inside its bands (assets/config/README.md,
// "Balance targets"). A small seeded sample of the campaigns that `scripts/balance` plays in
// full: a data change that moves a band out of range fails here and needs a designer's look,
// and the README's table moves with it.
#include "app/BalanceTargets.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ShippedDataSuite.h"

namespace lc::app {
namespace {

using BalanceTargetsTest = ShippedDataSuite<>;

TEST_F(BalanceTargetsTest, TheShippedDataKeepsMapOneInItsBands) {
    BalanceSample sample;
    sample.players = 2;
    sample.runs = 12;
    sample.noSpendRuns = 3;
    sample.recommendedRuns = 0;  // reported only; Recommended() is checked below
    sample.lastMap = 1;
    sample.jobs = 2;
    sample.seed = 1;
    std::string error;
    const std::vector<BalanceBand> bands = BalanceTargets::Measure(sample, &error);
    ASSERT_EQ(error, "");
    int banded = 0;
    for (const BalanceBand& b : bands) {
        banded += b.hasBand;
        EXPECT_TRUE(b.Pass()) << b.what << ": " << b.figure << " outside " << b.low << ".." << b.high;
    }
    // first boss, map 1's first clear (median, and the players inside), no clear without spending,
    // none by a fresh hero on maps 2..4
    EXPECT_EQ(banded, 5);
}

CampaignRow Row(int player, int map, int hero, int level, const char* outcome) {
    CampaignRow r;
    r.player = player;
    r.map = map;
    r.hero = hero;
    r.heroLevel = level;
    r.result.outcome = outcome;
    return r;
}

TEST(BalanceRecommendedLevel, TheMostCommonHeroOfTheFirstClearsAndTheMedianOfItsLevels) {
    const std::vector<CampaignRow> rows = {
        Row(0, 1, 1, 3, "died"),     Row(0, 1, 1, 5, "cleared"),
        Row(0, 1, 1, 9, "cleared"),                                // a second clear
        Row(1, 1, 1, 8, "cleared"),  Row(2, 1, 2, 20, "cleared"),  // hero 2 is rarer
        Row(0, 2, 2, 10, "cleared"), Row(1, 2, 1, 30, "cleared"),  // a tie
        Row(2, 3, 2, 40, "died"),                                  // never cleared
    };
    const std::map<int, RecommendedHero> r = BalanceTargets::Recommended(rows);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r.at(1).hero, 1);
    EXPECT_EQ(r.at(1).level, 7);  // levels 5 and 8: 6.5 rounded up
    EXPECT_EQ(r.at(1).players, 3);
    EXPECT_EQ(r.at(2).hero, 1);
    EXPECT_EQ(r.at(2).level, 30);
    EXPECT_FALSE(r.count(3));
}

}  // namespace
}  // namespace lc::app
