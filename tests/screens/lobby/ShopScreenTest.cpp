/*
 * Takes goods from the lobby's shop the way a player does: press a row, agree to the advert, watch
 * it, then read the result screen. Each step is checked against the player's coins, equipment,
 * daily counters and stored values. Expected amounts mostly come from the shipped shop table, so
 * they follow changes to its data. Daily limits are reached by writing the counters directly, and
 * day changes by moving the clock.
 */
#include <gtest/gtest.h>

#include "LobbyPagesTestSupport.h"
#include "config/ConfigNames.h"
#include "profile/ShopTake.h"
#include "ui/lobby/UIAchievement.h"
#include "ui/lobby/UIShop.h"
#include "ui/lobby/UIShopGetResult.h"

namespace lc::test {
namespace {

using namespace std::chrono_literals;

// The shop opened from the lobby on the shipped goods, the adverts watched by the test.
class ShopScreenTest : public LobbyPagesFixture {
  protected:
    void OpenShop() {
        Click("UIMain/center/btnOpenShop");
        Seconds(0.4);
    }
    // Row nodes are named by the good's id: Row(2, "btnAdGet") gives
    // "UIShop/itemParent/2/btnAdGet".
    static std::string Row(int id, const std::string& below) {
        return "UIShop/itemParent/" + std::to_string(id) + "/" + below;
    }
    // Presses a row, says yes to the advert and watches it to the end.
    void TakeWithAdvert(int id) {
        ASSERT_TRUE(Click(Row(id, "btnAdGet")));
        Frames(2);
        ASSERT_TRUE(Click("UIPromptAD/bg/btnConfirm"));
        Seconds(0.3);
        const int before = presenter.presented;
        // The advert has to be on the presenter before it can be watched to the end.
        ASSERT_GE(before, 1);
        presenter.WatchToTheEnd();
        Frames(3);
    }
    static const Configs::Shop& Good(int id) { return ConfigManager::Shops.At(id); }
};

// Follows one good of coins through its first take of the day, from the texts of its row to the
// stored counter.
TEST_F(ShopScreenTest, AWatchedAdvertTakesTheGoodWithTheFirstMultiple) {
    OpenShop();
    // A good of coins shows its amount, a good of equipment its name.
    EXPECT_EQ(TextAt(Row(2, "textShopContent")), std::to_string(Good(2).gold));
    EXPECT_EQ(TextAt(Row(4, "textShopContent")), Good(4).shopItemName);
    EXPECT_EQ(TextAt(Row(2, "btnAdGet/textGetCount")), "(0/5)");
    EXPECT_EQ(TextAt(Row(2, "textShopBonusPrompt")), "<color=#FF00F0>100%概率多倍奖励</color>");
    const std::int64_t coins = PlayerData::coin.value;
    TakeWithAdvert(2);
    auto* result = ui().GetUI<UIShopGetResult>();
    ASSERT_TRUE(result && result->GetNode()->ActiveSelf());
    // The multiple is drawn at random, so the test reads it from the result and checks that it
    // lies within the good's first range, both ends included. Everything after that is computed
    // from it: 100 gold at a multiple of 3 must add 300 coins.
    const int m = result->shown.awardMultiplyingPower;
    EXPECT_GE(m, (*Good(2).firstBonusRate)[0]);
    EXPECT_LE(m, (*Good(2).firstBonusRate)[1]);
    EXPECT_EQ(PlayerData::coin.value, coins + Good(2).gold * m);
    EXPECT_EQ(TextAt("UIShopGetResult/bg/AssetUI/coinBg/textCoin"), std::to_string(Good(2).gold * m));
    EXPECT_TRUE(Shown("UIShopGetResult/bg/AssetUI/coinBg"));
    EXPECT_FALSE(Shown("UIShopGetResult/bg/AssetUI/expBg"));
    EXPECT_EQ(TextAt("UIShopGetResult/bg/textAwardMultiplyingPower"), "奖励已x" + std::to_string(m) + "倍");
    EXPECT_EQ(PlayerData::lookAdCount, 1);
    EXPECT_EQ(TextAt(Row(2, "btnAdGet/textGetCount")), "(1/5)");
    // After the first take the chance is the configured one.
    EXPECT_EQ(TextAt(Row(2, "textShopBonusPrompt")), "<color=#FF00F0>30%概率多倍奖励</color>");
    EXPECT_NE(Stored("shops").find("\"shopItemId\":2,\"getCount\":1"), std::string::npos) << Stored("shops");
    EXPECT_EQ(Stored("lookAdCount"), "1");
    Click("UIShopGetResult/bg/btnOk");
    EXPECT_FALSE(Shown("UIShopGetResult"));
}

TEST_F(ShopScreenTest, EquipmentTakeShowsEveryDrawnPieceWithAtMostOneHighOne) {
    OpenShop();
    TakeWithAdvert(4);
    auto* result = ui().GetUI<UIShopGetResult>();
    ASSERT_TRUE(result);
    const auto& ids = result->shown.listRandomEquipIds;
    // The multiple decides how many pieces are drawn: a multiple of 3 gives 3 ids.
    ASSERT_EQ(static_cast<int>(ids.size()), result->shown.awardMultiplyingPower);
    // Slightly longer than the pieces need: for 3 of them it waits 2.1 s against 1.8 s.
    Seconds(0.7 * static_cast<double>(ids.size()));  // one piece every 0.6 s
    int high = 0, pieces = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        // The first slot has no suffix and the others carry their index: equipSlot, equipSlot_1,
        // equipSlot_2.
        const std::string slot =
            "UIShopGetResult/bg/AssetUI/equipSlotParent/equipSlot" + (i ? "_" + std::to_string(i) : "");
        EXPECT_TRUE(Shown(slot)) << slot;
        // Full scale means that the piece has finished appearing.
        EXPECT_FLOAT_EQ(At(slot)->Rect().LocalScale().x, 1.0f);
        EXPECT_EQ(TextAt(slot + "/textName"), ConfigNames::Equip(ConfigManager::Equips.At(ids[i])))
            << "each piece is named under its picture";
        high += ConfigManager::Equips.At(ids[i]).quality >= ShopTake::kHighQuality ? 1 : 0;
    }
    // Equal pieces share a stack, so the counts are summed and not the stacks: two of one piece
    // and one of another make 3.
    for (const auto& stack : PlayerData::allEquips.equips) pieces += stack.equipCount;
    EXPECT_LE(high, 1);
    EXPECT_EQ(pieces, static_cast<int>(ids.size()));
}

TEST_F(ShopScreenTest, TheDayRunsOutResetsOnTheNextDayAndRefusesAClockMovedBack) {
    // The counters are needed before the shop has been opened, so the test fills them itself.
    PlayerData::shops.Init();
    PlayerData::shops.Get(1)->getCount = Good(1).dailyTimes;
    OpenShop();
    EXPECT_EQ(TextAt(Row(1, "btnAdGet/textGetCount")), "<color=#E04545>(5/5)</color>");
    EXPECT_EQ(TextAt(Row(1, "textShopBonusPrompt")), "<color=#FF1700>今日次数已用光</color>");
    ASSERT_TRUE(Click(Row(1, "btnAdGet")));
    Frames(2);
    EXPECT_TRUE(Notified("该奖励领取已达到今日上限！~"));
    EXPECT_FALSE(Shown("UIPromptAD"));
    Click("UIShop/btnClose");

    MoveClock(24h);
    OpenShop();
    EXPECT_EQ(TextAt(Row(1, "btnAdGet/textGetCount")), "(0/5)");
    // Any count other than 0 will do; it tells a kept counter from a reset one in the step below.
    PlayerData::shops.Get(1)->getCount = 3;
    Click("UIShop/btnClose");
    Seconds(2.5);

    // After the day forward, this puts the clock one day before the start of the test, earlier
    // than the day the shop last saw.
    MoveClock(-48h);
    OpenShop();
    EXPECT_TRUE(Notified("时间异常！"));
    EXPECT_EQ(PlayerData::shops.Get(1)->getCount, 3) << "the counters stay";
    EXPECT_EQ(TextAt(Row(1, "btnAdGet/textGetCount")), "(3/5)");
}

// A reward that arrives once the day's takes are used up (taken meanwhile) pays nothing more.
TEST_F(ShopScreenTest, ARewardAfterTheLastTakeOfTheDayIsRefused) {
    OpenShop();
    ASSERT_TRUE(Click(Row(3, "btnAdGet")));
    Frames(2);
    ASSERT_TRUE(Click("UIPromptAD/bg/btnConfirm"));
    Seconds(0.3);
    ASSERT_EQ(presenter.presented, 1);
    // Filled while the advert is showing, after the press has already passed its own check, so the
    // limit must be checked again when the reward arrives.
    PlayerData::shops.Get(3)->getCount = Good(3).dailyTimes;
    const std::int64_t diamonds = PlayerData::diamond.value;
    presenter.WatchToTheEnd();
    Frames(3);
    EXPECT_TRUE(Notified("该奖励领取已达到今日上限！~"));
    EXPECT_EQ(PlayerData::shops.Get(3)->getCount, Good(3).dailyTimes);
    EXPECT_EQ(PlayerData::diamond.value, diamonds);
    EXPECT_FALSE(Shown("UIShopGetResult"));
}

TEST_F(ShopScreenTest, AdvertFailuresArePromptedAndNothingIsTaken) {
    const std::pair<AdTestFill, const char*> cases[] = {{AdTestFill::LoadFail, "加载广告失败：\n"},
                                                        {AdTestFill::PlayFail, "播放广告失败：\n"}};
    OpenShop();
    for (const auto& [fill, prefix] : cases) {
        // The shop stays open between the cases; the outcome is read when the advert is asked for.
        AdSettings::Instance().m_TestFillResult = fill;
        ASSERT_TRUE(Click(Row(3, "btnAdGet")));
        Frames(2);
        ASSERT_TRUE(Click("UIPromptAD/bg/btnConfirm"));
        Seconds(0.5);
        // rfind with position 0 matches only at the start, so this tests that the message begins
        // with the prefix.
        EXPECT_EQ(Confirmed().rfind(prefix, 0), 0u) << Confirmed();
        EXPECT_GT(Confirmed().size(), std::string(prefix).size()) << "the network's message follows";
        // Dismissed before the next case, so that its text cannot be taken for the next failure.
        ASSERT_TRUE(Click("UIPromptConfirm/promptItem/btnConfirm"));
    }
    EXPECT_EQ(PlayerData::shops.Get(3)->getCount, 0);
    EXPECT_EQ(PlayerData::lookAdCount, 0);
    EXPECT_FALSE(Shown("UIShopGetResult"));
}

// A good whose pool names a piece the equipment table lacks cannot be taken; the others can.
TEST_F(ShopScreenTest, AGoodNamingAMissingPieceIsUnavailable) {
    std::vector<Configs::Shop> goods;
    // Copied by value, because the table is emptied before the changed goods are added back.
    for (const auto& e : ConfigManager::Shops) goods.push_back(*e.record);
    // The fourth record in table order, which the test relies on being good 4, the row checked
    // below.
    goods[3].equipIds = std::vector<int>{101, 9999};
    ConfigManager::Shops.Clear();
    for (const auto& g : goods) ConfigManager::Shops.Add(g.shopItemId, g);
    OpenShop();
    EXPECT_EQ(TextAt(Row(4, "textShopBonusPrompt")), "暂不可用");
    EXPECT_EQ(Count("9999"), 1) << "logged with the missing id";
    Click(Row(4, "btnAdGet"));
    Frames(2);
    EXPECT_FALSE(Shown("UIPromptAD"));
    // Good 1 still reaches the advert prompt, so one bad record does not block the shop.
    ASSERT_TRUE(Click(Row(1, "btnAdGet")));
    Frames(2);
    EXPECT_TRUE(Shown("UIPromptAD"));
}

}  // namespace
}  // namespace lc::test
