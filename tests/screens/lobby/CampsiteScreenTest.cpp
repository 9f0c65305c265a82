/*
 * Checks the camp tab of the lobby against the shipped building table: what a row shows, where the
 * list lies, and what an upgrade changes. Tests set building levels or money in PlayerData, open
 * the tab with OpenCamp, and read texts, colours and sprites back by path; Row builds the path and
 * Level gives the table entry to compare with. Expected numbers are mostly taken from the table,
 * so they follow it when it is rebalanced. The upgrade test follows one click through level,
 * coins, hero attack and the saved text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "HeroScreenSupport.h"
#include "core/InvariantNumber.h"
#include "core/MsgKey.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Image.h"
#include "roles/CampsiteUpgrade.h"
#include "roles/HeroLobbyData.h"
#include "ui/lobby/LobbyStyle.h"

namespace lc::test {
namespace {

// The camp tab over the shipped camp table, in the lobby of a new player with money to spend.
class CampsiteScreenTest : public HeroScreenFixture {
  protected:
    static constexpr const char* kCamp = "UIMain/centerViewParent/UICampsite/panel/";
    void TearDown() override {
        // The camp levels are static data shared by the tests, so levels bought or set here must
        // not reach the next one.
        PlayerData::campsite = {};
        HeroScreenFixture::TearDown();
    }
    void OpenCamp() {
        ClickAt("UIMain/bottom/btnCampsite");
        Frames(20);
    }
    static std::string Row(int buildingId, const std::string& path = "") {
        // With an empty path this is the row itself; otherwise the path of a child, such as
        // building_2/btnUpgrade.
        return std::string(kCamp) + "buildingList/Viewport/buildingParent/building_" +
               std::to_string(buildingId) + (path.empty() ? "" : "/" + path);
    }
    static const Configs::CampsiteLv& Level(int buildingId, int lv) {
        // Levels count from 1 and the list from 0, so level 3 is entry 2. Level 0, an unbuilt
        // building, has no entry and must not be asked for.
        return ConfigManager::Campsites.At(buildingId).levels->at(static_cast<size_t>(lv - 1));
    }
};

TEST_F(CampsiteScreenTest, EveryBuildingShowsItsPictureLevelBonusesAndPrice) {
    ASSERT_GE(ConfigManager::Campsites.size(), 3u);
    // At level 2 the row has both a present bonus and a next one, and its price is that of level
    // 3, the level to be bought.
    PlayerData::campsite.SetLv(1, 2);
    OpenCamp();
    for (const auto& [id, building] : ConfigManager::Campsites) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(Shown(Row(id))) << Row(id);
        EXPECT_EQ(At(Row(id, "imgIcon"))->GetComponent<engine::Image>()->sprite,
                  "SA_UI/campsite_" + std::to_string(id));
        EXPECT_TRUE(Shown(Row(id, "btnUpgrade")));
    }
    const int maxLv = static_cast<int>(ConfigManager::Campsites.At(1).levels->size());
    EXPECT_EQ(TextAt(Row(1, "textName")),
              ConfigManager::Campsites.At(1).buildingName + "  Lv.2/" + std::to_string(maxLv));
    EXPECT_EQ(TextAt(Row(1, "costLayout/coin/textCoin")), std::to_string(Level(1, 3).costCoin));
    const std::string bonus = TextAt(Row(1, "textBonus"));
    EXPECT_NE(bonus.find("+" + InvariantNumber::Format(Level(1, 2).bonus)), std::string::npos) << bonus;
    EXPECT_NE(bonus.find("→ +" + InvariantNumber::Format(Level(1, 3).bonus)), std::string::npos) << bonus;
    // A rate building shows percentages.
    const auto& rate = *std::find_if(ConfigManager::Campsites.begin(), ConfigManager::Campsites.end(),
                                     [](const auto& e) { return e.record->isAttrNum == 0; });
    EXPECT_NE(TextAt(Row(rate.key, "textBonus")).find("%"), std::string::npos);
    EXPECT_EQ(TextAt(kCamp + std::string("textHint")), LobbyStyle::Text("campsite_intro"));
}

TEST_F(CampsiteScreenTest, TheListLiesBetweenTheLobbyBarsAndHoldsTheShippedTableWithoutScrolling) {
    OpenCamp();
    const engine::Rect view = At(kCamp + std::string("buildingList/Viewport"))->Rect().WorldRect();
    const engine::Rect top = At("UIMain/top")->Rect().WorldRect();
    const engine::Rect bottom = At("UIMain/bottom")->Rect().WorldRect();
    // With y running up, a rectangle's y is its lower edge: the list's upper edge may not pass the
    // lower edge of the top bar, nor its lower edge the upper edge of the bottom bar.
    EXPECT_LE(view.Max().y, top.y);  // canvas y runs up
    EXPECT_GE(view.y, bottom.Max().y);
    for (const auto& e : ConfigManager::Campsites) {
        SCOPED_TRACE(e.key);
        const engine::Rect row = At(Row(e.key))->Rect().WorldRect();
        // Half a unit of slack absorbs rounding in the layout.
        EXPECT_GE(row.y, view.y - 0.5f);
        EXPECT_LE(row.Max().y, view.Max().y + 0.5f);
    }
}

TEST_F(CampsiteScreenTest, UpgradeButtonBuysALevelSavesItAndRaisesTheHero) {
    OpenCamp();
    const double atkBefore = PlayerData::GetHeroLobbyData(PlayerData::currentSelectedHeroID)->lastData.atk;
    const int forge = 2;  // the attack building of the shipped table
    // Guards the comparison of attack below: if the table gave this building another attribute,
    // the hero's attack would not rise.
    ASSERT_EQ(ConfigManager::Campsites.At(forge).attributeId, 2);
    ClickAt(Row(forge, "btnUpgrade"));
    Frames(5);
    EXPECT_EQ(PlayerData::campsite.GetLv(forge), 1);
    EXPECT_EQ(PlayerData::coin.value, 100000 - Level(forge, 1).costCoin);
    EXPECT_NE(PromptText().find("升级成功"), std::string::npos) << PromptText();
    EXPECT_NE(TextAt(Row(forge, "textName")).find("Lv.1/"), std::string::npos);
    EXPECT_NEAR(PlayerData::GetHeroLobbyData(PlayerData::currentSelectedHeroID)->lastData.atk,
                atkBefore + Level(forge, 1).bonus, 1e-4);
    // The store is flushed before it is read, and the exact text shows that buildings never
    // upgraded are left out of the save.
    ASSERT_TRUE(engine::PrefsStore::Instance().Flush());
    EXPECT_EQ(engine::PrefsStore::Instance().GetString("save_campsite"),
              R"({"buildings":[{"buildingId":2,"campsiteLv":1}]})");
}

TEST_F(CampsiteScreenTest, ShortOfMoneyTheButtonRefusesAndTheHintSaysSo) {
    // The purse is emptied before the tab opens, so the hint and the price colour are right on the
    // first draw, without a message.
    Purse(0, 0, 0);
    OpenCamp();
    EXPECT_EQ(TextAt(kCamp + std::string("textHint")), LobbyStyle::Text("campsite_nothing_affordable"));
    EXPECT_EQ(ColorAt(Row(1, "costLayout/coin/textCoin")), LobbyStyle::kRefusal);
    ClickAt(Row(1, "btnUpgrade"));
    Frames(5);
    EXPECT_EQ(PlayerData::campsite.GetLv(1), 0);
    EXPECT_NE(PromptText().find("升级材料不足"), std::string::npos) << PromptText();
    // Money from elsewhere (the currency bar) brings the intro back.
    Purse(100000, 100000, 0);
    // The levels did not change, so it is this message, not an upgrade, that makes the tab work
    // out its hint again.
    Msg::UpdateTopAssetUI.Broadcast();
    Frames(2);
    EXPECT_EQ(TextAt(kCamp + std::string("textHint")), LobbyStyle::Text("campsite_intro"));
}

TEST_F(CampsiteScreenTest, AtTheCapTheRowSaysMaxLevelAndHidesPriceAndButton) {
    // The cap is not a number of its own but the length of the building's level list.
    const int maxLv = static_cast<int>(ConfigManager::Campsites.At(1).levels->size());
    PlayerData::campsite.SetLv(1, maxLv);
    OpenCamp();
    EXPECT_FALSE(Shown(Row(1, "btnUpgrade")));
    EXPECT_FALSE(Shown(Row(1, "costLayout")));
    EXPECT_TRUE(Shown(Row(1, "textMaxLevel")));
    EXPECT_NE(TextAt(Row(1, "textMaxLevel")).find("已满级"), std::string::npos);
    EXPECT_EQ(TextAt(Row(1, "textBonus")).find("→"), std::string::npos);
    EXPECT_FALSE(Shown(Row(2, "textMaxLevel")));
    // Higher levels also cost experience, which only shows there.
    EXPECT_FALSE(Shown(Row(2, "costLayout/exp")));
    // The level is set behind the screen's back, so the tab is left and opened again to draw it.
    // At level 5 the row shows the price of level 6.
    PlayerData::campsite.SetLv(2, 5);
    ClickAt("UIMain/bottom/btnBattle");
    Frames(5);
    OpenCamp();
    EXPECT_TRUE(Shown(Row(2, "costLayout/exp")));
    EXPECT_EQ(TextAt(Row(2, "costLayout/exp/textExp")), std::to_string(Level(2, 6).costExp));
}

}  // namespace
}  // namespace lc::test
