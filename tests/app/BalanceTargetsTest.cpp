// The shipped data must keep the difficulty curve inside its bands (assets/config/README.md,
// "Balance targets"). A small seeded sample of the campaigns that `scripts/balance` plays in
// full: a data change that moves a band out of range fails here and needs a designer's look,
// and the README's table moves with it.
#include "app/BalanceTargets.h"

#include <gtest/gtest.h>

#include <cstdio>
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

// Campaign rows of players who first cleared map 1 at the given runs (0: never) and map 2 so many
// runs later (0: never); each player's first run reaches layer 5, the first boss's.
std::vector<CampaignRow> Clears(const std::vector<int>& map1, const std::vector<int>& map2 = {}) {
    std::vector<CampaignRow> rows;
    for (size_t p = 0; p < map1.size(); ++p) {
        CampaignRow first;
        first.player = static_cast<int>(p);
        first.run = 1;
        first.map = 1;
        first.result.layer = 5;
        first.result.outcome = map1[p] == 1 ? "cleared" : "died";
        rows.push_back(first);
        if (map1[p] <= 1) continue;
        CampaignRow clear = first;
        clear.run = map1[p];
        clear.result.outcome = "cleared";
        rows.push_back(clear);
        if (p >= map2.size() || map2[p] == 0) continue;
        clear.run = map1[p] + map2[p];
        clear.map = 2;
        rows.push_back(clear);
    }
    return rows;
}

// "figure PASS|FAIL" of the band whose name starts so.
std::string Band(const std::vector<BalanceBand>& bands, const std::string& name) {
    for (const BalanceBand& b : bands) {
        if (b.what.rfind(name, 0) != 0) continue;
        char figure[32];
        std::snprintf(figure, sizeof figure, "%g", b.figure);
        return std::string(figure) + (b.Pass() ? " PASS" : " FAIL");
    }
    return "missing";
}

TEST_F(BalanceTargetsTest, AMapsBandsNeedTheMedianInsideItsOwnBandAndSevenOfEightPlayersInside) {
    struct Case {
        std::vector<int> map1, map2;
        std::string expected;  // map 1 median, players inside; map 2 median, players inside
    };
    const std::vector<Case> cases = {
        {{6, 7, 7, 8, 9, 10, 12, 15}, {8, 9, 10, 12, 14, 20, 25, 25}, "8.5 PASS, 8 PASS; 13 PASS, 8 PASS"},
        // one player outside each band (16 runs to map 1, 7 further runs to map 2) still passes
        {{6, 7, 7, 8, 9, 10, 12, 16}, {7, 9, 10, 12, 14, 20, 25, 25}, "8.5 PASS, 7 PASS; 13 PASS, 7 PASS"},
        {{6, 7, 7, 8, 9, 10, 12, 15}, {8, 9, 10, 12, 14, 20, 26, 30}, "8.5 PASS, 8 PASS; 13 PASS, 6 FAIL"},
        // a player who never clears is outside: two of them fail the map
        {{6, 7, 7, 8, 9, 10, 0, 0}, {8, 9, 10, 12, 14, 20}, "8.5 PASS, 6 FAIL; 13 PASS, 6 FAIL"},
        // every player inside 6..15 but the median on the lower edge of its band 7..12
        {{6, 6, 6, 6, 6, 7, 8, 9}, {}, "6 FAIL, 8 PASS; inf FAIL, 0 FAIL"},
    };
    BalanceSample sample;
    sample.players = 8;
    sample.lastMap = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.map1));
        const std::vector<BalanceBand> bands = BalanceTargets::CurveBands(Clears(c.map1, c.map2), sample);
        EXPECT_EQ(Band(bands, "map 1: runs to first clear (median)") + ", " +
                      Band(bands, "map 1: runs to first clear: players inside 6..15 (of 8)") + "; " +
                      Band(bands, "map 2: runs after clearing map 1 (median)") + ", " +
                      Band(bands, "map 2: runs after clearing map 1: players inside 8..25 (of 8)"),
                  c.expected);
    }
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
