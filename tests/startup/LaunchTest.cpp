/*
 * Starts the game from its launch scene and checks where it ends up: at the sign-in gate, in the
 * lobby, or stopped by a configuration error. Along the way it covers the new or stored profile,
 * the account check behind the enter button, compliance, the splash advert and the picture
 * credits. Settings, accounts and advert services are singletons, so a test that needs special
 * ones sets them before the step that reads them, usually before StartGame. The last test reads
 * credit files directly and needs no running game.
 */
#include <gtest/gtest.h>

#include "../screens/lobby/LobbyTestSupport.h"
#include "compliance/ComplianceClient.h"
#include "compliance/TestAntiAddiction.h"
#include "core/GameSettings.h"
#include "core/scene/Util.h"
#include "ui/lobby/PictureCredits.h"
#include "ui/lobby/SignInGate.h"
#include "ui/lobby/UIMain.h"

#include <filesystem>
#include <fstream>

namespace lc::test {
namespace {

// Unlike a fixture that starts the game in SetUp, this one leaves StartGame to each test, so that
// accounts, adverts or a broken configuration can be prepared first.
class LaunchTest : public LobbyFixture {
  protected:
    // The first visible confirm card's button.
    void ConfirmFirstCard() {
        // Cards are children of the prompt root and may be hidden, so the search skips inactive
        // ones and those without a confirm button, then clicks by the card's name.
        engine::Node* root = At("UIPromptConfirm");
        ASSERT_NE(root, nullptr);
        for (size_t i = 0; i < root->ChildCount(); ++i) {
            engine::Node* card = root->Child(i);
            if (card->ActiveSelf() && card->Find("btnConfirm")) {
                Click("UIPromptConfirm/" + card->Name() + "/btnConfirm");
                return;
            }
        }
        // Reached only when no card matched; the failure is not fatal, so the calling test goes
        // on.
        ADD_FAILURE() << "no visible confirm card";
    }
};

TEST_F(LaunchTest, EmptyStoreCreatesAndStoresANewPlayerOnce) {
    StartGame();
    EXPECT_EQ(Count("new player data made"), 1);
    EXPECT_TRUE(PlayerData::isNewPlayer);
    auto& prefs = engine::PrefsStore::Instance();
    EXPECT_FALSE(prefs.HasPendingChanges());  // written with flush
    EXPECT_TRUE(prefs.HasKey("save_coin"));
    EXPECT_TRUE(Shown("UIGameMainBg"));
    EXPECT_TRUE(Shown("SignInWidgets/playerIdObj_1"));
    EXPECT_TRUE(Shown("SignInWidgets/playerIdObj_2"));
    EXPECT_FALSE(Shown("UIMain"));

    // A second start of the program finds the stored player.
    PlayerData::coin.value = 0;
    Launch* again = LaunchScene::Build(scene, false);
    ASSERT_TRUE(again->Run());
    // Still 1, so the second launch loaded the player instead of making another.
    EXPECT_EQ(Count("new player data made"), 1);
    EXPECT_FALSE(PlayerData::isNewPlayer);
    EXPECT_EQ(PlayerData::coin.value, 200);
    // The developer filler never reaches the stored profile.
    EXPECT_TRUE(PlayerData::TestList.empty());
    EXPECT_TRUE(PlayerData::TestDict.empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LaunchTest, SkippingTheSignInOpensTheLobbyWithTheWidgetsHidden) {
    StartGame(true);
    EXPECT_TRUE(Shown("UIMain"));
    EXPECT_FALSE(Shown("UIGameMainBg"));
    EXPECT_FALSE(Shown("SignInWidgets/playerIdObj_1"));
    EXPECT_FALSE(Shown("SignInWidgets/playerIdObj_2"));
}

TEST_F(LaunchTest, ConfigurationErrorStopsTheLaunch) {
    GameSettings::Instance().projectConfigFolderPath = "no_such_config_folder";
    // Built by hand instead of through StartGame, because Run is expected to fail and its error
    // text is needed.
    Launch* launch = LaunchScene::Build(scene, false);
    std::string error;
    EXPECT_FALSE(launch->Run(&error));
    EXPECT_NE(error.find("the game data cannot be loaded"), std::string::npos) << error;
    // A failed launch stops before it makes a player or opens the first screen.
    EXPECT_EQ(Count("new player data made"), 0);
    EXPECT_EQ(ui().GetUI("UIGameMainBg"), nullptr);
}

// The gate: no account -> quit prompt; guest or unfinished sign-in -> guest prompt, stays.
TEST_F(LaunchTest, GuestsAndMissingAccountsStayAtTheGate) {
    struct Case {
        std::optional<SignInService::Account> account;
        std::string prompt;
        bool quitsOnConfirm;
    };
    // Only the missing account leads to quitting. An anonymous account and both unfinished states
    // share the guest prompt, and confirming it leaves the game running.
    const std::vector<Case> cases = {
        {std::nullopt, Util::LangText(SignInGate::kNoAccountText), true},
        {SignInService::Account{"g1", SignInStatus::Anonymous}, Util::LangText(SignInGate::kGuestText),
         false},
        {SignInService::Account{"g2", SignInStatus::SigningIn}, Util::LangText(SignInGate::kGuestText),
         false},
        {SignInService::Account{"g3", SignInStatus::NotSignedIn}, Util::LangText(SignInGate::kGuestText),
         false},
    };
    StartGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prompt);
        // The quit request of the first case would otherwise still be set when the later cases
        // expect none.
        engine::Application::ClearQuit();
        // Changed while the gate is already open, so the account must be read on the press and not
        // once at the start.
        SignInService::Instance().SetAccount(c.account);
        Click("UIGameMainBg/btnEnterGame");
        StepSeconds(0.5);
        EXPECT_TRUE(Shown("UIGameMainBg"));
        EXPECT_FALSE(Shown("UIMain"));
        EXPECT_TRUE(Shown("SignInWidgets/playerIdObj_2"));
        EXPECT_NE(VisibleTexts("UIPromptConfirm").find(c.prompt), std::string::npos)
            << VisibleTexts("UIPromptConfirm");
        // Also clears the card away, so that the next case finds only its own prompt.
        ConfirmFirstCard();
        StepSeconds(0.5);
        EXPECT_EQ(engine::Application::QuitRequested(), c.quitsOnConfirm);
    }
}

TEST_F(LaunchTest, AnAccountEntersTheLobby) {
    StartGame();
    Click("UIGameMainBg/btnEnterGame");
    Step(2);
    EXPECT_TRUE(Shown("UIMain"));
    EXPECT_FALSE(Shown("UIGameMainBg"));
    EXPECT_FALSE(Shown("SignInWidgets"));
    // The user id appears in the log once, so entering is reported a single time.
    EXPECT_EQ(Count(SignInService::kAccountUserId), 1);
    // The lobby of a new player.
    EXPECT_EQ(TextAt("UIMain/top/bar/Coin/textCoin"), "200");
    EXPECT_EQ(TextAt("UIMain/top/bar/Exp/textExp"), "200");
    EXPECT_EQ(TextAt("UIMain/top/bar/Diamond/textDiamond"), "10");
}

TEST_F(LaunchTest, TheUserButtonShowsTheAccountInThePopup) {
    // Set before the start, so the launch signs in as a guest from the beginning.
    SignInService::Instance().Configure("guest");
    StartGame();
    ClickAt("SignInWidgets/playerIdObj_2");
    Step(2);
    EXPECT_NE(VisibleTexts("UIPromptConfirm").find("游客账号"), std::string::npos);
    EXPECT_EQ(TextAt("SignInWidgets/playerIdObj_1/textStatus"), "游客账号");
}

TEST_F(LaunchTest, ComplianceRunsBesideTheLaunch) {
    StartGame(true);
    engine::Node* node = scene.Root()->Find("Launch");
    ASSERT_NE(node, nullptr);
    auto* client = node->GetComponent<ComplianceClient>();
    ASSERT_NE(client, nullptr);
    ASSERT_NE(node->GetComponent<TestAntiAddiction>(), nullptr);
    Step(2);
    // The first beat comes right after the start, and a second step does not add another.
    EXPECT_EQ(client->BeatCount(), 1);
}

TEST_F(LaunchTest, SplashIsRequestedAndNeverHoldsTheLaunch) {
    AdSettings::ResetInstance();  // the shipped units
    // Reset after the settings and before the start, so the launch works with a fresh service on
    // the shipped units.
    AdService::ResetInstance();
    StartGame();
    EXPECT_TRUE(Shown("UIGameMainBg"));  // open before any advert answered
    // The splash is still waiting for its answer while the gate is already open, which shows that
    // the launch did not wait for it.
    EXPECT_TRUE(AdService::Instance().DefaultSplash->IsPending());
    Seconds(1.0);
    EXPECT_TRUE(Shown("UIAdOverlay"));
    // Together with the second above, this outlasts the splash by more than its full showing time.
    Seconds(AdSettings::Instance().m_TestSplashSeconds + 0.2);
    EXPECT_FALSE(Shown("UIAdOverlay"));
    EXPECT_EQ(Count("SplashAdUnit[887630011] closed."), 1);
}

}  // namespace
}  // namespace lc::test

