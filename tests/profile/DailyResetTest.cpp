#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "ProfileTestEnv.h"
#include "core/TimeSpanHelp.h"
#include "profile/PlayerData_BattleAD.h"
#include "profile/PlayerData_Shops.h"
#include "profile/ProfileDay.h"

namespace lc::test {
namespace {

using namespace std::chrono_literals;

class DailyResetTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        SetShopTable({1, 2, 3});
        PlayerData_Shops::showPrompt = [this](std::string_view text) { prompts_.emplace_back(text); };
        // Noon local time, so a few hours either way stay on the same day.
        engine::Clock::Instance().SetFixed(LocalNoon());
    }
    void TearDown() override {
        PlayerData_Shops::showPrompt = nullptr;
        ProfileTest::TearDown();
    }

    static std::chrono::system_clock::time_point LocalNoon() {
        // 2026-12-23 12:00 on the local wall clock: timestamp of that wall time from the 08:00 base.
        return TimeSpanHelp::GetDateTimeMilliseconds((20810LL * 86400 + 4 * 3600) * 1000);
    }
    static void SetShopTable(const std::vector<int>& ids) {
        ConfigManager::Shops.Clear();
        for (int id : ids) {
            Configs::Shop s;
            s.shopItemId = id;
            ConfigManager::Shops.Add(id, s);
        }
    }
    static void Move(std::chrono::milliseconds d) { engine::Clock::Instance().Advance(d); }

    std::vector<std::string> prompts_;
};

TEST_F(DailyResetTest, TimestampsAndDays) {
    const std::int64_t now = ProfileDay::Now();
    EXPECT_EQ(now, TimeSpanHelp::NowMilliseconds());
    EXPECT_TRUE(ProfileDay::IsSameDay(now, now - 4 * 3600 * 1000));
    EXPECT_FALSE(ProfileDay::IsSameDay(now, now + 12 * 3600 * 1000));
    EXPECT_TRUE(ProfileDay::IsSameDay(-8 * 3600 * 1000, 16 * 3600 * 1000 - 1))
        << "1970-01-01 00:00 to 23:59:59.999";
    EXPECT_FALSE(ProfileDay::IsSameDay(-8 * 3600 * 1000, -8 * 3600 * 1000 - 1));
}

TEST_F(DailyResetTest, ShopStartsFreshThenKeepsTheDay) {
    PlayerData_Shops shops;
    shops.Init();
    ASSERT_EQ(shops.shops.size(), 3u);
    EXPECT_EQ(shops.lastGetTime, ProfileDay::Now());
    shops.Get(2)->getCount = 2;
    shops.Get(2)->notGetBonusCount = 1;

    Move(3h);
    shops.Init();
    EXPECT_EQ(shops.Get(2)->getCount, 2) << "same calendar day keeps the counts";
    EXPECT_EQ(shops.lastGetTime, ProfileDay::Now() - 3 * 3600 * 1000);

    SetShopTable({4, 2});
    Move(24h);
    shops.Init();
    ASSERT_EQ(shops.shops.size(), 2u) << "the new day follows the current table";
    EXPECT_EQ(shops.shops[0].shopItemId, 4);
    EXPECT_EQ(shops.Get(2)->getCount, 0);
    EXPECT_EQ(shops.Get(2)->notGetBonusCount, 0);
    EXPECT_EQ(shops.Get(1), nullptr);
    EXPECT_FALSE(shops.HasErrorTime());
    EXPECT_TRUE(prompts_.empty());
}

TEST_F(DailyResetTest, ShopRefusesAClockMovedBack) {
    PlayerData_Shops shops;
    shops.Init();
    shops.Get(1)->getCount = 3;
    const std::int64_t stamp = shops.lastGetTime;

    Move(-24h);
    shops.Init();
    EXPECT_TRUE(shops.HasErrorTime());
    EXPECT_EQ(shops.ErrorInfo(), "时间异常！");
    EXPECT_EQ(prompts_, std::vector<std::string>{"时间异常！"});
    EXPECT_EQ(shops.Get(1)->getCount, 3) << "yesterday's counters are kept";
    EXPECT_EQ(shops.lastGetTime, stamp);

    Move(24h);
    shops.Init();
    EXPECT_FALSE(shops.HasErrorTime()) << "the error lasts until the next Init";
    EXPECT_EQ(shops.Get(1)->getCount, 3);
}

TEST_F(DailyResetTest, BattleAdStartsWithNormalSpeedUnlocked) {
    PlayerData_BattleAD ad;
    ad.Init();
    EXPECT_EQ(ad.battleSpeed_AdCounts, (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(ad.battleAuto_AdCount, 0);
    EXPECT_EQ(ad.lastResetTime, ProfileDay::Now());
    ad.AddLookSpeedAd(2);
    ad.AddLookSpeedAd(0);
    ad.AddLookSpeedAd(4);
    ad.AddLookSpeedAd(-1);
    EXPECT_EQ(ad.battleSpeed_AdCounts, (std::vector<int>{1, 0, 1, 0}));
    ad.battleAuto_AdCount = 2;

    Move(2h);
    ad.Init();
    EXPECT_EQ(ad.battleSpeed_AdCounts, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(ad.battleAuto_AdCount, 2);

    Move(24h);
    ad.Init();
    EXPECT_EQ(ad.battleSpeed_AdCounts, (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(ad.battleAuto_AdCount, 0);
    EXPECT_EQ(ad.lastResetTime, ProfileDay::Now());
}

TEST_F(DailyResetTest, BattleAdResetsOnAClockMovedBack) {
    PlayerData_BattleAD ad;
    ad.Init();
    ad.AddLookSpeedAd(3);
    ad.battleAuto_AdCount = 1;

    Move(-24h);
    ad.Init();
    EXPECT_TRUE(ad.HasErrorTime());
    EXPECT_EQ(ad.ErrorInfo(), "时间异常！");
    EXPECT_EQ(ad.battleSpeed_AdCounts, (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(ad.battleAuto_AdCount, 0);
    EXPECT_EQ(ad.lastResetTime, ProfileDay::Now());
    EXPECT_TRUE(prompts_.empty()) << "the speed panel shows no prompt";

    // Back within the same day: reset again, and the day's stamp is the new time.
    ad.AddLookSpeedAd(1);
    Move(-1h);
    ad.Init();
    EXPECT_EQ(ad.battleSpeed_AdCounts, (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(ad.lastResetTime, ProfileDay::Now());
}

TEST_F(DailyResetTest, BattleAdGrowsAShortListWithoutTouchingItsFirstCount) {
    PlayerData_BattleAD ad;
    ad.lastResetTime = ProfileDay::Now();
    ad.battleSpeed_AdCounts = {0, 2};
    ad.Init();
    EXPECT_EQ(ad.battleSpeed_AdCounts, (std::vector<int>{0, 2, 0, 0})) << "same day: grown, not reset";
}

}  // namespace
}  // namespace lc::test
