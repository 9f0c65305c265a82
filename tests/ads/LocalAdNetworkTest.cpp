#include <gtest/gtest.h>

#include <optional>

#include "AdTestSupport.h"
#include "ads/AdPresenter.h"
#include "ads/AdService.h"

namespace lc::test {
namespace {

// Stands in for the overlay: remembers what it was asked to show; the test plays the viewer.
class FakePresenter : public AdPresenter {
  public:
    std::optional<AdShowInfo> info;
    AdPresentation presentation;
    int presented = 0;
    bool Present(const AdShowInfo& i, AdPresentation p) override {
        info = i;
        presentation = std::move(p);
        ++presented;
        presentation.shown();
        return true;
    }
};

class LocalAdNetworkTest : public AdTestBase {
  protected:
    FakePresenter presenter;
    std::vector<std::string> calls;
    std::optional<AdRewardInfo> granted;

    void SetUp() override {
        AdTestBase::SetUp();
        AdSettings s;
        s.m_Android_Reward_Units = {"r1"};
        s.m_iOS_Reward_Units = {"r1"};
        s.m_Android_Splash_Units = {"s1"};
        s.m_iOS_Splash_Units = {"s1"};
        s.m_TestLoadSeconds = 0.5f;
        AdSettings::Replace(s);
        AdService::ResetInstance();
        LocalAdNetwork::Instance().SetPresenter(&presenter);
    }
    void TearDown() override {
        AdService::ResetInstance();
        AdTestBase::TearDown();
    }
    // What a reward feature attaches.
    RewardAdUnit& Watch(const std::string& reward) {
        auto note = [this](const char* name) {
            return [this, name](const AdCallbackData& d) {
                calls.push_back(std::string(name) +
                                (d.Ret ? ":" + std::to_string(d.Ret) + ":" + d.Message : ""));
            };
        };
        return AdService::Instance()
            .RewardLoadAndPlay(reward, 1, "")
            .OnLoadFail(note("loadFail"))
            .OnLoadSuccess(note("loadSuccess"))
            .OnPlayFail(note("playFail"))
            .OnPlaySuccess(note("playSuccess"))
            .OnClose(note("close"))
            .OnReward([this](const AdCallbackData& d) {
                calls.push_back("reward");
                granted = d.RewardInfo();
            });
    }
};

TEST_F(LocalAdNetworkTest, WatchedToTheEndGivesTheRewardThenCloses) {
    Watch("广告复活");
    Seconds(0.4);
    EXPECT_EQ(presenter.presented, 0);  // still loading
    Seconds(0.3);
    ASSERT_EQ(presenter.presented, 1);
    EXPECT_EQ(presenter.info->rewardName, "广告复活");
    EXPECT_FLOAT_EQ(presenter.info->seconds, AdSettings::Instance().m_TestAdSeconds);
    presenter.presentation.completed();
    presenter.presentation.closed(false);
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"loadSuccess", "playSuccess", "reward", "close"}));
    ASSERT_TRUE(granted);
    EXPECT_EQ(granted->rewardName, "广告复活");
    EXPECT_EQ(granted->rewardAmount, 1);
    EXPECT_TRUE(granted->rewardVerify);
    EXPECT_FALSE(granted->tradeId.empty());
    EXPECT_FALSE(AdService::Instance().DefaultReward->IsPlaying());
}

TEST_F(LocalAdNetworkTest, ClosingEarlyPostsOnlyTheClose) {
    Watch("开启自动战斗");
    Seconds(1.0);
    ASSERT_EQ(presenter.presented, 1);
    calls.clear();
    presenter.presentation.closed(true);
    Frames(2);
    EXPECT_EQ(calls, std::vector<std::string>{"close"});
    EXPECT_FALSE(granted);
}

TEST_F(LocalAdNetworkTest, TestControlsChooseTheFailures) {
    struct Case {
        AdTestFill fill;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {AdTestFill::LoadFail, "loadFail:20001:暂时没有可播放的广告"},
        {AdTestFill::PlayFail, "playFail:30001:广告播放出错"},
    };
    for (const auto& c : cases) {
        calls.clear();
        AdSettings::Instance().m_TestFillResult = c.fill;
        Watch("随机技能");
        Seconds(1.0);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back(), c.expected);
        EXPECT_EQ(presenter.presented, 0);
        EXPECT_FALSE(AdService::Instance().DefaultReward->IsReady());
    }
}

