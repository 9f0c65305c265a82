#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "LobbyTestSupport.h"
#include "battle/map/BattleDataManager.h"
#include "config/TestCanChangeConfig.h"
#include "core/GameSettings.h"
#include "core/MsgKey.h"
#include "core/scene/SoundManager.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Image.h"
#include "ui/lobby/TopAssetUI.h"
#include "ui/lobby/UILoading.h"
#include "ui/lobby/UIMain.h"

namespace lc::test {
namespace {

// The lobby of a new player, entered straight away.
class LobbyTest : public LobbyFixture {
  protected:
    UIMain* lobby = nullptr;
    void SetUp() override {
        LobbyFixture::SetUp();
        StartGame(true);
        lobby = ui().GetUI<UIMain>();
        ASSERT_NE(lobby, nullptr);
    }
    std::string Coins() const { return TextAt("UIMain/top/bar/Coin/textCoin"); }
    long long CoinsShown() const { return std::stoll(Coins()); }
};

TEST_F(LobbyTest, NewPlayerSeesTheStartingCurrenciesHeroAndMap) {
    EXPECT_EQ(Coins(), "200");
    EXPECT_EQ(TextAt("UIMain/top/bar/Exp/textExp"), "200");
    EXPECT_EQ(TextAt("UIMain/top/bar/Diamond/textDiamond"), "10");
    EXPECT_EQ(TextAt("UIMain/center/mapNameBg/uiMapName"), ConfigManager::Maps.At(1).mapName);
    EXPECT_EQ(TextAt("UIMain/center/textContactInfo"), "玩家交流群：点击下方按钮加入");
    const auto* hero = ConfigManager::Heros.Find(PlayerData::currentSelectedHeroID);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(At("UIMain/center/HeroIconBg/imgHeroIcon")->GetComponent<engine::Image>()->sprite,
              "SA_MapAndHero/" + hero->heroActorName);
    EXPECT_FALSE(Shown("UIMain/center/btnMap/btnMap_RedDot"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Each change counts from where the previous count was completed.
TEST_F(LobbyTest, CurrencyChangesCountOverAThirdOfASecond) {
    PlayerData::coin.Add(100, true);
    Step(6);  // 0.1 s
    const long long first = CoinsShown();
    EXPECT_GT(first, 200);
    EXPECT_LT(first, 300);
    PlayerData::coin.Add(100, true);
    EXPECT_EQ(Coins(), "300");  // the running count jumped to its end
    Step(1);
    EXPECT_GE(CoinsShown(), 300);
    PlayerData::coin.Cost(50, {});
    EXPECT_EQ(PlayerData::coin.value, 350);
    StepSeconds(0.35);
    EXPECT_EQ(Coins(), "350");
    auto* bar = At("UIMain/top/bar")->GetComponent<TopAssetUI>();
    EXPECT_EQ(bar->textCoin.cacheValue, 350);
}

TEST_F(LobbyTest, AddButtonsGrantInDebugAndOpenTheShopInRelease) {
    GameSettings::Instance().Mode = RuntimeMode::Release;
    Click("UIMain/top/bar/Coin/btnAddCoin");
    StepSeconds(0.4);
    EXPECT_EQ(PlayerData::coin.value, 200);
    EXPECT_TRUE(Shown("UIShop")) << "Release: the add buttons lead to the shop";
    Click("UIShop/btnClose");
    GameSettings::Instance().Mode = RuntimeMode::Debug;
    Click("UIMain/top/bar/Coin/btnAddCoin");
    Click("UIMain/top/bar/Exp/btnAddExp");
    Click("UIMain/top/bar/Diamond/btnAddDiamond");
    StepSeconds(0.4);
    EXPECT_EQ(PlayerData::coin.value, 200 + TopAssetUI::kDebugCoins);
    EXPECT_EQ(Coins(), "100200");
    EXPECT_EQ(TextAt("UIMain/top/bar/Exp/textExp"), "100200");
    EXPECT_EQ(TextAt("UIMain/top/bar/Diamond/textDiamond"), "10010");
}

TEST_F(LobbyTest, MapButtonRedDotWhileAFirstClearAwardWaits) {
    PlayerData_MapLevel* map = PlayerData::allMapLevel.GetMap(1);
    ASSERT_NE(map, nullptr);
    map->succeedLevelCount = 1;
    Msg::Lobby_OnGetMapFinishAward.Broadcast();
    EXPECT_TRUE(Shown("UIMain/center/btnMap/btnMap_RedDot"));
    map->isGetFirstFinishAward = true;
    Msg::Lobby_CdkeyGetMap.Broadcast();
    EXPECT_FALSE(Shown("UIMain/center/btnMap/btnMap_RedDot"));
}

TEST_F(LobbyTest, AHeroNotOwnedKeepsThePreviousPicture) {
    auto* img = At("UIMain/center/HeroIconBg/imgHeroIcon")->GetComponent<engine::Image>();
    const std::string before = img->sprite;
    int notOwned = 0;
    for (const auto& e : ConfigManager::Heros)
        if (!PlayerData::allHero.GetHero(e.key)) notOwned = e.key;
    ASSERT_NE(notOwned, 0);
    PlayerData::currentSelectedHeroID = notOwned;
    Msg::Lobby_UpdateSelectHero.Broadcast();
    EXPECT_EQ(img->sprite, before);
}

TEST_F(LobbyTest, StartButtonBuildsTheRunOnTheSelectedHeroAndMap) {
    PlayerData::currentSelectedMapID = 999;  // not in the table: map 1
    PlayerData::allMapLevel.GetMap(1)->mapLevelLayer = 7;
    BattleDataManager::Instance.reset();
    Click("UIMain/center/btnStartGame");
    Step(1);
    auto run = BattleDataManager::Instance;
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(PlayerData::currentSelectedMapID, 1);
    EXPECT_EQ(run->currentHeroID, PlayerData::currentSelectedHeroID);
    ASSERT_NE(run->mapConfig, nullptr);
    EXPECT_EQ(run->mapConfig->mapId, 1);
    EXPECT_EQ(run->currentMapLayer, PlayerData::allMapLevel.GetMap(1));
    EXPECT_EQ(run->currentMapLayer->mapLevelLayer, 1);
    EXPECT_EQ(Count("OnClick_btnStartGame"), 1);
}

TEST_F(LobbyTest, InterruptedRunIsOfferedOnlyOnce) {
    using R = UIMain::InterruptedRun;
    BattleAwardDatas& bundle = PlayerData::cacheBattleAwardDatas;
    bundle = {};
    EXPECT_EQ(UIMain::CheckInterruptedRun(), R::Nothing);
    bundle.isCanGet = true;
    EXPECT_EQ(UIMain::CheckInterruptedRun(), R::Nothing);  // holds nothing
    bundle.itemIds = {100001};
    bundle.lastTime = 42;
    EXPECT_EQ(UIMain::CheckInterruptedRun(), R::Offered);
    PlayerData::allMapLevel.lastGetFindErrorAwardTime = 42;
    EXPECT_EQ(UIMain::CheckInterruptedRun(), R::AlreadyTaken);
    EXPECT_EQ(Count("this interrupted run was already claimed; not shown again"), 1);
    bundle = {};
    PlayerData::allMapLevel.lastGetFindErrorAwardTime = 0;
}

// Start pressed before the start-up check offered a waiting bundle: the offer comes first and
// the bundle is left as it was; once offered (and closed), the next press starts a run.
TEST_F(LobbyTest, StartOffersAWaitingBundleBeforeAnyNewRun) {
    BattleAwardDatas& bundle = PlayerData::cacheBattleAwardDatas;
    bundle = {};
    bundle.isCanGet = true;
    bundle.coin = 500;
    bundle.lastTime = 77;
    const BattleAwardDatas waiting = bundle;
    BattleDataManager::Instance.reset();
    Click("UIMain/center/btnStartGame");
    Step(1);
    EXPECT_EQ(BattleDataManager::Instance, nullptr) << "no run was started over the waiting bundle";
    EXPECT_TRUE(Shown("UIBattleErrorAward/bg/btnReceiveAward"));
    EXPECT_EQ(PlayerData::cacheBattleAwardDatas, waiting);
    EXPECT_EQ(UIMain::CheckInterruptedRun(), UIMain::InterruptedRun::AlreadyOffered)
        << "the start-up check does not offer it a second time";

    ui().Close("UIBattleErrorAward");  // the player closes the offer without taking it
    Step(1);
    Click("UIMain/center/btnStartGame");
    Step(1);
    EXPECT_NE(BattleDataManager::Instance, nullptr);
    bundle = {};
}

TEST_F(LobbyTest, BottomBarPlacesTheCampsiteInTheCentreView) {
    Click("UIMain/bottom/btnCampsite");
    Step(1);
    UIBase* camp = ui().GetUI("UICampsite");
    ASSERT_NE(camp, nullptr);
    EXPECT_TRUE(camp->GetNode()->ActiveInHierarchy());
    EXPECT_EQ(camp->GetNode()->Parent(), lobby->centerViewParent);
    EXPECT_TRUE(Shown("UIMain/center/btnStartGame"));  // the lobby stays open beneath
    Click("UIMain/bottom/btnBattle");
    Step(1);
    EXPECT_FALSE(camp->GetNode()->ActiveInHierarchy());
    // The centre view lies between the bars.
    const auto view = lobby->centerViewParent->Rect().WorldRect();
    const auto bottom = At("UIMain/bottom")->Rect().WorldRect();
    EXPECT_GE(view.y + 0.5f, bottom.y + bottom.h);
}

TEST_F(LobbyTest, TheOpenTabIsTheHighlightedOne) {
    auto highlighted = [this] {
        std::string on;
        for (const char* tab : {"btnCampsite", "btnEquip", "btnBattle", "btnHero", "btnAchievement"})
            if (At(std::string("UIMain/bottom/") + tab)->GetComponent<engine::Image>()->sprite ==
                "SA_UI/btn_primary")
                on += tab;
        return on;
    };
    EXPECT_EQ(highlighted(), "btnBattle");
    for (const char* tab : {"btnCampsite", "btnHero", "btnAchievement", "btnEquip", "btnBattle"}) {
        Click(std::string("UIMain/bottom/") + tab);
        Step(1);
        EXPECT_EQ(highlighted(), tab);
    }
}

TEST_F(LobbyTest, ContactButtonOpensTheLinkThroughThePlatform) {
    std::string opened;
    engine::Application::SetUrlOpener([&](const std::string& url) {
        opened = url;
        return true;
    });
    Click("UIMain/center/textContactInfo/btnJoinQQGroup");
    EXPECT_EQ(opened, GameSettings::Instance().gm_contactInfo_urlStr);
    EXPECT_EQ(VisibleTexts("UIPrompt"), "");
}

TEST_F(LobbyTest, AContactLinkTheSystemCannotOpenIsToldToThePlayer) {
    engine::Application::SetUrlOpener([](const std::string&) { return false; });
    Click("UIMain/center/textContactInfo/btnJoinQQGroup");
    Step(1);
    EXPECT_NE(VisibleTexts("UIPrompt").find("无法打开交流群页面"), std::string::npos)
        << VisibleTexts("UIPrompt");
}

TEST_F(LobbyTest, TallPhonesKeepTheBottomSafeAreaFreeOfButtons) {
    SetScreen(1080, 2340);
    ui().Open<UIMain>();
    Step(1);
    const float scale = canvas().ScaleFactor();
    const auto tab = At("UIMain/bottom/btnHero")->Rect().WorldRect();
    EXPECT_GE(tab.y * scale, 68.0f * scale - 0.5f);
    const auto add = At("UIMain/top/bar/Coin/btnAddCoin")->Rect().WorldRect();
    EXPECT_LE(add.y + add.h, canvas().CanvasSize().y - 88.0f + 0.5f);
}

TEST_F(LobbyTest, LobbyMusicStartsATenthOfASecondAfterShowing) {
    SoundManager::Instance().StopMusic();
    ui().Open<UIMain>();
    Step(3);  // 0.05 s
    EXPECT_EQ(SoundManager::Instance().Music().Clip(), nullptr);
    StepSeconds(0.1);
    ASSERT_NE(SoundManager::Instance().Music().Clip(), nullptr);
    EXPECT_EQ(SoundManager::Instance().Music().Clip()->Name(), "bgm_lobby");
}

// The developer buttons for configuration files edited on the device, in a Debug build.
class DebugLobbyTest : public LobbyFixture {
  protected:
    // One folder per process: suites of other checkouts may run beside this one.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lc_lobby_testconfig_" + std::to_string(::getpid()));
    void SetUp() override {
        LobbyFixture::SetUp();
        std::filesystem::remove_all(folder);
        // Every configuration load re-reads the data folder, so point that here and not at the
        // per-user folder that other tests in parallel may clear.
        engine::Paths::SetDataFolder(folder);
        TestCanChangeConfig::SetDataFolder(folder);
        GameSettings::Instance().Mode = RuntimeMode::Debug;
        StartGame(true);
        Step(1);
    }
    void TearDown() override {
        TestCanChangeConfig::SetDataFolder({});
        engine::Paths::SetDataFolder({});
        std::filesystem::remove_all(folder);
        LobbyFixture::TearDown();
    }
};

TEST_F(DebugLobbyTest, TestConfigButtonsReloadAndClear) {
    EXPECT_EQ(TextAt("UIMain/center/debugTools/inputTestConfigPath/text"),
              TestCanChangeConfig::FolderPath().string());
    EXPECT_TRUE(Shown("UIMain/center/debugTools/btnReloadConfigs"));
    Click("UIMain/center/debugTools/btnReloadConfigs");
    Step(2);
    EXPECT_NE(VisibleTexts("UIPrompt").find("加载测试配置序列化成功"), std::string::npos)
        << VisibleTexts("UIPrompt");
    const auto copies = TestCanChangeConfig::FolderPath();
    EXPECT_FALSE(std::filesystem::is_empty(copies));  // a Debug load writes the editable copies
    Click("UIMain/center/debugTools/btnClearConfigs");
    Step(2);
    EXPECT_NE(VisibleTexts("UIPrompt").find("清理了测试配置"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(copies));  // (FolderPath() would create it again)
}

TEST_F(LobbyTest, ReleaseBuildsHideTheDeveloperTools) {
    EXPECT_FALSE(Shown("UIMain/center/debugTools"));
}

TEST(UILoadingTest, PercentTexts) {
    EXPECT_EQ(UILoading::PercentText(0.5f), "50.00%");
    EXPECT_EQ(UILoading::PercentText(1.0f), "100.00%");
    EXPECT_EQ(UILoading::PercentText(0.0f), "0.00%");
}

TEST_F(LobbyTest, LoadingBarClampsAndShowsTheFraction) {
    auto* loading = ui().Open<UILoading>();
    ASSERT_NE(loading, nullptr);
    loading->UpdateShow(3, 2);
    EXPECT_FLOAT_EQ(loading->currentSliderValue, 1.0f);
    EXPECT_EQ(TextAt("UILoading/textProgress"), "100.00%");
    loading->UpdateShow(1, 4);
    EXPECT_EQ(TextAt("UILoading/textProgress"), "25.00%");
    loading->SetInfo("读取存档");
    EXPECT_EQ(TextAt("UILoading/textInfo"), "读取存档");
}

}  // namespace
}  // namespace lc::test
