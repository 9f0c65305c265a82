#include <chrono>
#include <thread>

#include "FightTestWorld.h"
#include "ads/AdPresenter.h"
#include "ads/AdSettings.h"
#include "ads/LocalAdNetwork.h"
#include "core/scene/UIBase.h"
#include "engine/ui/Text.h"

namespace lc::test {
namespace {

// Shows every advert to its end at once.
class WatchedToTheEnd : public AdPresenter {
  public:
    bool Present(const AdShowInfo&, AdPresentation p) override {
        if (p.shown) p.shown();
        if (p.completed) p.completed();
        if (p.closed) p.closed(false);
        return true;
    }
};

// The advert revive through the real prompt screens and the real ad service.
class RealAdvertReviveTest : public FightTestWorld {
  protected:
    void SetUp() override {
        FightTestWorld::SetUp();
        FightServices::openPrompt = nullptr;
        FightServices::openPromptAD = nullptr;
        FightServices::openPromptConfirm = nullptr;
        FightServices::rewardLoadAndPlay = nullptr;
        AdSettings::Instance().m_TestLoadSeconds = 0.1f;
        LocalAdNetwork::Instance().SetPresenter(&presenter);
        Messenger::AddListener(MsgKey::Battle_GameOver, this, "over", [this] { ++gameOvers; });
    }
    void TearDown() override {
        Messenger::RemoveListener(MsgKey::Battle_GameOver, this, "over");
        LocalAdNetwork::Instance().SetPresenter(nullptr);
        AdSettings::ResetInstance();
        FightTestWorld::TearDown();
    }
    // The ad service answers from its own thread: each step leaves it a moment to post, so a
    // busy machine (frames are fast) does not run out of game time before the answer comes.
    bool StepWithAdThreadUntil(const std::function<bool()>& done, double seconds) {
        return StepUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return done();
            },
            seconds);
    }
    bool Shown(const std::string& screen) {
        UIBase* s = ui().GetUI(screen);
        return s && s->GetNode()->ActiveInHierarchy();
    }
    void DieAndWaitForTheOffer() {
        StartRun(kPlainHero);
        Fight(MakeMonster(1e9, 1e6, 120));
        ASSERT_TRUE(StepWithAdThreadUntil([&] { return Shown("UIPromptAD"); }, 10.0));
        auto* text = At("UIPromptAD/bg/textInfo")->GetComponent<engine::Text>();
        ASSERT_TRUE(text);
        EXPECT_NE(text->text.find("广告复活次数(5/5)"), std::string::npos) << text->text;
    }
    WatchedToTheEnd presenter;
    int gameOvers = 0;
};

TEST_F(RealAdvertReviveTest, AWatchedAdvertRevivesTheHero) {
    DieAndWaitForTheOffer();
    const int watched = PlayerData::lookAdCount;
    Click("UIPromptAD/bg/btnConfirm");
    ASSERT_TRUE(StepWithAdThreadUntil([&] { return run->heroReviveCount == 1; }, 5.0));
    EXPECT_EQ(run->canPromptAdRevive, 4);
    EXPECT_EQ(PlayerData::lookAdCount, watched + 1);
    EXPECT_FALSE(Shown("UIPromptAD"));
    EXPECT_EQ(gameOvers, 0);
}

TEST_F(RealAdvertReviveTest, AnAdvertThatFailsToLoadEndsTheRunOnConfirmation) {
    AdSettings::Instance().m_TestFillResult = AdTestFill::LoadFail;
    DieAndWaitForTheOffer();
    Click("UIPromptAD/bg/btnConfirm");
    ASSERT_TRUE(StepWithAdThreadUntil([&] { return Shown("UIPromptConfirm"); }, 5.0));
    // The card that carries the message.
    engine::Node* confirm = nullptr;
    std::vector<engine::Text*> texts;
    ui().GetUI("UIPromptConfirm")->GetNode()->GetComponentsInChildren(texts);
    for (auto* t : texts) {
        if (t->text.rfind("加载广告失败：\n", 0) == 0) confirm = t->GetNode()->Parent()->Find("btnConfirm");
    }
    ASSERT_TRUE(confirm);
    EXPECT_EQ(gameOvers, 0);
    std::string why;
    ASSERT_TRUE(input.Click(confirm, &why)) << why;
    EXPECT_EQ(gameOvers, 1);
    EXPECT_TRUE(run->isEnd);
}

TEST_F(RealAdvertReviveTest, RefusingTheOfferEndsTheRun) {
    DieAndWaitForTheOffer();
    Click("UIPromptAD/bg/btnCancel");
    EXPECT_EQ(gameOvers, 1);
    EXPECT_TRUE(pk->isEndGame);
}

}  // namespace
}  // namespace lc::test
