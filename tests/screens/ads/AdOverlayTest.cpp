#include <gtest/gtest.h>

#include "../lobby/LobbyTestSupport.h"
#include "engine/platform/GameTime.h"
#include "ui/ads/AdOverlayPresenter.h"
#include "ui/ads/UIAdOverlay.h"

namespace lc::test {
namespace {

// The rewarded advert shown by our own overlay screen, as a reward feature uses it.
class AdOverlayTest : public LobbyFixture {
  protected:
    std::vector<std::string> calls;

    void SetUp() override {
        LobbyFixture::SetUp();
        AdSettings s;
        s.m_Android_Reward_Units = s.m_iOS_Reward_Units = {"r1"};
        s.m_TestLoadSeconds = 0.2f;
        s.m_TestAdSeconds = 3.0f;
        AdSettings::Replace(s);
        AdService::ResetInstance();
        LocalAdNetwork::Instance().SetPresenter(&AdOverlayPresenter::Instance());
    }
    void Watch() {
        auto note = [this](const char* n) {
            return [this, n](const AdCallbackData&) { calls.push_back(n); };
        };
        AdService::Instance()
            .RewardLoadAndPlay("广告复活", 1, "")
            .OnLoadFail(note("loadFail"))
            .OnPlayFail(note("playFail"))
            .OnPlaySuccess(note("playSuccess"))
            .OnClose(note("close"))
            .OnReward(note("reward"));
        Seconds(0.5);
        ASSERT_TRUE(Shown("UIAdOverlay"));
    }
};

TEST_F(AdOverlayTest, ClosingEarlyGivesNoReward) {
    Watch();
    EXPECT_EQ(TextAt("UIAdOverlay/card/textCountdown"), "3 秒");
    Seconds(1.0);
    Click("UIAdOverlay/btnClose");
    Seconds(0.2);
    EXPECT_FALSE(Shown("UIAdOverlay"));
    EXPECT_EQ(calls, (std::vector<std::string>{"playSuccess", "close"}));
    EXPECT_EQ(PlayerData::lookAdCount, 0);
}

TEST_F(AdOverlayTest, WatchedToTheEndRewardsThenClosesOnTheButton) {
    Watch();
    Seconds(3.1);
    EXPECT_TRUE(Shown("UIAdOverlay"));  // waits for the player to close it
    EXPECT_EQ(calls, (std::vector<std::string>{"playSuccess", "reward"}));
    EXPECT_EQ(TextAt("UIAdOverlay/card/textCountdown"), "奖励已发放");
    Click("UIAdOverlay/btnClose");
    Seconds(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"playSuccess", "reward", "close"}));
    EXPECT_FALSE(AdService::Instance().DefaultReward->IsPlaying());
}

// Behind a full-screen advert the game waits (an automatic battle must not play on unseen),
// through the countdown and while the card waits for 关闭; the speed setting survives.
TEST_F(AdOverlayTest, GameTimeStandsStillWhileTheAdvertIsUp) {
    engine::GameTime::SetTimeScale(3.0);
    Watch();
    const double start = engine::GameTime::Time();
    Seconds(3.1);  // the countdown ends
    EXPECT_EQ(calls, (std::vector<std::string>{"playSuccess", "reward"}));
    Seconds(5.0);  // waiting for 关闭
    EXPECT_EQ(engine::GameTime::Time(), start);
    Click("UIAdOverlay/btnClose");
    Seconds(1.0);
    EXPECT_FALSE(engine::GameTime::Paused());
    EXPECT_NEAR(engine::GameTime::Time() - start, 3.0, 0.1) << "one second at speed 3 after the close";
    engine::GameTime::SetTimeScale(1.0);
}

TEST_F(AdOverlayTest, TheCountdownIgnoresTheGameSpeed) {
    engine::GameTime::SetTimeScale(3.0);
    Watch();
    Seconds(1.5);
    EXPECT_EQ(calls, std::vector<std::string>{"playSuccess"});
    engine::GameTime::SetTimeScale(1.0);
}

TEST_F(AdOverlayTest, AFullScreenOpeningOverTheAdvertEndsItWithoutReward) {
    Watch();
    ui().Open("UIGameMainBg");  // a Normal screen hides every other screen
    Seconds(0.2);
    EXPECT_FALSE(Shown("UIAdOverlay"));
    EXPECT_EQ(calls, (std::vector<std::string>{"playSuccess", "close"}));
    // The unit is free again.
    calls.clear();
    Watch();
    EXPECT_EQ(calls, std::vector<std::string>{"playSuccess"});
}

TEST_F(AdOverlayTest, ASecondAdvertWhileOneIsOnScreenIsRefused) {
    Watch();
    AdShowInfo info;
    int shown = 0;
    AdPresentation p;
    p.shown = [&] { ++shown; };
    EXPECT_FALSE(AdOverlayPresenter::Instance().Present(info, p));
    EXPECT_EQ(shown, 0);
    auto* overlay = ui().GetUI<UIAdOverlay>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->Presenting());
}

}  // namespace
}  // namespace lc::test
