#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "ProfileTestEnv.h"
#include "core/Messenger.h"
#include "core/MsgKey.h"
#include "profile/PlayerData_AllHero.h"
#include "profile/PlayerData_AllMapLevel.h"
#include "profile/PlayerData_Currency.h"
#include "profile/PlayerData_Equip.h"
#include "profile/PlayerData_Equips.h"
#include "profile/PlayerData_Items.h"

namespace lc::test {
namespace {

int assetRedraws = 0;
void OnAssetRedraw() {
    ++assetRedraws;
}

class PlayerRecordsTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        assetRedraws = 0;
        Messenger::AddListener(MsgKey::UpdateTopAssetUI, &OnAssetRedraw);
    }
    void TearDown() override {
        Messenger::RemoveListener(MsgKey::UpdateTopAssetUI, &OnAssetRedraw);
        ProfileTest::TearDown();
    }
};

TEST_F(PlayerRecordsTest, CurrencyCostUsesTheAbsoluteAmount) {
    struct Case {
        std::int64_t balance;
        int cost;
        bool ok;
        std::int64_t after;
    };
    for (const Case& c : {Case{100, -50, true, 50}, Case{100, 100, true, 0}, Case{100, 101, false, 100},
                          Case{100, -101, false, 100}, Case{0, 0, true, 0},
                          // 16777217 and 16777216 are one float: the single-precision test lets
                          // it pass and the balance stops at 0.
                          Case{16777216, 16777217, true, 0}}) {
        PlayerData_Currency cur(c.balance);
        std::vector<bool> results;
        lines_.clear();
        int redrawsBefore = assetRedraws;
        EXPECT_EQ(cur.Cost(c.cost, [&](bool r) { results.push_back(r); }), c.ok)
            << c.balance << " - " << c.cost;
        EXPECT_EQ(cur.value, c.after) << c.balance << " - " << c.cost;
        EXPECT_EQ(results, std::vector<bool>{c.ok});
        EXPECT_EQ(Logged("not enough currency"), !c.ok);
        EXPECT_EQ(assetRedraws - redrawsBefore, c.ok ? 1 : 0);
    }
    PlayerData_Currency cur(100);
    EXPECT_TRUE(cur.Cost(10));  // no callback
    EXPECT_EQ(cur.value, 90);
}

TEST_F(PlayerRecordsTest, CurrencyAddAndAffordability) {
    PlayerData_Currency cur(100);
    cur.Add(-30, false);
    EXPECT_EQ(cur.value, 130);
    EXPECT_EQ(assetRedraws, 0);
    cur.Add(5, true);
    EXPECT_EQ(cur.value, 135);
    EXPECT_EQ(assetRedraws, 1);
    EXPECT_TRUE(cur.IsCanCost(-135));
    EXPECT_FALSE(cur.IsCanCost(136));
    PlayerData_Currency big(16777216);
    EXPECT_TRUE(big.IsCanCost(16777217)) << "compared in single precision";
}

// Balances and stacks near the 64-bit (or 32-bit) limit stop there instead of wrapping negative.
TEST_F(PlayerRecordsTest, CurrencyAndStacksSaturateAtTheirLimits) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t balance, add, after;
    };
    for (const Case& c : {Case{kMax - 5, 100, kMax}, Case{kMax, kMax, kMax}, Case{kMax - 5, 5, kMax},
                          Case{10, kMin, kMax}, Case{0, -7, 7}}) {
        PlayerData_Currency cur(c.balance);
        cur.Add(c.add, false);
        EXPECT_EQ(cur.value, c.after) << c.balance << " + " << c.add;
    }
    PlayerData_Currency rich(kMax);
    EXPECT_TRUE(rich.Cost(kMin)) << "|INT64_MIN| is taken as INT64_MAX";
    EXPECT_EQ(rich.value, 0);

    PlayerData_Items items;
    items.AddItem(1, std::numeric_limits<int>::max() - 1);
    items.AddItem(1, 50);
    EXPECT_EQ(items.items[0].itemCount, std::numeric_limits<int>::max());
    PlayerData_Equip piece(5, 1, 0, 0, std::numeric_limits<int>::max());
    piece.AddEquipNum(3);
    EXPECT_EQ(piece.equipCount, std::numeric_limits<int>::max());
}

TEST_F(PlayerRecordsTest, HeroesAreUniqueAndLevelUp) {
    PlayerData_AllHero all;
    all.AddHero(3);
    all.AddHero(1);
    all.AddHero(3);
    ASSERT_EQ(all.GetMyHeroCount(), 2);
    EXPECT_EQ(all.heros[0].heroId, 3);
    EXPECT_EQ(all.heros[0].heroLv, 1);
    EXPECT_TRUE(all.heros[0].heroEquips->empty());
    EXPECT_EQ(all.GetHero(2), nullptr);
    EXPECT_EQ(all.AddHeroLv(2), nullptr);
    ASSERT_NE(all.AddHeroLv(1), nullptr);
    EXPECT_EQ(all.AddHeroLv(1)->heroLv, 3);
    EXPECT_EQ(all.GetHeroSumLv(), 4);
}

TEST_F(PlayerRecordsTest, MapsUnlockOnceAndTrackLayers) {
    PlayerData_AllMapLevel all;
    PlayerData_MapLevel& m = all.AddMap(2);
    m.mapLevelLayer = 7;
    EXPECT_EQ(all.AddMap(2).mapLevelLayer, 7) << "AddMap returns the existing entry";
    all.UpdateMapSuccendLayer(5, 4);
    ASSERT_NE(all.GetMap(5), nullptr);
    EXPECT_EQ(all.GetMap(5)->mapLevelLayer, 4);
    all.ClearMapLayer(2);
    all.ClearMapLayer(9);
    EXPECT_EQ(all.GetMap(2)->mapLevelLayer, 1);
    EXPECT_EQ(all.GetMap(9), nullptr) << "clearing a locked map does not unlock it";
    all.GetMap(5)->succeedLevelCount = 1;
    EXPECT_EQ(all.GetSucceendMapCount(), 1);
}

