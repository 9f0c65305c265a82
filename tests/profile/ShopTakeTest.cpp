#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <tuple>
#include <vector>

#include "ProfileTestEnv.h"
#include "engine/platform/RandomService.h"
#include "profile/PlayerData.h"
#include "profile/ShopTake.h"

namespace lc::test {
namespace {

Configs::Shop MakeShop(int id, int base, int dailyTimes, float prop, int maxTimes, std::vector<int> first,
                       std::vector<int> other) {
    Configs::Shop s;
    s.shopItemId = id;
    s.exp = id == 1 ? base : 0;
    s.gold = id == 2 ? base : 0;
    s.diamond = id == 3 ? base : 0;
    s.dailyTimes = dailyTimes;
    s.bonusProp = prop;
    s.bonusMaxTimes = maxTimes;
    s.firstBonusRate = first;
    s.otherBonusRate = other;
    return s;
}

class ShopTakeTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        EmptyPlayer();
    }
    void UseShops(const std::vector<Configs::Shop>& shops) {
        ConfigManager::Shops.Clear();
        for (const auto& s : shops) ConfigManager::Shops.Add(s.shopItemId, s);
        PlayerData::shops.ResetAllGetCount();
    }
    engine::RandomService random{7};
};

// bonusMaxTimes 3 and bonusProp 0.3: the first take and the take after two misses in a row are
// guaranteed; the percent shown before each take follows.
TEST_F(ShopTakeTest, GuaranteeAndShownChanceFollowTheCounters) {
    const Configs::Shop shop = MakeShop(1, 10, 9, 0.3f, 3, {2, 3}, {2, 3});
    const std::tuple<int, int, bool, int> cases[] = {
        // getCount, notGetBonusCount, guaranteed, percent shown
        {0, 0, true, 100}, {1, 0, false, 30}, {2, 1, false, 30}, {3, 2, true, 100}, {4, 5, true, 100},
    };
    for (auto [got, miss, guaranteed, percent] : cases) {
        PlayerData_Shop rec{1, got, miss};
        EXPECT_EQ(ShopTake::IsGuaranteed(shop, rec), guaranteed) << got << "/" << miss;
        EXPECT_EQ(ShopTake::BonusPercent(shop, rec), percent) << got << "/" << miss;
    }
    const Configs::Shop always = MakeShop(1, 10, 9, 0.3f, 1, {2, 3}, {2, 3});
    EXPECT_TRUE(ShopTake::IsGuaranteed(always, PlayerData_Shop{1, 3, 0}));
}

// With no chance of a multiplier, only the guaranteed takes get one: the day's first from
// firstBonusRate, then every take once the run of misses is long enough (the run is not reset).
TEST_F(ShopTakeTest, TakesPayBaseTimesMultiplierAndCountTheDay) {
    UseShops({MakeShop(2, 150, 6, 0.0f, 3, {5, 5}, {3, 3})});
    const int expected[][3] = {
        // multiplier, coins paid, notGetBonusCount after
        {5, 750, 0}, {1, 150, 1}, {1, 150, 2}, {3, 450, 2}, {3, 450, 2}, {3, 450, 2},
    };
    std::int64_t total = 0;
    for (const auto& e : expected) {
        const ShopTake::Outcome out = ShopTake::Take(2);
        ASSERT_EQ(out.refusal, ShopTake::Refusal::None);
        EXPECT_EQ(out.result.resultType, ShopResultType::gold);
        EXPECT_EQ(out.result.awardMultiplyingPower, e[0]);
        EXPECT_EQ(out.result.last_gold, e[1]);
        EXPECT_EQ(out.result.config_gold, 150);
        EXPECT_EQ(PlayerData::shops.Get(2)->notGetBonusCount, e[2]);
        total += e[1];
    }
    EXPECT_EQ(PlayerData::coin.value, total);
    EXPECT_EQ(PlayerData::shops.Get(2)->getCount, 6);
    // The seventh take of the day is refused and changes nothing.
    const ShopTake::Outcome refused = ShopTake::Take(2);
    EXPECT_EQ(refused.refusal, ShopTake::Refusal::DailyLimit);
    EXPECT_EQ(PlayerData::coin.value, total);
    EXPECT_EQ(PlayerData::shops.Get(2)->getCount, 6);
    EXPECT_EQ(ShopTake::Take(9).refusal, ShopTake::Refusal::UnknownItem);
    PlayerData::shops.shops.clear();
    EXPECT_EQ(ShopTake::Take(2).refusal, ShopTake::Refusal::NoRecord);
}

