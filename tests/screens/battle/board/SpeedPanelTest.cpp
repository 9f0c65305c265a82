// The battle speed panel: which speeds show, which are locked, choosing one, and the game time
// it gives a fight.
#include "BoardTestWorld.h"
#include "engine/platform/GameTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "profile/ProfileDay.h"
#include "ui/battle/UIBattleSpeedSetting.h"

namespace lc::test {
namespace {

class SpeedPanelTest : public BoardTestWorld {
  protected:
    void TearDown() override {
        engine::GameTime::SetTimeScale(1.0);
        BoardTestWorld::TearDown();
    }
    UIBattleSpeedSetting* panel() {
        return battle->GetNode()->Find<UIBattleSpeedSetting>("UIBattleSpeedSetting");
    }
    void OpenPanel() {
        if (!panel()->GetNode()->ActiveSelf()) Click("UIBattle/bottom/btnBattleSpeed");
        Step(1);
    }
    // "x1 x2# x3" : the speeds shown in order, a # marking a locked one.
    std::string Shown() {
        std::string out;
        for (int i = 0; i < 4; ++i) {
            UIBattleSpeedSetting::SpeedItem* item = panel()->Item(i);
            if (!item || !item->gameObject->ActiveSelf()) continue;
            if (!out.empty()) out += ' ';
            out += "x" + std::to_string(i + 1);
            if (item->btnUnlock->GetNode()->ActiveSelf()) out += '#';
        }
        return out;
    }
    PlayerData_MapLevel& FirstMap() { return *PlayerData::allMapLevel.GetMap(1); }
};

TEST_F(SpeedPanelTest, ShownAndLockedSpeedsFollowTheFirstMapAndTodaysAdverts) {
    const std::string x2Hint = "恭喜解锁速度x2\n点选右侧的速度x2 \n 可以开启加速!";
    struct Case {
        int cleared, bestLayer;
        std::vector<int> adCounts;
        std::string shown;
        bool hint;
    };
    const std::vector<Case> cases = {
        {0, 0, {1, 0, 0, 0}, "x1 x2#", false},  // a new player
        {0, 2, {1, 0, 0, 0}, "x1 x2#", false},
        {0, 3, {1, 0, 0, 0}, "x1 x2 x3#", true},  // just passed layer 3
        {0, 6, {1, 0, 0, 0}, "x1 x2 x3#", false},
        {1, 0, {1, 0, 0, 0}, "x1 x2 x3#", false},     // the map was cleared once
        {0, 6, {1, 1, 1, 0}, "x1 x2 x3 x4#", false},  // x3 watched today
        {0, 6, {1, 1, 1, 1}, "x1 x2 x3 x4", false},
        {0, 2, {1, 0, 1, 1}, "x1 x2#", false},  // x3 and x4 lie behind a locked x2
    };
    Open();
    OpenPanel();  // today's counters are fresh from here on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        FirstMap().succeedLevelCount = c.cleared;
        FirstMap().succeedMaxLayer = c.bestLayer;
        PlayerData::battleAD.battleSpeed_AdCounts = c.adCounts;
        panel()->Refresh();
        Step(1);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(PromptShown(x2Hint), c.hint);
        ui().Close("UIPromptConfirm");
        Step(1);
    }
}

TEST_F(SpeedPanelTest, ANewPlayerLearnsTheThirdLayerRuleFromTheLock) {
    Open();
    OpenPanel();
    EXPECT_EQ(Shown(), "x1 x2#");
    EXPECT_TRUE(panel()->Item(0)->toggle->IsOn());
    Click("UIBattle/UIBattleSpeedSetting/speedItemParent/speedItem1/btnUnlock");
    Step(1);
    EXPECT_TRUE(PromptShown("加速x2 功能将在通过第三层以后开启！"));
    EXPECT_EQ(engine::GameTime::TimeScale(), 1.0);
}

TEST_F(SpeedPanelTest, PassingLayerThreeOfTheFirstMapUnlocksX2ForGood) {
    Open();
    for (int i = 0; i < 3; ++i) run->AdvanceLayer();  // layers 1 to 3 passed
    ui().Close<UIBattle>();
    Step(1);
    Open();  // the next run, on the next day
    PlayerData::battleAD.lastResetTime = ProfileDay::Now() - 24LL * 3600 * 1000;
    OpenPanel();
    EXPECT_EQ(Shown(), "x1 x2 x3#");
    // The unlock notice is a card over the panel: it is read and confirmed first.
    ASSERT_TRUE(PromptShown("恭喜解锁速度x2\n点选右侧的速度x2 \n 可以开启加速!"));
    std::string covered;
    EXPECT_FALSE(input.Click(At("UIBattle/UIBattleSpeedSetting/speedItemParent/speedItem1"), &covered));
    Click("UIPromptConfirm/promptItem/btnConfirm");
    Click("UIBattle/UIBattleSpeedSetting/speedItemParent/speedItem1");
    EXPECT_EQ(engine::GameTime::TimeScale(), 2.0);
    EXPECT_EQ(battle->btnBattleSpeed_Text->text, "加速 x2");
    Click("UIBattle/UIBattleSpeedSetting/btnOk");
    EXPECT_FALSE(panel()->GetNode()->ActiveSelf());
    EXPECT_EQ(engine::GameTime::TimeScale(), 2.0);  // the choice outlives the panel
}

TEST_F(SpeedPanelTest, AnAdvertUnlockLastsForTheDayOnly) {
    FirstMap().succeedMaxLayer = 5;
    Open();
    PlayerData::battleAD.Init();
    // Today: x3 watched, x4 not (an earlier test in this process may have left x4 watched).
    PlayerData::battleAD.battleSpeed_AdCounts = {1, 0, 1, 0};
    OpenPanel();
    EXPECT_EQ(Shown(), "x1 x2 x3 x4#");
    Click("UIBattle/UIBattleSpeedSetting/btnClose");
    PlayerData::battleAD.lastResetTime = ProfileDay::Now() - 24LL * 3600 * 1000;  // a day later
    OpenPanel();
    EXPECT_EQ(Shown(), "x1 x2 x3#");
}

// Two fights of one run against equal monsters from the same seed, one speed each.
class SpeedFightTest : public SpeedPanelTest {
  public:
    void SetUp() override {
        SpeedPanelTest::SetUp();
        FirstMap().succeedMaxLayer = 5;
        Open();
        PlayerData::battleAD.Init();
        PlayerData::battleAD.battleSpeed_AdCounts = {1, 1, 1, 1};
        for (int x : {0, 1}) {
            for (BaseEnemyData* d :
                 {&Cell(x, 0)->enemyData->lastEnemyData, &Cell(x, 0)->enemyData->cacheLastEnemyData}) {
                *d = Cell(0, 0)->enemyData->cacheLastEnemyData;
                d->HP = d->HPMax = 400;
                d->atk = 6;
            }
        }
    }
    struct Result {
        int frames;          // real frames from the start of the fight until the monster falls
        double gameSeconds;  // game time of those frames
        double heroHp;
    };
    Result Fight(int x, const std::string& speedItem) {
        OpenPanel();
        Click("UIBattle/UIBattleSpeedSetting/speedItemParent/" + speedItem);
        Click("UIBattle/UIBattleSpeedSetting/btnOk");
        BaseRoleData& hero = battle->battlePlayPK->heroBattleData->battleLastRoleData;
        hero.HP = hero.HPMax;
        // The hero's attack timer goes on from one fight to the next where it stood: each fight
        // starts from a fresh one, as the run's first does, so both fights start alike.
        battle->battlePlayPK->heroBattleData->attackTime() = AttackTime{};
        engine::RandomService::Instance().Seed(7);
        DragThrough({{x, 0}});
        Result r{0, 0.0, 0.0};
        while (Cell(x, 0)->State() != LevelGridState::Kill && r.frames < 60 * 120) {
            Step(1);
            if (!battle->battlePlayPK->enemyData) continue;
            ++r.frames;
            r.gameSeconds += engine::GameTime::DeltaTime();
        }
        r.heroHp = hero.HP;
        return r;
    }
};

TEST_F(SpeedFightTest, AtX4AFightTakesAQuarterOfTheRealTimeWithTheSameOutcome) {
    const Result x1 = Fight(0, "speedItem");
    StepSeconds(2.0);
    const Result x4 = Fight(1, "speedItem3");
    ASSERT_LT(x1.frames, 60 * 120) << "the first fight did not end";
    EXPECT_GT(x1.frames, 600);  // a real fight of more than ten seconds
    EXPECT_NEAR(x1.gameSeconds * 60.0, x1.frames, 1.0);
    EXPECT_NEAR(x4.gameSeconds * 60.0, x4.frames * 4.0, 4.0);
    EXPECT_GT(x4.gameSeconds, 5.0);  // a real fight too, lasting game seconds, not frames
    EXPECT_DOUBLE_EQ(x4.heroHp, x1.heroHp);
}

}  // namespace
}  // namespace lc::test
