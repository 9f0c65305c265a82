#include "../ChoiceTestWorld.h"
#include "BoardTestWorld.h"
#include "core/scene/Util.h"
#include "engine/platform/GameTime.h"
#include "engine/ui/Button.h"
#include "ui/battle/UIBattleSpeedSetting.h"

namespace lc::test {
namespace {

// The automatic battle's advert through the local advert network, the viewer played by the test.
class UIBattleAdvertTest : public BoardTestWorld {
  protected:
    ChoiceAdPresenter presenter;

    void SetUp() override {
        BoardTestWorld::SetUp();
        AdSettings s;
        s.m_Android_Reward_Units = {"r1"};
        s.m_iOS_Reward_Units = {"r1"};
        s.m_TestLoadSeconds = 0.1f;
        AdSettings::Replace(s);
        AdService::ResetInstance();
        LocalAdNetwork::Instance().SetPresenter(&presenter);
        PlayerData::battleAD.battleAuto_AdCount = 0;
        PlayerData::lookAdCount = 0;
    }
    void TearDown() override {
        LocalAdNetwork::Instance().SetPresenter(nullptr);
        LocalAdNetwork::Instance().WaitIdle();
        MainThreadQueue::Current().Update();
        AdService::ResetInstance();
        AdSettings::ResetInstance();
        BoardTestWorld::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            LocalAdNetwork::Instance().WaitIdle();
            MainThreadQueue::Current().Update();
            Step(1);
        }
    }
    void AnswerYes() {
        Click("UIBattle/bottom/btnAuto");
        Step(1);
        ASSERT_TRUE(PromptShown(Util::LangText(UIBattle::kAutoAdQuestion)));
        Click("UIPromptAD/bg/btnConfirm");
        Frames(30);
    }
};

TEST_F(UIBattleAdvertTest, AWatchedAdvertUnlocksAutomaticBattleForTheDay) {
    Open();
    AnswerYes();
    ASSERT_EQ(presenter.presented, 1);
    EXPECT_FALSE(run->isAutoBattle);
    presenter.WatchToTheEnd();
    Frames(5);
    EXPECT_TRUE(run->isAutoBattle);
    EXPECT_EQ(PlayerData::battleAD.battleAuto_AdCount, 1);
    EXPECT_EQ(PlayerData::lookAdCount, 1);
    // Once watched, the next start needs no advert.
    Click("UIBattle/bottom/btnCloseAuto");
    Click("UIBattle/bottom/btnAuto");
    EXPECT_TRUE(run->isAutoBattle);
    EXPECT_EQ(presenter.presented, 1);
}

TEST_F(UIBattleAdvertTest, AFailingAdvertIsReportedAndLeavesAutomaticBattleOff) {
    for (auto [fill, prefix] : {std::pair{AdTestFill::LoadFail, "加载广告失败：\n"},
                                std::pair{AdTestFill::PlayFail, "播放广告失败：\n"}}) {
        AdSettings::Instance().m_TestFillResult = fill;
        Open();
        AnswerYes();
        Frames(30);
        std::vector<engine::Text*> texts;
        At("UIPromptConfirm")->GetComponentsInChildren(texts);
        bool reported = false;
        for (auto* t : texts) reported = reported || t->text.rfind(prefix, 0) == 0;
        EXPECT_TRUE(reported) << prefix;
        EXPECT_FALSE(run->isAutoBattle);
        EXPECT_EQ(PlayerData::battleAD.battleAuto_AdCount, 0);
        ui().Close("UIPromptConfirm");
    }
}

// Speed x3 by an advert: asked, watched, unlocked for today and chosen; a failing advert leaves
// it locked with the failure prompt.
TEST_F(UIBattleAdvertTest, AnAdvertUnlocksSpeedX3ForTheDayOrReportsItsFailure) {
    const std::string lock = "UIBattle/UIBattleSpeedSetting/speedItemParent/speedItem2/btnUnlock";
    for (auto [fill, prefix] :
         {std::pair{AdTestFill::Success, ""}, std::pair{AdTestFill::LoadFail, "加载广告失败：\n"},
          std::pair{AdTestFill::PlayFail, "播放广告失败：\n"}}) {
        SCOPED_TRACE(prefix);
        AdSettings::Instance().m_TestFillResult = fill;
        PlayerData::allMapLevel.GetMap(1)->succeedMaxLayer = 4;
        PlayerData::battleAD.lastResetTime = 0;  // a new day
        PlayerData::lookAdCount = 0;
        Open();
        Click("UIBattle/bottom/btnBattleSpeed");
        Step(1);
        Click(lock);
        Step(1);
        ASSERT_TRUE(PromptShown("观看广告可以今天解锁该加速，\n是否解锁？"));
        Click("UIPromptAD/bg/btnConfirm");
        Frames(30);
        auto* panel = battle->GetNode()->Find<UIBattleSpeedSetting>("UIBattleSpeedSetting");
        if (fill == AdTestFill::Success) {
            ASSERT_EQ(presenter.presented, 1);
            presenter.WatchToTheEnd();
            Frames(5);
            EXPECT_EQ(PlayerData::battleAD.battleSpeed_AdCounts[2], 1);
            EXPECT_EQ(PlayerData::lookAdCount, 1);
            EXPECT_FALSE(At(lock)->ActiveSelf());
            EXPECT_EQ(engine::GameTime::TimeScale(), 3.0);
            EXPECT_EQ(battle->btnBattleSpeed_Text->text, "加速 x3");
            EXPECT_TRUE(panel->Item(3)->gameObject->ActiveSelf());  // x4 now shows, locked
            EXPECT_TRUE(panel->Item(3)->btnUnlock->GetNode()->ActiveSelf());
        } else {
            std::vector<engine::Text*> texts;
            At("UIPromptConfirm")->GetComponentsInChildren(texts);
            bool reported = false;
            for (auto* t : texts) reported = reported || t->text.rfind(prefix, 0) == 0;
            EXPECT_TRUE(reported);
            EXPECT_TRUE(At(lock)->ActiveSelf());
            EXPECT_EQ(PlayerData::battleAD.battleSpeed_AdCounts[2], 0);
            EXPECT_EQ(engine::GameTime::TimeScale(), 1.0);
            ui().Close("UIPromptConfirm");
        }
        engine::GameTime::SetTimeScale(1.0);
        ui().Close<UIBattle>();
        Step(1);
    }
}

}  // namespace
}  // namespace lc::test
