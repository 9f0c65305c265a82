#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileTestEnv.h"
#include "profile/GiftCodes.h"
#include "profile/PlayerData.h"

namespace lc::test {
namespace {

using Result = GiftCodes::Result;

class GiftCodesTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        for (int id : {1, 4}) {
            Configs::Map map = ConfigManager::Maps.At(id);
            map.bossLayers = std::vector<int>{5, 10, 20};
            ASSERT_TRUE(ConfigManager::Maps.Replace(id, map));
        }
        Configs::Cdkey a;
        a.giftId = 1;
        a.cdkey = "Xinshou666";
        a.awardExp = 500;
        a.awardCoin = -30;  // paid as 30
        a.awardDiamond = 50;
        a.awardStone = 20;
        a.awardEquip = std::vector<int>{101, 101, 777};
        a.openMap = std::vector<int>{};
        Configs::Cdkey b;
        b.giftId = 2;
        b.cdkey = "MAPS";
        b.awardEquip = std::vector<int>{};
        b.openMap = std::vector<int>{4, 99, 1};
        ConfigManager::Cdkeys.Add(1, a);
        ConfigManager::Cdkeys.Add(2, b);
        PlayerData::allEquips = {};
        PlayerData::allItems = {};
        PlayerData::allMapLevel = {};
        PlayerData::exp = PlayerData_Currency(0);
        PlayerData::coin = PlayerData_Currency(0);
        PlayerData::diamond = PlayerData_Currency(0);
    }
};

TEST_F(GiftCodesTest, ACodeMatchesInAnyCaseAndIsUsedOnce) {
    const GiftCodes::Outcome out = GiftCodes::Redeem("xINSHOU666");
    ASSERT_EQ(out.result, Result::Redeemed);
    EXPECT_EQ(out.record->giftId, 1);
    EXPECT_EQ(PlayerData::exp.value, 500);
    EXPECT_EQ(PlayerData::coin.value, 30);
    EXPECT_EQ(PlayerData::diamond.value, 50);
    ASSERT_EQ(PlayerData::allItems.items.size(), 1u);
    EXPECT_EQ(PlayerData::allItems.items[0].itemID, 1);
    EXPECT_EQ(PlayerData::allItems.items[0].itemCount, 20);
    ASSERT_EQ(PlayerData::allEquips.equips.size(), 1u) << "the id missing from the table is skipped";
    EXPECT_EQ(PlayerData::allEquips.equips[0].equipCount, 2);
    EXPECT_TRUE(LoggedError("777"));
    ASSERT_EQ(PlayerData::allEquips.cdkeys.size(), 1u);
    EXPECT_EQ(PlayerData::allEquips.cdkeys[0].cdkey, "Xinshou666") << "the table's spelling is stored";

    for (const char* again : {"Xinshou666", "XINSHOU666", "xinshou666"})
        EXPECT_EQ(GiftCodes::Redeem(again).result, Result::Used) << again;
    EXPECT_EQ(PlayerData::exp.value, 500);
    EXPECT_EQ(PlayerData::allEquips.cdkeys.size(), 1u);
}

// Whatever is typed, only a listed code redeems; nothing else is stored or paid.
TEST_F(GiftCodesTest, AnyOtherTextIsRefused) {
    const std::string longText(300, 'X');
    const std::vector<std::pair<std::string, Result>> cases = {
        {"", Result::Empty},
        {" ", Result::Unknown},
        {"   \t ", Result::Unknown},
        {" Xinshou666", Result::Unknown},  // typed as is: no trimming
        {"Xinshou666 ", Result::Unknown},
        {longText, Result::Unknown},
        {"🎁🎁🎁", Result::Unknown},
        {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", Result::Unknown},  // Hebrew, right to left
        {"\u202EXINSHOU666", Result::Unknown},
        {std::string("XIN\0SHOU666", 11), Result::Unknown},
        {"\x01\x02\x1b[2J", Result::Unknown},
        {"' OR 1=1; DROP TABLE prefs; --", Result::Unknown},
        {"XINSHOU66", Result::Unknown},
        {"\xff\xfe", Result::Unknown},  // not UTF-8
    };
    for (const auto& [typed, expected] : cases) {
        EXPECT_EQ(GiftCodes::Redeem(typed).result, expected) << typed.size() << " bytes";
    }
    EXPECT_TRUE(PlayerData::allEquips.cdkeys.empty());
    EXPECT_EQ(PlayerData::exp.value, 0);
    EXPECT_TRUE(PlayerData::allEquips.equips.empty());
}

// An already cleared map keeps its clear count; its deepest layer is raised to the last boss
// layer and never lowered.
TEST_F(GiftCodesTest, OpenedMapsCountAsCleared) {
    PlayerData_MapLevel& m1 = PlayerData::allMapLevel.AddMap(1);
    m1.succeedLevelCount = 3;
    m1.succeedMaxLayer = 40;
    const GiftCodes::Outcome out = GiftCodes::Redeem("maps");
    ASSERT_EQ(out.result, Result::Redeemed);
    EXPECT_EQ(out.openedMaps, (std::vector<int>{4, 1})) << "map 99 is not in the table";
    const PlayerData_MapLevel* m4 = PlayerData::allMapLevel.GetMap(4);
    ASSERT_NE(m4, nullptr);
    EXPECT_EQ(m4->succeedLevelCount, 1);
    EXPECT_EQ(m4->succeedMaxLayer, 20);
    EXPECT_FALSE(m4->isGetFirstFinishAward);
    EXPECT_EQ(PlayerData::allMapLevel.GetMap(1)->succeedLevelCount, 3);
    EXPECT_EQ(PlayerData::allMapLevel.GetMap(1)->succeedMaxLayer, 40);
    EXPECT_EQ(PlayerData::allMapLevel.GetMap(99), nullptr);
}

}  // namespace
}  // namespace lc::test
