/*
 * Plays the map screen from the lobby: viewing and selecting maps, unlocking one with diamonds,
 * and claiming the award for a first clear. The tests set up the profile, open the screen with
 * OpenMaps, click cards and buttons by path, then compare the screen, the lobby beneath it,
 * PlayerData and the saved fields. Progress is written straight into the map records, as a
 * finished run would leave it, so the lobby has to be told by a broadcast. Waits matter as well:
 * notices stay visible for a while, and a leftover one could satisfy a later check.
 */
#include <gtest/gtest.h>

#include "LobbyPagesTestSupport.h"
#include "config/ConfigNames.h"
#include "engine/ui/Image.h"
#include "ui/lobby/UIFirstFinishAward.h"
#include "ui/lobby/UIMapSelect.h"
#include "ui/widgets/UIText.h"

namespace lc::test {
namespace {

// The map screen opened from the lobby's map button on the shipped maps: 1 free, 2 for 100
// diamonds behind 1, 3 for 300 behind 2.
class MapSelectTest : public LobbyPagesFixture {
  protected:
    // Works from the lobby, so a map screen opened earlier has to be closed first. The 0.4 s of
    // frames let the screen settle before its cards are clicked.
    UIMapSelect* OpenMaps() {
        Click("UIMain/center/btnMap");
        Seconds(0.4);
        return ui().GetUI<UIMapSelect>();
    }
    // Cards are copies of the first one: mapCard, mapCard_1, mapCard_2, ...
    static std::string Card(int index) {
        // The index is the card's position from 0, not the map id: Card(1) ends in mapCard_1 and
        // shows map 2.
        return "UIMapSelect/bottom/Scroll View/Viewport/mapCardParent/mapCard" +
               (index == 0 ? std::string() : "_" + std::to_string(index));
    }
    // The path must lead to an existing node with a Text, since the result is used unchecked. The
    // reference points into the live component, so read it before the screen changes.
    const engine::Color& TextColor(const std::string& path) {
        return At(path)->GetComponent<engine::Text>()->color;
    }
    static constexpr const char* kUnlock = "UIMapSelect/viewMapDetails/lockStyleBg/btnUnlock";
};

TEST_F(MapSelectTest, ViewingAnUnlockedMapSelectsItAndTheLobbyFollows) {
    // Hands the player map 2 without payment, which leaves map 3 as the first locked card.
    PlayerData::allMapLevel.AddMap(2);
    OpenMaps();
    EXPECT_TRUE(Shown(Card(0) + "/textSelectedStyle"));
    EXPECT_TRUE(Shown(Card(2) + "/lockStyle"));
    ASSERT_TRUE(Click(Card(1)));
    Seconds(0.4);
    EXPECT_EQ(PlayerData::currentSelectedMapID, 2);
    // Viewing an owned map is enough to select it, and the choice is saved at once, without the
    // select button.
    EXPECT_EQ(Stored("currentSelectedMapID"), "2");
    EXPECT_TRUE(Shown(Card(1) + "/imgMapIcon/imgSelectedStyle"));
    EXPECT_FALSE(Shown(Card(0) + "/textSelectedStyle"));
    EXPECT_FLOAT_EQ(At(Card(1))->Rect().LocalScale().x, MapCardItem::kViewedScale);
    EXPECT_EQ(TextAt("UIMapSelect/viewMapDetails/textMapName"), ConfigManager::Maps.At(2).mapName);
    // The lobby's label changes while the map screen is still open above it.
    EXPECT_EQ(TextAt("UIMain/center/mapNameBg/uiMapName"), ConfigManager::Maps.At(2).mapName);
    // A locked map is only viewed: the selection stays, the select button hides.
    ASSERT_TRUE(Click(Card(2)));
    EXPECT_EQ(PlayerData::currentSelectedMapID, 2);
    EXPECT_FALSE(Shown("UIMapSelect/bottom/btnSelectMap"));
    EXPECT_TRUE(Shown("UIMapSelect/viewMapDetails/lockStyleBg"));
    // The arrows step by position with wrap-around.
    ASSERT_TRUE(Click("UIMapSelect/btnRight"));
    // From map 3 the right arrow goes to map 4, and from there round to map 1. Map 1 is owned, so
    // viewing it selects it again.
    EXPECT_EQ(ui().GetUI<UIMapSelect>()->currentCard->configMapData->mapId, 4);
    ASSERT_TRUE(Click("UIMapSelect/btnRight"));
    EXPECT_EQ(ui().GetUI<UIMapSelect>()->currentCard->configMapData->mapId, 1);
    EXPECT_EQ(PlayerData::currentSelectedMapID, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The select button takes the player back to the lobby with the viewed map.
TEST_F(MapSelectTest, TheSelectButtonReturnsToTheLobbyWithTheMap) {
    PlayerData::allMapLevel.AddMap(2);
    OpenMaps();
    ASSERT_TRUE(Click(Card(1)));
    Seconds(0.4);
    ASSERT_TRUE(Click("UIMapSelect/bottom/btnSelectMap"));
    Seconds(0.4);
    EXPECT_FALSE(Shown("UIMapSelect"));
    EXPECT_EQ(PlayerData::currentSelectedMapID, 2);
    EXPECT_EQ(TextAt("UIMain/center/mapNameBg/uiMapName"), ConfigManager::Maps.At(2).mapName);
}

// Diamonds are tested first; then the predecessor; then the question, and a yes unlocks.
TEST_F(MapSelectTest, UnlockRefusesInOrderThenAsksAndUnlocks) {
    const engine::Color red{224 / 255.0f, 69 / 255.0f, 69 / 255.0f, 1};
    // Inside this test the name hides the fixture's Step function, so frames are run with Frames
    // and Seconds.
    struct Step {
        int diamonds;
        bool firstCleared;
        const char* notice;
    };
    // Map 2 costs 100 diamonds. With 10 the notice is about diamonds whether or not map 1 is
    // cleared, which proves that diamonds are tested first. With 150 the price is met and the
    // uncleared map 1 is named.
    const Step refusals[] = {
        {10, false, "钻石不足！"}, {10, true, "钻石不足！"}, {150, false, "需要先通关【幽暗森林】"}};
    for (const Step& s : refusals) {
        PlayerData::diamond.value = s.diamonds;
        PlayerData::allMapLevel.GetMap(1)->succeedLevelCount = s.firstCleared ? 1 : 0;
        OpenMaps();
        ASSERT_TRUE(Click(Card(1)));
        // Each condition colours its own label: both are red in the first case, the price alone in
        // the second, and the predecessor alone in the third. The notice, by contrast, names just
        // one reason.
        EXPECT_EQ(TextColor("UIMapSelect/viewMapDetails/lockStyleBg/textUnlockDiamond") == red,
                  s.diamonds < 100);
        EXPECT_EQ(TextColor("UIMapSelect/viewMapDetails/lockStyleBg/textUnlockPreMapId") == red,
                  !s.firstCleared);
        ASSERT_TRUE(Click(kUnlock));
        Frames(2);
        EXPECT_TRUE(Notified(s.notice))
            << s.diamonds << " " << s.firstCleared << ": " << VisibleTexts("UIPrompt");
        EXPECT_FALSE(Shown("UIPromptBool"));
        // A map without a record in the profile is not owned, so null means that the refusal
        // unlocked nothing.
        EXPECT_EQ(PlayerData::allMapLevel.GetMap(2), nullptr);
        Click("UIMapSelect/MainTop/btnClose");
        // Without this wait the notice of the first case could satisfy the second, which expects
        // the same text.
        Seconds(2.5);  // the notices pass
    }
    PlayerData::diamond.value = 150;
    PlayerData::allMapLevel.GetMap(1)->succeedLevelCount = 1;
    OpenMaps();
    ASSERT_TRUE(Click(Card(1)));
    ASSERT_TRUE(Click(kUnlock));
    Frames(2);
    EXPECT_EQ(TextAt("UIPromptBool/bg/textInfo"), "确定消耗钻石x100解锁该地图吗？");
    ASSERT_TRUE(Click("UIPromptBool/bg/btnConfirm"));
    Frames(2);
    // 150 - 100 = 50. The unlocked map also becomes the selected one, as checked below.
    EXPECT_EQ(PlayerData::diamond.value, 50);
    ASSERT_NE(PlayerData::allMapLevel.GetMap(2), nullptr);
    EXPECT_EQ(PlayerData::currentSelectedMapID, 2);
    EXPECT_TRUE(Notified("解锁地图成功~"));
    EXPECT_FALSE(Shown(Card(1) + "/lockStyle"));
    EXPECT_EQ(TextAt("UIMain/center/mapNameBg/uiMapName"), ConfigManager::Maps.At(2).mapName);
    // Both the new map and the lower balance must already be in the store, not just in memory.
    EXPECT_NE(Stored("allMapLevel").find("\"mapId\":2"), std::string::npos);
    EXPECT_EQ(Stored("diamond"), "{\"value\":50}");
}

// A first clear shows red dots on the lobby's map button, the card and the award button until
// the award is taken; taking it twice pays once.
TEST_F(MapSelectTest, FirstClearAwardRedDotsAndASinglePayment) {
    // This test reads entry 1 as the number of coins and entry 3 as the id of the piece of
    // equipment.
    const auto& award = *ConfigManager::Maps.At(1).firstFinishAward;
    OpenMaps();
    Click("UIMapSelect/viewMapDetails/btnLookAward");
    Frames(2);
    // The button can be clicked before the map is cleared; it answers with a notice and pays
    // nothing.
    Click("UIFirstFinishAward/bg/btnReceiveAward");
    Frames(2);
    EXPECT_TRUE(Notified("需要首次通过本关卡才能领取！"));
    EXPECT_EQ(TextAt("UIFirstFinishAward/bg/textPrompt"), "首次通关本地图即可领取");
    Click("UIFirstFinishAward/bg/btnClose");
    Click("UIMapSelect/MainTop/btnClose");
    EXPECT_FALSE(Shown("UIMain/center/btnMap/btnMap_RedDot"));

    PlayerData::allMapLevel.GetMap(1)->succeedLevelCount = 1;  // a run cleared it
    // Writing succeedLevelCount announces nothing, so this message makes the lobby update its dot.
    Msg::Lobby_OnGetMapFinishAward.Broadcast();
    EXPECT_TRUE(Shown("UIMain/center/btnMap/btnMap_RedDot"));
    OpenMaps();
    EXPECT_TRUE(Shown(Card(0) + "/redDot"));
    EXPECT_TRUE(Shown("UIMapSelect/viewMapDetails/btnLookAward/redDot"));
    Click("UIMapSelect/viewMapDetails/btnLookAward");
    Seconds(0.4);
    EXPECT_EQ(TextAt("UIFirstFinishAward/bg/textTitle"), "首次通关奖励");
    EXPECT_EQ(TextAt("UIFirstFinishAward/bg/textPrompt"), "已通关本地图，可以领取奖励！");
    EXPECT_EQ(TextAt("UIFirstFinishAward/bg/AssetUI/Coin/textCoin"), std::to_string(award[1]));
    // The award's one piece, named on its card, and no empty frames beside it.
    EXPECT_EQ(TextAt("UIFirstFinishAward/bg/Scroll View/Viewport/equipSlotParent/equipSlot/textName"),
              ConfigNames::Equip(ConfigManager::Equips.At(award[3])));
    // Further slots would be copies named equipSlot_1 and so on; none may exist for an award of
    // one piece.
    EXPECT_EQ(At("UIFirstFinishAward/bg/Scroll View/Viewport/equipSlotParent/equipSlot_1"), nullptr);
    EXPECT_EQ(At("UIFirstFinishAward/bg/btnReceiveAward")->GetComponent<engine::Image>()->sprite,
              "SA_UI/btn_primary");
    // Taken before the first click, so the later comparison covers both clicks together.
    const std::int64_t coins = PlayerData::coin.value;
    ASSERT_TRUE(Click("UIFirstFinishAward/bg/btnReceiveAward"));
    Frames(2);
    EXPECT_TRUE(Notified("<color=yellow>领取成功！</color>"));
    EXPECT_EQ(TextAt("UIFirstFinishAward/bg/btnReceiveAward/btnReceiveAward_Text"), "已领取");
    EXPECT_EQ(TextAt("UIFirstFinishAward/bg/textPrompt"),
              "首次通关奖励已领取");  // no longer "clear to claim"
    // The button still takes clicks after the claim; the second one must be answered with a notice
    // and not with a payment.
    ASSERT_TRUE(Click("UIFirstFinishAward/bg/btnReceiveAward"));
    Frames(2);
    EXPECT_TRUE(Notified("<color=yellow>已领取过！不能再领取</color>"));
    EXPECT_EQ(PlayerData::coin.value, coins + award[1]);
    // One piece after two clicks, in a profile that began with none. It is an ASSERT because the
    // next line reads element 0.
    ASSERT_EQ(PlayerData::allEquips.equips.size(), 1u);
    EXPECT_EQ(PlayerData::allEquips.equips[0].equipID, award[3]);
    EXPECT_NE(Stored("allMapLevel").find("\"isGetFirstFinishAward\":true"), std::string::npos);
    // The dots on the card and in the lobby go out while the award window is still open; the one
    // on the award button is checked after closing.
    EXPECT_FALSE(Shown(Card(0) + "/redDot"));
    EXPECT_FALSE(Shown("UIMain/center/btnMap/btnMap_RedDot"));
    // Closed by its corner button: the details refresh through onClose.
    Click("UIFirstFinishAward/bg/btnClose");
    EXPECT_FALSE(Shown("UIMapSelect/viewMapDetails/btnLookAward/redDot"));
    // The callback is static and would outlive the window, so it must be empty once the window has
    // closed.
    EXPECT_FALSE(static_cast<bool>(UIFirstFinishAward::onClose));
}

}  // namespace
}  // namespace lc::test