namespace lc::test {
namespace {

TEST_F(LaunchTest, CreditsButtonListsBothPictureSetsWithLicencesAndVersions) {
    StartGame();
    ASSERT_TRUE(Shown("UIGameMainBg/btnCredits"));
    EXPECT_EQ(TextAt("UIGameMainBg/btnCredits/label"), "致谢");
    ASSERT_TRUE(Click("UIGameMainBg/btnCredits"));
    Frames(3);
    const std::string shown = VisibleTexts("UIPromptConfirm");
    // The sign before the package names is the full-width ＠, not the ASCII one; the search
    // compares bytes, so the two do not match.
    for (const char* must : {"图片素材致谢", "Twemoji", "＠twemoji/svg 15.0.0", "CC-BY 4.0", "Game Icons",
                             "＠iconify-json/game-icons 1.2.4", "CC BY 3.0", "作者："})
        EXPECT_NE(shown.find(must), std::string::npos) << must << " not in: " << shown;
}

// The credits card is modal: "Enter Game" under it does nothing until the card is confirmed.
TEST_F(LaunchTest, EnterGameBehindTheCreditsWaitsForTheCard) {
    StartGame();
    ASSERT_TRUE(Click("UIGameMainBg/btnCredits"));
    StepSeconds(0.5);
    // Taken once while the card is open; both presses then hit the same point, and only the card
    // decides whether the button receives them.
    const engine::Vec2 enter = Locate("UIGameMainBg/btnEnterGame")->Rect().WorldRect().Center();
    auto press = [&] {
        input.PointerDown(enter);
        input.PointerUp(enter);
        StepSeconds(0.5);
    };
    press();
    EXPECT_FALSE(Shown("UIMain"));
    EXPECT_TRUE(Shown("UIGameMainBg"));
    ConfirmFirstCard();
    // The same press now enters the lobby, which proves that the first one failed because of the
    // card and not because it missed the button.
    press();
    EXPECT_TRUE(Shown("UIMain"));
}

// Four ways to have no credits lead to the same message: no file, JSON cut off in the middle, an
// empty list, and an object where a list is expected.
TEST(PictureCreditsText, MissingOrBrokenFilesSayTheCreditsAreMissing) {
    const auto dir = std::filesystem::temp_directory_path() / "lc_credits_test";
    std::filesystem::create_directories(dir);
    const std::pair<const char*, const char*> files[] = {{"absent.json", nullptr},
                                                         {"broken.json", "[{\"title\": "},
                                                         {"empty.json", "[]"},
                                                         {"object.json", "{}"}};
    for (const auto& [name, body] : files) {
        // A null body leaves the file unwritten. The temporary stream closes at the end of the
        // statement, so the text is on disk before it is read.
        if (body) std::ofstream(dir / name) << body;
        EXPECT_EQ(PictureCredits::Text(dir / name), "图片素材的致谢信息缺失，请重新构建游戏") << name;
    }
    std::ofstream(dir / "one.json") << R"([{"title": "T", "package": "p", "version": "1.0", "license": "L",
                                            "authors": "A"}])";
    // A single entry shows the whole layout: heading, blank line, title with package and version
    // in brackets, then licence and authors on lines of their own.
    EXPECT_EQ(PictureCredits::Text(dir / "one.json"), "图片素材致谢\n\nT（p 1.0）\n许可：L\n作者：A");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lc::test
