#include <gtest/gtest.h>

#include <thread>

#include "AdTestSupport.h"
#include "ads/RewardAdUnit.h"
#include "ads/SplashAdUnit.h"

namespace lc::test {
namespace {

using E = AdNetworkEventType;

// A unit over a network that answers only when told.
class AdUnitTest : public AdTestBase {
  protected:
    ScriptedAdNetwork net;
    std::shared_ptr<RewardAdUnit> unit = std::make_shared<RewardAdUnit>();
    std::vector<std::string> calls;  // callbacks in the order they ran

    void SetUp() override {
        AdTestBase::SetUp();
        AdNetwork::SetCurrent(&net);
        unit->SetAppId("5264817");
        auto note = [this](const char* name) {
            return [this, name](const AdCallbackData& d) {
                calls.push_back(std::string(name) + ":" + std::to_string(d.Ret));
            };
        };
        unit->OnLoadFail(note("loadFail"))
            .OnLoadSuccess(note("loadSuccess"))
            .OnPlayFail(note("playFail"))
            .OnPlaySuccess(note("playSuccess"))
            .OnClick(note("click"))
            .OnClose(note("close"))
            .OnReward(note("reward"));
    }
    void Loaded() {
        ScriptedAdNetwork::Send(net.loads.back(), E::Loaded);
        ScriptedAdNetwork::Send(net.loads.back(), E::Cached);
        Drain();
    }
};

TEST_F(AdUnitTest, RefusesLoadsWhilePendingAndPlayUntilReady) {
    unit->Load("u1");
    EXPECT_TRUE(unit->IsPending());
    EXPECT_TRUE(Logged("<Vanta Log> - RewardAdUnit Begin load u1"));

    unit->Load("u2");
    unit->LoadAndPlay("u2");
    unit->Play();
    EXPECT_EQ(net.loads.size(), 1u);
    EXPECT_EQ(unit->UnitId(), "u1");
    EXPECT_TRUE(Logged("RewardAdUnit Unit[u1] is loading."));
    EXPECT_TRUE(Logged("RewardAdUnit Unit[u1] is not loaded."));
    EXPECT_TRUE(net.shows.empty());

    // The pending plain load does not start playing by itself: the unit waits, ready.
    Loaded();
    EXPECT_TRUE(unit->IsReady());
    EXPECT_FALSE(unit->IsPending());
    EXPECT_TRUE(net.shows.empty());
    EXPECT_EQ(calls, std::vector<std::string>{"loadSuccess:0"});
}

TEST_F(AdUnitTest, RefusesLoadsAndPlaysWhilePlayingButTakesTheNewCallbacks) {
    unit->LoadAndPlay("u1");
    Loaded();
    ASSERT_EQ(net.shows.size(), 1u);  // auto-play
    ScriptedAdNetwork::Send(net.shows.back(), E::Shown);
    Drain();
    EXPECT_TRUE(unit->IsPlaying());

    bool secondCallerClosed = false;
    unit->LoadAndPlay("u2");
    unit->OnClose([&](const AdCallbackData&) { secondCallerClosed = true; });
    unit->Play();
    EXPECT_EQ(net.loads.size(), 1u);
    EXPECT_EQ(net.shows.size(), 1u);
    EXPECT_TRUE(Logged("RewardAdUnit Unit[u1] is playing."));

    ScriptedAdNetwork::Send(net.shows.back(), E::Closed);
    Drain();
    EXPECT_TRUE(secondCallerClosed);
    EXPECT_FALSE(unit->IsPlaying() || unit->IsReady() || unit->IsPending());
}

TEST_F(AdUnitTest, ASecondPlayBeforeTheNetworkAnswersShowsNothingTwice) {
    unit->Load("u1");
    Loaded();
    unit->Play();
    unit->Play();
    EXPECT_EQ(net.shows.size(), 1u);
    unit->Load("u3");
    EXPECT_EQ(net.loads.size(), 1u);
}

TEST_F(AdUnitTest, CallbacksWaitForTheMainThreadQueue) {
    std::thread::id ranOn;
    unit->OnLoadSuccess([&](const AdCallbackData&) { ranOn = std::this_thread::get_id(); });
    unit->Load("u1");
    ScriptedAdNetwork::Send(net.loads.back(), E::Cached);
    // The flags changed at once on the network thread; the callback has not run yet.
    EXPECT_TRUE(unit->IsReady());
    EXPECT_EQ(ranOn, std::thread::id());
    MainThreadQueue::Current().Update();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(AdUnitTest, EmptyAppIdOrUnitIdIsLoggedAndNothingHappens) {
    unit->Load("");
    auto noApp = std::make_shared<RewardAdUnit>();
    noApp->Load("u1");
    Drain();
    EXPECT_TRUE(net.loads.empty());
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(unit->IsPending());
    EXPECT_TRUE(Logged("<Vanta Log> - RewardAdUnit AppId or UnitId is empty, AppId=5264817, UnitId="));
    EXPECT_TRUE(Logged("RewardAdUnit AppId or UnitId is empty, AppId=, UnitId=u1"));
}

// Every failure returns the unit to idle, whatever state it was in, and nothing is retried.
TEST_F(AdUnitTest, FailuresReturnToIdle) {
    struct Case {
        bool showFirst;
        E event;
        std::string label;
        std::string callback;
    };
    const std::vector<Case> cases = {
        {false, E::LoadError, "OnError", "loadFail:40020"},
        {true, E::ShowFailed, "OnAdShowFailed", "playFail:40020"},
        {true, E::VideoError, "OnVideoError", "playFail:40020"},
        {true, E::RenderFail, "OnViewRenderFail", "playFail:40020"},
        {true, E::WaterfallFail, "OnWaterfallRitFillFail", "playFail:-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        calls.clear();
        ClearLines();
        unit->LoadAndPlay("u1");
        const size_t loads = net.loads.size();
        if (c.showFirst) Loaded();
        calls.clear();
        const auto& call = c.showFirst ? net.shows.back() : net.loads.back();
        ScriptedAdNetwork::Send(call, c.event, 40020, "no fill");
        Drain();
        EXPECT_FALSE(unit->IsPending() || unit->IsReady() || unit->IsPlaying());
        EXPECT_EQ(calls, std::vector<std::string>{c.callback});
        const std::string code = c.event == E::WaterfallFail ? "-1" : "40020";
        EXPECT_TRUE(Logged("RewardAdUnit[u1] " + c.label + " ErrCode=" + code + ", ErrMsg=no fill"));
        EXPECT_EQ(net.loads.size(), loads);  // no retry
    }
}

TEST_F(AdUnitTest, RewardOnlyWithInformationAndLogLines) {
    unit->LoadAndPlay("u1");
    Loaded();
    ScriptedAdNetwork::Send(net.shows.back(), E::Shown);
    ScriptedAdNetwork::Send(net.shows.back(), E::VideoComplete);
    ScriptedAdNetwork::Send(net.shows.back(), E::RewardVerify);  // without information
    AdNetworkEvent verified;
    verified.type = E::RewardVerify;
    verified.reward = AdRewardInfo{};
    verified.reward->rewardName = "广告复活";
    verified.reward->rewardAmount = 1;
    ScriptedAdNetwork::SendEvent(net.shows.back(), verified);
    ScriptedAdNetwork::Send(net.shows.back(), E::Clicked);
    Drain();
    EXPECT_EQ(calls, (std::vector<std::string>{"loadSuccess:0", "playSuccess:0", "reward:0", "click:0"}));
    EXPECT_TRUE(Logged("<Vanta Log> - RewardAD[0] OnRewardVideoAdLoad."));
    EXPECT_TRUE(Logged("RewardAD[u1] OnVideoComplete."));
    EXPECT_TRUE(Logged("RewardAD[u1] OnRewardVerify."));
    EXPECT_TRUE(Logged("RewardAdUnit[u1] load success."));
    EXPECT_TRUE(Logged("RewardAdUnit[u1] play success, ecpm=0, ritId=, ritName="));
    EXPECT_TRUE(Logged("RewardAdUnit[u1] reward verify, rewardName=广告复活, rewardAmount=1"));
    EXPECT_TRUE(Logged("RewardAdUnit[u1] clicked."));
}

TEST_F(AdUnitTest, SplashTimeoutIsALoadFailureWithCodeMinusOne) {
    auto splash = std::make_shared<SplashAdUnit>();
    splash->SetAppId("5264817");
    AdCallbackData got(99, "unset");
    splash->OnLoadFail([&](const AdCallbackData& d) { got = d; });
    splash->LoadAndPlay("s1");
    EXPECT_FLOAT_EQ(net.loads.back().request.timeoutSeconds, 3.0f);
    ScriptedAdNetwork::Send(net.loads.back(), E::LoadTimeout);
    Drain();
    EXPECT_EQ(got.Ret, -1);
    EXPECT_EQ(got.Message, "");
    EXPECT_TRUE(Logged("SplashAdUnit[s1] OnAdLoadTimeout ErrCode=-1, ErrMsg="));
    EXPECT_FALSE(splash->IsPending());
}

TEST(AdCallbackDataTest, TextForm) {
    EXPECT_EQ(AdCallbackData(0, "").ToString(), "Ret=0, Message=, Data=null");
    AdRewardInfo info;
    info.rewardName = "随机技能";
    info.rewardAmount = 1;
    AdCallbackData d(0, "ok", info.ToJson());
    EXPECT_EQ(
        d.ToString().rfind("Ret=0, Message=ok, Data={\"rewardName\":\"随机技能\",\"rewardAmount\":1,", 0),
        0u);
    ASSERT_TRUE(d.RewardInfo());
    EXPECT_EQ(d.RewardInfo()->rewardName, "随机技能");
    EXPECT_FALSE(AdCallbackData(0, "").RewardInfo());
}

}  // namespace
}  // namespace lc::test
