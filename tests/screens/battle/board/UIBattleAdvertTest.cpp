#include "../ChoiceTestWorld.h"
#include "BoardTestWorld.h"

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
        ASSERT_TRUE(PromptShown(UIBattle::kAutoAdQuestion));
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

}  // namespace
}  // namespace lc::test