// Ten thousand seeded takes, five a day (the shipped shape: bonusProp 0.3, bonusMaxTimes 4,
// multipliers 2..3). Tolerances are four standard deviations of the counted frequencies.
TEST_F(ShopTakeTest, TenThousandTakesMatchTheChanceAndTheGuarantee) {
    const Configs::Shop shipped = MakeShop(1, 150, 5, 0.3f, 4, {2, 3}, {2, 3});
    UseShops({shipped});
    engine::RandomService::Instance().Seed(20261225);
    int drawnTakes = 0, drawnHits = 0, lateGuaranteed = 0, twos = 0, multiplied = 0;
    const int days = 2000;
    for (int day = 0; day < days; ++day) {
        PlayerData::shops.ResetAllGetCount();
        for (int take = 0; take < shipped.dailyTimes + 1; ++take) {
            PlayerData_Shop before = *PlayerData::shops.Get(1);
            const ShopTake::Outcome out = ShopTake::Take(1);
            if (take == shipped.dailyTimes) {
                ASSERT_EQ(out.refusal, ShopTake::Refusal::DailyLimit);
                continue;
            }
            ASSERT_EQ(out.refusal, ShopTake::Refusal::None);
            const int m = out.result.awardMultiplyingPower;
            ASSERT_TRUE(m == 1 || m == 2 || m == 3) << m;
            ASSERT_EQ(out.result.last_exp, 150 * m);
            if (ShopTake::IsGuaranteed(shipped, before)) {
                ASSERT_GE(m, 2) << "a guaranteed take always pays a multiplier";
                lateGuaranteed += before.getCount > 0 ? 1 : 0;
            } else {
                ++drawnTakes;
                drawnHits += m > 1 ? 1 : 0;
            }
            multiplied += m > 1 ? 1 : 0;
            twos += m == 2 ? 1 : 0;
        }
        ASSERT_EQ(PlayerData::shops.Get(1)->getCount, shipped.dailyTimes);
    }
    const double p = shipped.bonusProp;
    const double hitRate = static_cast<double>(drawnHits) / drawnTakes;
    EXPECT_NEAR(hitRate, p, 4 * std::sqrt(p * (1 - p) / drawnTakes)) << drawnHits << "/" << drawnTakes;
    // The fifth take is guaranteed after three misses in a row: 0.7^3 of the days.
    const double q = std::pow(1 - p, 3);
    EXPECT_NEAR(lateGuaranteed, days * q, 4 * std::sqrt(days * q * (1 - q)));
    EXPECT_NEAR(static_cast<double>(twos) / multiplied, 0.5, 4 * std::sqrt(0.25 / multiplied));
    EXPECT_EQ(PlayerData::exp.value % 150, 0);
}

// A base amount times the multiplier that leaves the range of a whole number stops at its limit.
TEST_F(ShopTakeTest, HugeAmountsStopAtTheLimitInsteadOfWrapping) {
    UseShops({MakeShop(3, 2000000000, 1, 0.0f, 3, {3, 3}, {3, 3})});
    PlayerData::diamond = PlayerData_Currency(5);
    const ShopTake::Outcome out = ShopTake::Take(3);
    EXPECT_EQ(out.result.last_diamond, INT_MAX);
    EXPECT_EQ(PlayerData::diamond.value, 5LL + INT_MAX);
}

TEST_F(ShopTakeTest, EquipmentDrawNeverGivesTwoHighPiecesAndNeverLoops) {
    AddEquip(401, 4, 1);
    AddEquip(402, 5, 2);
    struct Case {
        std::vector<int> pool;
        int multiplier;
        size_t expectedPieces;
    };
    const Case cases[] = {
        {{101, 102}, 3, 3},       // ordinary pieces fill any multiplier
        {{401, 402}, 3, 1},       // only high pieces: one, then the draw stops
        {{999, 998}, 2, 0},       // nothing in the equipment table: nothing, no endless loop
        {{999, 401, 101}, 3, 3},  // missing ids are skipped
        {{}, 2, 0},
    };
    for (const Case& c : cases) {
        Configs::Shop shop;
        shop.shopItemId = 4;
        shop.equipIds = c.pool;
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            random.Seed(seed);
            const std::vector<int> drawn = ShopTake::DrawEquips(shop, c.multiplier, random);
            ASSERT_EQ(drawn.size(), c.expectedPieces) << "pool of " << c.pool.size() << ", seed " << seed;
            int high = 0;
            for (int id : drawn) {
                ASSERT_TRUE(ConfigManager::Equips.Contains(id)) << id;
                high += ConfigManager::Equips.At(id).quality >= ShopTake::kHighQuality ? 1 : 0;
            }
            ASSERT_LE(high, 1) << "seed " << seed;
        }
    }
}

TEST_F(ShopTakeTest, EquipmentTakePutsTheDrawnPiecesInTheBag) {
    AddEquip(401, 4, 1);
    Configs::Shop shop = MakeShop(4, 0, 2, 0.2f, 3, {3, 3}, {1, 2});
    shop.equipIds = std::vector<int>{101, 401, 102};
    UseShops({shop});
    const ShopTake::Outcome out = ShopTake::Take(4);
    ASSERT_EQ(out.refusal, ShopTake::Refusal::None);
    EXPECT_EQ(out.result.resultType, ShopResultType::equips);
    EXPECT_EQ(out.result.awardMultiplyingPower, 3);
    ASSERT_EQ(out.result.listRandomEquipIds.size(), 3u);
    int pieces = 0;
    for (const PlayerData_Equip& stack : PlayerData::allEquips.equips) {
        EXPECT_EQ(stack.starLv, 0);
        EXPECT_EQ(stack.starExp, 0);
        pieces += stack.equipCount;
    }
    EXPECT_EQ(pieces, 3);
}

}  // namespace
}  // namespace lc::test
