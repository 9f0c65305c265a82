#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileTestEnv.h"
#include "profile/AchievementTasks.h"
#include "profile/PlayerData.h"

namespace lc::test {
namespace {

Configs::Task MakeTask(int id, int pre, int type, int param1, int param2 = 0) {
    Configs::Task t;
    t.taskId = id;
    t.name = "task" + std::to_string(id);
    t.preTaskId = pre;
    t.type = type;
    t.param1 = param1;
    t.param2 = param2;
    return t;
}

class AchievementTasksTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        EmptyPlayer();
    }
    static void UseTasks(const std::vector<Configs::Task>& tasks) {
        ConfigManager::Tasks.Clear();
        for (const auto& t : tasks) ConfigManager::Tasks.Add(t.taskId, t);
    }
    // Three heroes (levels 4, 2, 1), maps 1 (cleared, layer 12) and 4 (layer 3, not cleared),
    // a bag stack of two star-2 pieces, one star-1 piece and a worn star-3 piece, 7 adverts.
    static void BuildProfile() {
        for (int id : {1, 2, 3}) PlayerData::allHero.AddHero(id);
        PlayerData::allHero.heros[0].heroLv = 4;
        PlayerData::allHero.heros[1].heroLv = 2;
        PlayerData_MapLevel& m1 = PlayerData::allMapLevel.AddMap(1);
        m1.succeedLevelCount = 2;
        m1.succeedMaxLayer = 12;
        PlayerData::allMapLevel.AddMap(4).succeedMaxLayer = 3;
        PlayerData::allEquips.equips = {PlayerData_Equip(101, 1, 2, 0, 2), PlayerData_Equip(102, 4, 1, 5, 1),
                                        PlayerData_Equip(101, 1, 4, 0, 0)};
        PlayerData::allHero.heros[2].heroEquips->push_back(PlayerData_Equip(102, 4, 3, 0, 1));
        PlayerData::lookAdCount = 7;
    }
};

TEST_F(AchievementTasksTest, EveryTypeCountsFromTheProfile) {
    BuildProfile();
    struct Case {
        int type, param2, expected;
    };
    const Case cases[] = {
        {1, 1, 12}, {1, 4, 3}, {1, 2, 0},             // deepest layer of a map; a map never played counts 0
        {2, 0, 1},                                    // maps cleared at least once
        {3, 0, 3},                                    // heroes owned
        {4, 0, 7},                                    // sum of hero levels
        {5, 2, 3},  {5, 1, 4}, {5, 3, 1}, {5, 5, 0},  // pieces at a star or more: stacks by count, worn by 1
        {6, 0, 7},                                    // adverts watched
        {9, 0, 0},                                    // unknown type: no progress
    };
    for (const Case& c : cases)
        EXPECT_EQ(AchievementTasks::CurrentValue(MakeTask(1, 0, c.type, 1, c.param2)), c.expected)
            << "type " << c.type << " param2 " << c.param2;
}

// The worked case: a stack of two star-2 pieces plus one worn star-3 piece reach 3/3.
TEST_F(AchievementTasksTest, StarPiecesInTheBagAndWornReachTheGoal) {
    UseTasks({MakeTask(501, 0, 5, 3, 2)});
    PlayerData::allHero.AddHero(1);
    PlayerData::allEquips.equips = {PlayerData_Equip(101, 1, 2, 0, 2)};
    EXPECT_EQ(AchievementTasks::CountClaimable(), 0);
    PlayerData::allHero.heros[0].heroEquips->push_back(PlayerData_Equip(102, 4, 3, 0, 1));
    const AchievementRow row = AchievementTasks::Rows().at(0);
    EXPECT_EQ(row.current, 3);
    EXPECT_FLOAT_EQ(row.taskProgress, 1.0f);
    EXPECT_TRUE(row.isCanGet);
    EXPECT_EQ(AchievementTasks::CountClaimable(), 1);
}

TEST_F(AchievementTasksTest, ChainsAdvanceByClaimsUntilFinished) {
    Configs::Task first = MakeTask(301, 0, 3, 1);
    first.awardExp = 10;
    first.awardStone = 4;
    first.awardEquip = 102;
    Configs::Task second = MakeTask(302, 301, 3, 2);
    second.awardDiamond = 5;
    UseTasks({MakeTask(601, 0, 6, 5), first, second, MakeTask(101, 0, 1, 5, 2)});
    PlayerData::allHero.AddHero(1);

    auto groups = AchievementTasks::Groups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].type, 6) << "groups follow the first task of each type";
    EXPECT_EQ(groups[1].tasks.size(), 2u);

    EXPECT_FALSE(AchievementTasks::Claim(second)) << "not the next task of its chain";
    EXPECT_EQ(AchievementTasks::CountClaimable(), 1);
    ASSERT_TRUE(AchievementTasks::Claim(first));
    EXPECT_FALSE(AchievementTasks::Claim(first)) << "claimed once";
    EXPECT_EQ(PlayerData::exp.value, 10);
    ASSERT_EQ(PlayerData::allItems.items.size(), 1u);
    EXPECT_EQ(PlayerData::allItems.items[0].itemCount, 4);
    EXPECT_EQ(PlayerData::allEquips.equips.at(0), PlayerData_Equip(102, 4, 0, 0, 1));

    AchievementRow row = AchievementTasks::RowOf(AchievementTasks::Groups()[1]);
    ASSERT_EQ(row.task, ConfigManager::Tasks.Find(302));
    EXPECT_FALSE(row.isCanGet);
    PlayerData::allHero.AddHero(2);
    ASSERT_TRUE(AchievementTasks::Claim(second));
    EXPECT_EQ(PlayerData::diamond.value, 5);
    row = AchievementTasks::RowOf(AchievementTasks::Groups()[1]);
    EXPECT_TRUE(row.finished);
    EXPECT_EQ(row.task, nullptr);
    EXPECT_EQ(row.lastTask->name, "task302");
    EXPECT_EQ(AchievementTasks::CountClaimable(), 0);

    // Type 1 for a map never played: 0 of 5, not claimable, still shown.
    row = AchievementTasks::RowOf(AchievementTasks::Groups()[2]);
    EXPECT_TRUE(row.Shown());
    EXPECT_EQ(row.current, 0);
    EXPECT_FLOAT_EQ(row.taskProgress, 0.0f);
}

TEST_F(AchievementTasksTest, BrokenChainsAndGoalsShowNothingClaimable) {
    // A claim recorded for a task that nothing follows, a goal of 0, a map the table lacks.
    UseTasks({MakeTask(301, 0, 3, 1), MakeTask(303, 302, 3, 1), MakeTask(401, 0, 4, 0),
              MakeTask(111, 0, 1, 1, 77)});
    PlayerData::allHero.AddHero(1);
    PlayerData::allEquips.Achievement_CacheCompleteTask(3, 301);
    PlayerData::allMapLevel.AddMap(77).succeedMaxLayer = 9;
    const auto rows = AchievementTasks::Rows();
    EXPECT_FALSE(rows[0].Shown());
    EXPECT_FALSE(rows[1].isCanGet);
    EXPECT_TRUE(rows[2].unavailable);
    EXPECT_FALSE(rows[2].isCanGet);
    EXPECT_FALSE(AchievementTasks::Claim(*rows[2].task));
    EXPECT_EQ(AchievementTasks::CountClaimable(), 0);
}

}  // namespace
}  // namespace lc::test
