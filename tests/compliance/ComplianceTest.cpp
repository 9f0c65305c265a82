#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "compliance/ComplianceClient.h"
#include "compliance/SignInService.h"
#include "compliance/TestAntiAddiction.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace lc {
namespace {

class ComplianceTest : public ::testing::Test {
  protected:
    engine::Scene scene;
    ComplianceClient* client = nullptr;
    TestAntiAddiction* gate = nullptr;
    std::vector<std::string> lines;

    void SetUp() override {
        engine::Log::SetSink([this](engine::LogLevel, const std::string& l) { lines.push_back(l); });
        SignInService::Instance().Configure("account");
        engine::Application::ClearQuit();
        engine::Node* node = scene.Root()->CreateChild("AntiAddiction");
        client = node->AddComponent<ComplianceClient>();
        gate = node->AddComponent<TestAntiAddiction>();
    }
    void TearDown() override {
        SignInService::Instance().Configure("account");
        SignInService::Instance().SetPopup({});
        engine::Application::ClearQuit();
        engine::Log::SetSink({});
    }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) scene.Update(dt);
    }
    // Lines logged from index `from` on.
    std::vector<std::string> Since(size_t from) const { return {lines.begin() + from, lines.end()}; }
};

TEST_F(ComplianceTest, HeartbeatAtOnceThenEvery250GameSeconds) {
    Frames(1);
    EXPECT_EQ(client->BeatCount(), 1);
    EXPECT_EQ(client->LastBeatContext(), "continue beat");
    EXPECT_EQ(client->LastBeatDuration(), 300);
    Frames(250 * 60 - 1);  // 249.98 s later
    EXPECT_EQ(client->BeatCount(), 1);
    Frames(1);
    EXPECT_EQ(client->BeatCount(), 2);
    Frames(500, 0.5f);  // 250 s in big steps
    EXPECT_EQ(client->BeatCount(), 3);
}

TEST_F(ComplianceTest, NoHeartbeatWithoutAnAccountAndOneWithinAFrameOfSigningIn) {
    for (const char* mode : {"guest", "none"}) {
        SignInService::Instance().Configure(mode);
        Frames(600);
        EXPECT_EQ(client->BeatCount(), 0) << mode;
        EXPECT_FALSE(gate->flag);
    }
    SignInService::Instance().Configure("account");
    Frames(1);
    EXPECT_TRUE(gate->flag);
    EXPECT_EQ(client->BeatCount(), 1);
}

TEST_F(ComplianceTest, SigningOutStopsTheBeatAfterTheCurrentWait) {
    Frames(1);
    SignInService::Instance().Configure("guest");
    Frames(600 * 60, 1.0f / 60.0f);
    EXPECT_EQ(client->BeatCount(), 1);
}

TEST_F(ComplianceTest, PlayTimeAndAgeTexts) {
    const std::vector<std::pair<int, std::string>> times = {
        {725, "current play time: 0h12min5s"},     {0, "current play time: 0h0min0s"},
        {3600, "current play time: 1h0min0s"},     {3661, "current play time: 1h1min1s"},
        {86399, "current play time: 23h59min59s"},
    };
    for (const auto& [d, text] : times) EXPECT_EQ(TestAntiAddiction::PlayTimeText(d), text);
    const std::vector<std::pair<int, std::string>> ages = {
        {1, "user's age is in [0,8)"},         {8, "user's age is in [8,16)"},
        {16, "user's age is in [16,18)"},      {-1, "user's age is unknown."},
        {17, "user's age is in more than 18"}, {18, "user's age is in more than 18"},
    };
    for (const auto& [a, text] : ages) EXPECT_EQ(TestAntiAddiction::AgeBandText(a), text);
}