TEST_F(LocalAdNetworkTest, NoScreenToShowOnIsAPlayFailure) {
    LocalAdNetwork::Instance().SetPresenter(nullptr);
    Watch("随机层奖励");
    Seconds(1.0);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "playFail:30002:广告画面无法打开");
}

TEST_F(LocalAdNetworkTest, EmptyRewardListLogsAndNothingHappens) {
    AdSettings::Instance().m_Android_Reward_Units.clear();
    AdSettings::Instance().m_iOS_Reward_Units.clear();
    Watch("解锁战斗加速");
    Seconds(1.0);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(presenter.presented, 0);
    EXPECT_TRUE(Logged("RewardAdUnit AppId or UnitId is empty, AppId=5264817, UnitId="));
}

TEST_F(LocalAdNetworkTest, SplashSlowerThanThreeSecondsTimesOut) {
    AdSettings::Instance().m_TestLoadSeconds = 5.0f;
    int ret = 0;
    AdService::Instance().SplashLoadAndPlay().OnLoadFail([&](const AdCallbackData& d) { ret = d.Ret; });
    Seconds(2.9);
    EXPECT_EQ(ret, 0);
    Seconds(0.2);
    EXPECT_EQ(ret, -1);
    EXPECT_EQ(presenter.presented, 0);
}

TEST_F(LocalAdNetworkTest, SplashRunsItsTimeAndLeaves) {
    std::vector<std::string> splash;
    AdService::Instance()
        .SplashLoadAndPlay()
        .OnPlaySuccess([&](const AdCallbackData&) { splash.push_back("shown"); })
        .OnClose([&](const AdCallbackData&) { splash.push_back("closed"); });
    Seconds(1.0);
    ASSERT_EQ(presenter.presented, 1);
    EXPECT_TRUE(presenter.info->closesAtEnd);
    presenter.presentation.completed();
    presenter.presentation.closed(false);
    Frames(2);
    EXPECT_EQ(splash, (std::vector<std::string>{"shown", "closed"}));
    EXPECT_TRUE(Logged("SplashAD[s1] OnAdTimeOver."));
}

TEST_F(LocalAdNetworkTest, ServiceFormsPickTheirUnitIds) {
    AdSettings::Instance().m_Android_Reward_Units = {"a", "b"};
    AdSettings::Instance().m_iOS_Reward_Units = {"a", "b"};
    AdService& ads = AdService::Instance();
    ads.RewardLoad(7, "x", 1, "");
    EXPECT_EQ(ads.DefaultReward->UnitId(), "b");
    Seconds(1.0);
    auto other = std::make_shared<RewardAdUnit>();
    other->SetAppId("5264817");
    ads.RewardLoad(*other, "direct", "y", 2, "extra");
    EXPECT_EQ(other->UnitId(), "direct");
    EXPECT_EQ(other->RewardName(), "y");
    EXPECT_EQ(other->RewardCount(), 2);
    ads.RewardLoad(*other, 0, "z", 1, "");  // still loading: dropped
    EXPECT_EQ(other->UnitId(), "direct");
    EXPECT_TRUE(Logged("RewardAdUnit Unit[direct] is loading."));
    Seconds(1.0);
}

TEST_F(LocalAdNetworkTest, CreateDefaultADLogsTheAppId) {
    ClearLines();
    AdService::Instance().CreateDefaultAD();
    EXPECT_TRUE(Logged("<Vanta Log> - CreateDefaultAD with 5264817"));
    EXPECT_EQ(AdService::Instance().DefaultInterstital->FullScreen(), true);
    EXPECT_EQ(AdService::Instance().DefaultBanner->AdSize(), (AdUnit::Size{320, 150}));
    EXPECT_EQ(AdService::Instance().AdUserId, "DefaultUser");
}

}  // namespace
}  // namespace lc::test
