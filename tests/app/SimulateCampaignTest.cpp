#include "app/SimulateCampaign.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedDataSuite.h"

namespace lc::app {
namespace {

using SimulateCampaignTest = ShippedDataSuite<>;

CampaignSetup Campaign(const std::string& policy, int runs, int perDay) {
    CampaignSetup s;
    s.policy = policy;
    s.runs = runs;
    s.runsPerDay = perDay;
    return s;
}

TEST_F(SimulateCampaignTest, AWithoutSpendingPlayerKeepsExactlyWhatEveryRunSettled) {
    const std::vector<CampaignRow> rows = SimulateCampaign::Play(Campaign("none", 3, 2), 7, 0);
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<int> days = {1, 1, 2};
    std::int64_t coin = 200, exp = 200, diamond = 10;  // a new player's purse
    for (size_t i = 0; i < rows.size(); ++i) {
        const CampaignRow& r = rows[i];
        SCOPED_TRACE("run " + std::to_string(r.run));
        EXPECT_EQ(r.run, static_cast<int>(i) + 1);
        EXPECT_EQ(r.day, days[i]);
        EXPECT_EQ(r.map, 1);
        EXPECT_EQ(r.heroLevel, 1);
        EXPECT_TRUE(r.result.settled);
        EXPECT_EQ(r.result.nonFinite, 0);
        coin += r.result.coins;
        exp += r.result.exp;
        diamond += r.result.diamonds;
        EXPECT_EQ(r.coin, coin);
        EXPECT_EQ(r.exp, exp);
        EXPECT_EQ(r.diamond, diamond);
    }
}

TEST_F(SimulateCampaignTest, ACampaignRepeatsPerSeedAndWorkersMatchOneProcess) {
    const CampaignSetup s = Campaign("balanced", 2, 5);
    std::string error;
    const std::vector<CampaignRow> one = SimulateCampaign::PlayAll(s, 40, 2, 1, &error);
    const std::vector<CampaignRow> two = SimulateCampaign::PlayAll(s, 40, 2, 2, &error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(one.size(), 4u);
    EXPECT_EQ(one, two);
    EXPECT_EQ(one[0].player, 0);
    EXPECT_EQ(one[2].player, 1);
    EXPECT_NE(one[0].result, one[2].result);  // the players' seeds differ
}

TEST(SimulateCampaignTable, CsvRowReadsBackEqual) {
    CampaignRow r;
    r.player = 3;
    r.run = 12;
    r.day = 3;
    r.map = 2;
    r.hero = 4;
    r.heroLevel = 17;
    r.gearScore = 9;
    r.coin = 123456789012;
    r.exp = 5;
    r.diamond = 77;
    r.result = {99, 14, "died", 2, 0.5, 812.25, 40, 77, 3, 0, true};
    const auto back = SimulateCampaign::ParseCsvRow(SimulateCampaign::CsvRow(r));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, r);
    EXPECT_FALSE(SimulateCampaign::ParseCsvRow("1,2,3"));
}

class SimulateMilestoneTest : public SimulateCampaignTest {};

// Map 1's first boss stands on layer 5.
TEST_F(SimulateMilestoneTest, RunsAndHoursToTheFirstTimeEachPlayerGotThere) {
    auto row = [](int player, int run, int map, int layer, const char* outcome) {
        CampaignRow r;
        r.player = player;
        r.run = run;
        r.map = map;
        r.result.layer = layer;
        r.result.outcome = outcome;
        r.result.gameSeconds = 1800;
        return r;
    };
    const std::vector<CampaignRow> rows = {
        row(0, 1, 1, 4, "died"),  row(0, 2, 1, 5, "died"),     row(0, 3, 1, 20, "cleared"),
        row(0, 4, 2, 9, "died"),  row(1, 1, 1, 6, "died"),     row(1, 2, 1, 9, "died"),
        row(1, 3, 1, 12, "died"), row(1, 4, 1, 20, "cleared"), row(2, 1, 1, 3, "died"),
    };
    const std::vector<CampaignMilestone> m = SimulateCampaign::Milestones(rows, 3);
    ASSERT_GE(m.size(), 3u);
    EXPECT_EQ(m[0].what, "first boss");
    EXPECT_EQ(m[0].players, 2);  // player 2 never got to layer 5
    EXPECT_EQ(m[0].minRuns, 1);
    EXPECT_EQ(m[0].maxRuns, 2);
    EXPECT_DOUBLE_EQ(m[0].medianRuns, 1.5);
    EXPECT_DOUBLE_EQ(m[0].medianHours, 0.75);
    EXPECT_EQ(m[1].what, "clear map 1");
    EXPECT_EQ(m[1].players, 2);
    EXPECT_DOUBLE_EQ(m[1].medianRuns, 3.5);
    EXPECT_DOUBLE_EQ(m[1].medianHours, 1.75);
    EXPECT_EQ(m[2].what, "clear map 2");
    EXPECT_EQ(m[2].players, 0);
    EXPECT_EQ(m[2].total, 3);
}

}  // namespace
}  // namespace lc::app