TEST_F(ComplianceTest, HooksAreFilledWhenTheComponentStarts) {
    Frames(1);
    ASSERT_TRUE(client->onJudgeTime && client->onJudgePay && client->onMessage && client->onKickOff);
    size_t from = lines.size();
    client->onJudgeTime(725);
    EXPECT_EQ(Since(from), (std::vector<std::string>{"OnJudgeTime", "current play time: 0h12min5s"}));
    from = lines.size();
    client->onJudgePay(17);
    EXPECT_EQ(Since(from),
              (std::vector<std::string>{"OnPayAmount", "age:17", "user's age is in more than 18"}));
    from = lines.size();
    client->onMessage("标题", "内容", "ctx");
    EXPECT_EQ(Since(from), (std::vector<std::string>{"OnMessage", "title:标题", "msg:内容", "context:ctx"}));
    EXPECT_FALSE(engine::Application::QuitRequested());
}

TEST_F(ComplianceTest, KickOffReportsShowsThePopupAndQuits) {
    Frames(1);
    std::string popup;
    SignInService::Instance().SetPopup([&](const std::string& t) { popup = t; });
    const size_t from = lines.size();
    const auto before = TestAntiAddiction::UtcMilliseconds();
    client->onKickOff("trace-7", "night");
    const auto after = TestAntiAddiction::UtcMilliseconds();
    const auto got = Since(from);
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(got[0], "OnKickOff");
    EXPECT_EQ(got[1], "traceId:trace-7");
    EXPECT_EQ(got[2], "ruleName:night");
    const std::string prefix = "[compliance] executed traceId=trace-7, ruleName=night, execTime=";
    ASSERT_EQ(got[3].rfind(prefix, 0), 0u) << got[3];
    const std::string rest = got[3].substr(prefix.size());
    const long long execTime = std::stoll(rest.substr(0, rest.find(',')));
    EXPECT_GE(execTime, before);
    EXPECT_LE(execTime, after);
    EXPECT_NE(rest.find("context=ReportExecution"), std::string::npos);
    EXPECT_EQ(popup, "用户将被强制下线");
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST(SignInServiceTest, ModesFromTheCommandLine) {
    SignInService& s = SignInService::Instance();
    ASSERT_TRUE(s.Configure("guest"));
    ASSERT_NE(s.CurrentAccount(), nullptr);
    EXPECT_EQ(s.Status(), SignInStatus::Anonymous);
    ASSERT_TRUE(s.Configure("none"));
    EXPECT_EQ(s.CurrentAccount(), nullptr);
    EXPECT_EQ(s.Status(), SignInStatus::NotSignedIn);
    EXPECT_FALSE(s.Configure("admin"));
    EXPECT_EQ(s.CurrentAccount(), nullptr);
    ASSERT_TRUE(s.Configure("account"));
    EXPECT_EQ(s.Status(), SignInStatus::Account);
    EXPECT_EQ(s.UserId(), SignInService::kAccountUserId);
}

// The sign-in screen's line and the account popup name the same state, each in its own words.
TEST(SignInServiceTest, StatusLineAndDescriptionPerState) {
    struct Case {
        std::optional<SignInService::Account> account;
        const char* line;
        const char* description;
    };
    const std::string id = SignInService::kAccountUserId;
    const Case cases[] = {
        {SignInService::Account{id, SignInStatus::Account}, "已登录：", "已登录\n用户："},
        {SignInService::Account{"g", SignInStatus::Anonymous}, "游客账号", "游客账号\n请关联邮箱或手机登录"},
        {SignInService::Account{id, SignInStatus::SigningIn}, "登录中…", "正在登录…"},
        {SignInService::Account{id, SignInStatus::NotSignedIn}, "未登录", "未登录"},
        {std::nullopt, "未登录", "未登录"},
    };
    SignInService& s = SignInService::Instance();
    for (const Case& c : cases) {
        s.SetAccount(c.account);
        const bool named = s.Status() == SignInStatus::Account;
        EXPECT_EQ(s.StatusLine(), c.line + (named ? id : ""));
        EXPECT_EQ(s.AccountDescription(), c.description + (named ? id : ""));
    }
    s.Configure("account");
}

}  // namespace
}  // namespace lc
