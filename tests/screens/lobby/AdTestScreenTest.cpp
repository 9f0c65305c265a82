#include <gtest/gtest.h>

#include "../battle/ChoiceTestWorld.h"
#include "LobbyTestSupport.h"
#include "ads/AdPresenter.h"
#include "core/scene/Util.h"
#include "engine/ui/InputField.h"
#include "ui/adtest/ADActionTest.h"

namespace lc::test {
namespace {

constexpr const char* kLoadOk = "Ret=0, Message=, Data=null";

// The advert test screen in Debug, opened from the lobby's developer button, on the local
// network with one unit id per kind.
class AdTestScreenTest : public LobbyFixture {
  protected:
    ChoiceAdPresenter presenter;  // shows at once; the test watches to the end

    void SetUp() override {
        LobbyFixture::SetUp();
        AdSettings s;
        for (auto* units : {&s.m_Android_Splash_Units, &s.m_Android_Interstital_Units,
                            &s.m_Android_Banner_Units, &s.m_Android_Reward_Units})
            *units = {"u1"};
        s.m_iOS_Splash_Units = s.m_Android_Splash_Units;
        s.m_iOS_Interstital_Units = s.m_Android_Interstital_Units;
        s.m_iOS_Banner_Units = s.m_Android_Banner_Units;
        s.m_iOS_Reward_Units = s.m_Android_Reward_Units;
        s.m_TestLoadSeconds = 0.1f;
        AdSettings::Replace(s);
        AdService::ResetInstance();
        GameSettings::Instance().Mode = RuntimeMode::Debug;
        StartGame(true);
        Seconds(4);  // the start-up splash has come and gone
        LocalAdNetwork::Instance().SetPresenter(&presenter);
        ASSERT_TRUE(Click("UIMain/center/debugTools/btnAdTest"));
        Frames(2);
        ASSERT_TRUE(Shown("UIAdTest/body"));
    }
    std::string Status(const char* panel) {
        return TextAt(std::string("UIAdTest/body/") + panel + "/status");
    }
    void Press(const char* panel, const char* button) {
        ASSERT_TRUE(Click(std::string("UIAdTest/body/") + panel + "/" + button));
        Seconds(0.3);
    }
};

TEST_F(AdTestScreenTest, EveryPanelStartsIdleWithItsUnitIdAndTheQueueCounters) {
    for (const char* panel : {"splash", "interstitial", "banner", "reward"}) {
        SCOPED_TRACE(panel);
        EXPECT_EQ(Status(panel), "待机");
        EXPECT_EQ(At(std::string("UIAdTest/body/") + panel + "/inputUnitId")
                      ->GetComponent<engine::InputField>()
                      ->GetText(),
                  "u1");
    }
    EXPECT_FALSE(Shown("UIAdTest/body/banner/btnLoad"));
    EXPECT_EQ(At("UIAdTest/body/inputAppId")->GetComponent<engine::InputField>()->GetText(),
              AdSettings::Instance().AppId());
    EXPECT_EQ(TextAt("UIAdTest/body/textThreadCount"), "A=0, CA0, D=0, CD=0");
}

TEST_F(AdTestScreenTest, EachKindReachesItsStatusLines) {
    struct Case {
        const char* panel;
        const char* button;
        AdTestFill fill;
        std::string afterPress;  // status once the network has answered
        std::string afterClose;  // status after the viewer watched and closed ("" = not shown)
    };
    const std::string loadFail = "Ret=" + std::to_string(LocalAdNetwork::kLoadFailCode) +
                                 ", Message=" + Util::LangText(LocalAdNetwork::kLoadFailMessage) +
                                 ", Data=null";
    const std::string playFail = "Ret=" + std::to_string(LocalAdNetwork::kPlayFailCode) +
                                 ", Message=" + Util::LangText(LocalAdNetwork::kPlayFailMessage) +
                                 ", Data=null";
    const Case cases[] = {
        {"splash", "btnLoad", AdTestFill::Success, kLoadOk, ""},
        {"splash", "btnLoad", AdTestFill::LoadFail, loadFail, ""},
        {"splash", "btnLoadAndPlay", AdTestFill::Success, kLoadOk, "待机"},
        {"interstitial", "btnLoadAndPlay", AdTestFill::Success, kLoadOk, "待机"},
        {"interstitial", "btnLoadAndPlay", AdTestFill::PlayFail, playFail, ""},
        {"banner", "btnLoadAndPlay", AdTestFill::Success, kLoadOk, ""},  // shows in place, stays
        {"reward", "btnLoadAndPlay", AdTestFill::Success, kLoadOk,
         "已领取奖励RewardId=rewardLoadAndPlay, Count=100"},
        {"reward", "btnLoadAndPlay", AdTestFill::LoadFail, loadFail, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + " " + c.button + " fill " +
                     std::to_string(static_cast<int>(c.fill)));
        AdSettings::Instance().m_TestFillResult = c.fill;
        const int shownBefore = presenter.presented;
        Press(c.panel, c.button);
        EXPECT_EQ(Status(c.panel), c.afterPress);
        if (c.afterClose.empty()) continue;
        ASSERT_EQ(presenter.presented, shownBefore + 1) << "nothing was put on the screen";
        presenter.WatchToTheEnd();
        Seconds(0.2);
        EXPECT_EQ(Status(c.panel), c.afterClose);
    }
}

TEST_F(AdTestScreenTest, RewardLoadedThenPlayedFromTheCacheGrantsTheLoadedReward) {
    Press("reward", "btnLoad");
    EXPECT_EQ(Status("reward"), kLoadOk);
    EXPECT_EQ(presenter.presented, 0);
    Press("reward", "btnPlay");
    ASSERT_EQ(presenter.presented, 1);
    presenter.WatchToTheEnd();
    Seconds(0.2);
    EXPECT_EQ(Status("reward"), "已领取奖励RewardId=rewardLoad, Count=100");
}

TEST_F(AdTestScreenTest, EditedIdsAreStoredAndTheToolCyclesTheNetworksAnswer) {
    auto* unit = At("UIAdTest/body/interstitial/inputUnitId")->GetComponent<engine::InputField>();
    unit->SetText("u2");
    unit->onEndEdit.Invoke("u2");
    EXPECT_EQ(AdSettings::Instance().GetUnitId(AdKind::Interstital, 0), "u2");
    auto* app = At("UIAdTest/body/inputAppId")->GetComponent<engine::InputField>();
    app->SetText("app9");
    app->onEndEdit.Invoke("app9");
    EXPECT_EQ(AdSettings::Instance().AppId(), "app9");
    EXPECT_EQ(AdService::Instance().DefaultReward->AppId(), "app9");

    EXPECT_EQ(TextAt("UIAdTest/body/btnDebugTool/label"), "网络应答：成功");
    const std::pair<AdTestFill, const char*> cycle[] = {{AdTestFill::LoadFail, "网络应答：加载失败"},
                                                        {AdTestFill::PlayFail, "网络应答：播放失败"},
                                                        {AdTestFill::Success, "网络应答：成功"}};
    for (const auto& [fill, label] : cycle) {
        ASSERT_TRUE(Click("UIAdTest/body/btnDebugTool"));
        EXPECT_EQ(AdSettings::Instance().m_TestFillResult, fill);
        EXPECT_EQ(TextAt("UIAdTest/body/btnDebugTool/label"), label);
    }
}

TEST_F(AdTestScreenTest, ClosingReturnsToTheLobby) {
    ASSERT_TRUE(Click("UIAdTest/top/btnClose"));
    Frames(2);
    EXPECT_FALSE(Shown("UIAdTest/body"));
    EXPECT_TRUE(Shown("UIMain/center/btnStartGame"));
    EXPECT_TRUE(Shown("UIMain/center/debugTools/btnAdTest"));
}

}  // namespace
}  // namespace lc::test