TEST_F(PlayerRecordsTest, EquipmentStacksByIdStarAndStarExp) {
    PlayerData_Equips e;
    PlayerData_Equip& first = e.AddEquip(101, 0, 0);
    EXPECT_EQ(first.equipCount, 1);
    EXPECT_EQ(first.equipType, 1) << "type comes from the Equip record";
    e.AddEquip(101, 0, 0);
    e.AddEquip(101, 1, 0);
    e.AddEquip(101, 1, 5);
    ASSERT_EQ(e.equips.size(), 3u);
    EXPECT_EQ(e.equips[0].equipCount, 2);
    EXPECT_EQ(e.equips[1].equipCount, 1);
    EXPECT_EQ(e.equips[2].starExp, 5);

    // A stack made elsewhere (a run's loot) joins an equal stack or is appended with one more.
    e.AddEquip(PlayerData_Equip(101, 1, 1, 0, 0));
    EXPECT_EQ(e.equips[1].equipCount, 2);
    e.AddEquip(PlayerData_Equip(102, 4, 0, 0, 3));
    EXPECT_EQ(e.equips.back().equipCount, 4);

    EXPECT_TRUE(errors_.empty());
    e.AddEquip(555, 0, 0);
    EXPECT_TRUE(LoggedError("555")) << "an id missing from the Equip table is a data error";
    e.equips.pop_back();

    e.RemoveEquip(PlayerData_Equip(101, 1, 1, 0, 99));
    ASSERT_EQ(e.equips.size(), 3u);
    EXPECT_EQ(e.equips[1].starExp, 5);
    e.ClearAllEquips();
    EXPECT_TRUE(e.equips.empty());
}

TEST_F(PlayerRecordsTest, WearingTakesOnePieceAndKeepsTheEmptyStack) {
    PlayerData_Equips e;
    e.AddEquip(102, 2, 30);
    PlayerData_Equip worn = e.EquipWear(e.equips[0]);
    ASSERT_EQ(e.equips.size(), 1u);
    EXPECT_EQ(e.equips[0].equipCount, 0);
    EXPECT_EQ(worn, PlayerData_Equip(102, 4, 2, 30, 1));
}

TEST_F(PlayerRecordsTest, EquipmentConfigAndFrame) {
    GameSettings::Instance().SA_Equip = "atlas/SA_Equip";
    PlayerData_Equip piece(102, 4, 0, 0, 1);
    ASSERT_NE(piece.GetConfig(), nullptr);
    EXPECT_EQ(piece.GetConfig()->quality, 3);
    EXPECT_EQ(piece.GetEquipFrameSprite(), (ProfileSprite{"atlas/SA_Equip", "zhuangbeige-3"}));
    piece.equipID = 101;  // the cache follows the id
    EXPECT_EQ(piece.GetConfig()->equipId, 101);
    piece.equipID = 999;
    EXPECT_EQ(piece.GetConfig(), nullptr);
    EXPECT_EQ(piece.GetEquipFrameSprite(), std::nullopt);
    piece.AddEquipNum(3);
    piece.ReduceEquipNum(5);
    EXPECT_EQ(piece.equipCount, -1);
}

TEST_F(PlayerRecordsTest, GiftCodesAndAchievements) {
    PlayerData_Equips e;
    e.UseCDKey("VIP888");
    EXPECT_TRUE(e.IsUsedCDKey("VIP888"));
    EXPECT_FALSE(e.IsUsedCDKey("vip888")) << "codes compare case-sensitively";
    EXPECT_EQ(e.Achievement_GetLastTaskID(2), 0);
    EXPECT_EQ(e.Achievement_GetCompleteTaskCount(2), 0);
    e.Achievement_CacheCompleteTask(2, 205);
    e.Achievement_CacheCompleteTask(2, 203);
    e.Achievement_CacheCompleteTask(4, 401);
    EXPECT_EQ(e.Achievement_GetLastTaskID(2), 205);
    EXPECT_EQ(e.Achievement_GetCompleteTaskCount(2), 2);
    ASSERT_EQ(e.achievements.size(), 2u);
    EXPECT_EQ(e.achievements[0].getAwardTaskIDs, (std::vector<int>{205, 203}));
}

TEST_F(PlayerRecordsTest, ItemsStackByIdOrAppendRecords) {
    GameSettings::Instance().SA_Equip = "atlas/SA_Equip";
    PlayerData_Items items;
    items.AddItem(1, 3);
    items.AddItem(1, 2);
    items.AddItem(7, 1);
    ASSERT_EQ(items.items.size(), 2u);
    EXPECT_EQ(items.items[0].itemCount, 5);
    items.AddItem(PlayerData_Item{});
    EXPECT_EQ(items.items.size(), 3u);
    EXPECT_EQ(items.items[0].GetIconSprite(), (ProfileSprite{"atlas/SA_Equip", "qianghuashi"}));
    EXPECT_EQ(items.items[0].GetEquipFrameSprite(), (ProfileSprite{"atlas/SA_Equip", "zhuangbeige-1"}));
    EXPECT_EQ(items.items[1].GetIconSprite(), std::nullopt) << "item 7 has no record";
    items.ClearAll();
    EXPECT_TRUE(items.items.empty());
}

}  // namespace
}  // namespace lc::test
