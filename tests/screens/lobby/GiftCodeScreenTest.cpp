/*
 * Types text into the gift-code field and checks the notices, the award page, the player's coins
 * and the stored bag. OpenField walks from the main page through the shop, and Submit replaces the
 * field's text and presses confirm, so one open field serves several codes in a row. An accepted
 * code opens the award page, plus a prompt when it opens a map, and these are dismissed before the
 * next code; a refused one gives only a notice.
 */
#include <gtest/gtest.h>

#include "LobbyPagesTestSupport.h"
#include "core/LocalizationManager.h"
#include "core/scene/TextSizeSetting.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace lc::test {
namespace {

// The gift-code field reached from the shop, on the shipped codes.
class GiftCodeScreenTest : public LobbyPagesFixture {
  protected:
    void OpenField() {
        Click("UIMain/center/btnOpenShop");
        Seconds(0.4);
        Click("UIShop/btnOpenCDKey");
        Seconds(0.4);
    }
    // SetText replaces whatever the field held, so nothing has to be cleared first. A failed
    // ASSERT in here marks the test as failed but returns only from this helper.
    void Submit(const std::string& typed) {
        At("UICDKey/bg/inputField_CDKey")->GetComponent<engine::InputField>()->SetText(typed);
        ASSERT_TRUE(Click("UICDKey/bg/btnConfirm"));
        Frames(2);
    }
    static const Configs::Cdkey& Code(int giftId) { return ConfigManager::Cdkeys.At(giftId); }
};

TEST_F(GiftCodeScreenTest, ACodeInAnyCaseRedeemsOnceAndShowsItsAwards) {
    const Configs::Cdkey& vip = Code(3);
    std::string lower = vip.cdkey;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::int64_t coins = PlayerData::coin.value;
    OpenField();
    Submit(lower);
    EXPECT_EQ(TextAt("UICDKeyAward/bg/textTitle"), "恭喜获得" + vip.desc);
    EXPECT_EQ(TextAt("UICDKeyAward/bg/AssetUI/Coin/textCoin"), std::to_string(vip.awardCoin));
    EXPECT_EQ(Confirmed(), "解锁通关了地图：\n1、");
    EXPECT_EQ(PlayerData::coin.value, coins + vip.awardCoin);
    EXPECT_EQ(PlayerData::allMapLevel.GetMap(1)->succeedLevelCount, 1);
    EXPECT_TRUE(Shown("UIMain/center/btnMap/btnMap_RedDot")) << "the opened map's first-clear award waits";
    EXPECT_EQ(At("UICDKey/bg/inputField_CDKey")->GetComponent<engine::InputField>()->GetText(), "");
    // The used code is saved with the equipment, in the table's spelling and not in the lower case
    // that was typed. The second attempt, typed in the other case, must still be recognised as
    // used.
    EXPECT_NE(Stored("allEquips").find("\"cdkey\":\"" + vip.cdkey + "\""), std::string::npos);
    // The slots: each piece, then the stones.
    const size_t pieces = vip.awardEquip->size();
    // Slots count from 0, so the number of pieces is also the index of the slot right after them:
    // two pieces fill 0 and 1, and the stones are in equipSlot_2.
    EXPECT_TRUE(Shown("UICDKeyAward/bg/Scroll View/Viewport/equipSlotParent/equipSlot_" +
                      std::to_string(pieces) + "/equipPointOffset"));
    Click("UIPromptConfirm/promptItem/btnConfirm");
    Click("UICDKeyAward/bg/btnReceiveAward");

    Submit(vip.cdkey);
    EXPECT_TRUE(Notified("该兑换码已经使用过了~"));
    EXPECT_EQ(PlayerData::coin.value, coins + vip.awardCoin);
    // Still one entry, so the refused second attempt was not recorded again.
    EXPECT_EQ(PlayerData::allEquips.cdkeys.size(), 1u);
}

// Every award title fits beside the close button, in the longest language and the large text.
TEST_F(GiftCodeScreenTest, AwardTitlesStayClearOfTheCloseButton) {
    // Language and text size are set before the pages open, so the titles are laid out with both.
    LocalizationManager::Instance().SetLanguage(LocalizationLanguage::English);
    TextSizeSetting::Set(TextSize::Large);
    OpenField();
    for (const auto& [id, code] : ConfigManager::Cdkeys) {
        SCOPED_TRACE(code->cdkey);
        Submit(code->cdkey);
        Seconds(0.5);
        const engine::Node* title = At("UICDKeyAward/bg/textTitle");
        ASSERT_NE(title, nullptr);
        const engine::Rect box = title->Rect().WorldRect();
        const float inked = title->GetComponent<engine::Text>()->Layout().contentWidth;
        // Compares the width the text really takes with its box, allowing one unit for rounding.
        // The next check then keeps the right edge of that box from passing the left edge of the
        // close button.
        EXPECT_LE(inked, box.w + 1) << TextAt("UICDKeyAward/bg/textTitle");
        EXPECT_LE(box.Max().x, At("UICDKeyAward/bg/btnClose")->Rect().WorldRect().x);
        // Only codes that open a map raise this prompt, so it is dismissed only when present.
        if (Shown("UIPromptConfirm/promptItem")) Click("UIPromptConfirm/promptItem/btnConfirm");
        Click("UICDKeyAward/bg/btnReceiveAward");
        Frames(2);
    }
    // Both settings are global, so they are put back for the tests that follow.
    LocalizationManager::Instance().SetLanguage(LocalizationLanguage::ChineseSimplified);
    TextSizeSetting::Set(TextSize::Standard);
}

TEST_F(GiftCodeScreenTest, AnyOtherTextGetsTheRefusalAndNothingIsStored) {
    const std::string before = Stored("allEquips");
    const std::int64_t coins = PlayerData::coin.value;
    OpenField();
    // Empty input has its own notice, different from the one for an unknown code.
    Submit("");
    EXPECT_TRUE(Notified("请先输入兑换码"));
    // Blanks count as text here, and a real code wrapped in a direction mark or colour tags must
    // not be recognised as that code.
    const std::string typed[] = {
        "   ",
        std::string(300, 'A'),
        "🎁🎁 礼包",
        "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85",  // Hebrew and Arabic
        "\u202E" + Code(1).cdkey,
        "\x01\x07\x1b[2J",
        "'; DROP TABLE prefs; --",
        "<color=red>" + Code(1).cdkey + "</color>",
    };
    for (const std::string& t : typed) {
        // All these inputs expect the same notice, so without the wait a leftover from the
        // previous one could satisfy the check.
        Seconds(2.5);  // the previous notice passes
        Submit(t);
        EXPECT_TRUE(Notified("<color=red>该兑换码不存在！</color>"))
            << t.size() << " bytes: " << VisibleTexts("UIPrompt");
    }
    EXPECT_FALSE(Shown("UICDKeyAward"));
    EXPECT_EQ(PlayerData::coin.value, coins);
    EXPECT_TRUE(PlayerData::allEquips.cdkeys.empty());
    EXPECT_EQ(Stored("allEquips"), before);
    // The streamed message is evaluated only on failure, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A code with neither equipment nor stones shows empty slots only.
TEST_F(GiftCodeScreenTest, ACodeWithoutPiecesShowsEmptySlots) {
    // A made-up record whose equipment and map lists are present but empty, so coins are the only
    // award it sets.
    Configs::Cdkey plain;
    plain.giftId = 99;
    plain.cdkey = "PLAIN";
    plain.awardCoin = 5;
    plain.awardEquip = std::vector<int>{};
    plain.openMap = std::vector<int>{};
    plain.desc = "小礼包";
    ConfigManager::Cdkeys.Add(99, plain);
    OpenField();
    Submit("plain");
    ASSERT_TRUE(Shown("UICDKeyAward"));
    EXPECT_FALSE(Shown("UIPromptConfirm")) << "no map opened";
    engine::Node* slots = At("UICDKeyAward/bg/Scroll View/Viewport/equipSlotParent");
    // Without any slot the loop below would pass having checked nothing.
    ASSERT_GT(slots->ChildCount(), 0u);
    for (size_t i = 0; i < slots->ChildCount(); ++i) {
        // The frame itself stays visible while its content node is hidden, which is what an empty
        // slot looks like.
        EXPECT_TRUE(slots->Child(i)->ActiveSelf());
        EXPECT_FALSE(slots->Child(i)->Find("equipPointOffset")->ActiveSelf());
    }
}

}  // namespace
}  // namespace lc::test
