#include <gtest/gtest.h>

#include <vector>

#include "ProfileTestEnv.h"
#include "core/MsgKey.h"
#include "profile/MapProgress.h"
#include "profile/PlayerData.h"

namespace lc::test {
namespace {

using Refusal = MapProgress::UnlockRefusal;

// Maps of the base world: 1 free, 2 behind 1 for free, 3 for 50 diamonds, 4 free. Map 5 costs
// 40 behind map 1.
class MapProgressTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        AddMap(5, 40, 1);
        SetFirstClearAward({500, 800, 50, 101});
        PlayerData::allMapLevel = {};
        PlayerData::allMapLevel.AddMap(1);
        PlayerData::allEquips = {};
        PlayerData::currentSelectedMapID = 1;
        PlayerData::exp = PlayerData_Currency(0);
        PlayerData::coin = PlayerData_Currency(0);
    }
    // Map 1 with another first-clear award (a new record: records are shared read-only).
    static void SetFirstClearAward(std::vector<int> award) {
        Configs::Map m1 = ConfigManager::Maps.At(1);
        m1.firstFinishAward = std::move(award);
        ASSERT_TRUE(ConfigManager::Maps.Replace(1, m1));
    }
    static void Clear(int mapId) { PlayerData::allMapLevel.AddMap(mapId).succeedLevelCount = 1; }
};

// Diamonds are tested before the predecessor: both failing reads "not enough diamonds".
TEST_F(MapProgressTest, UnlockRefusalsComeInTheirOrder) {
    struct Case {
        int diamonds;
        bool preCleared;
        int mapId;
        Refusal expected;
    };
    const Case cases[] = {
        {0, false, 5, Refusal::NotEnoughDiamond},  {39, true, 5, Refusal::NotEnoughDiamond},
        {40, false, 5, Refusal::PreMapNotCleared}, {40, true, 5, Refusal::None},
        {999, true, 1, Refusal::AlreadyUnlocked},  {999, true, 77, Refusal::UnknownMap},
    };
    for (const Case& c : cases) {
        SetUp();
        PlayerData::diamond = PlayerData_Currency(c.diamonds);
        if (c.preCleared) Clear(1);
        EXPECT_EQ(MapProgress::CheckUnlock(c.mapId), c.expected) << c.diamonds << " " << c.preCleared;
        const size_t mapsBefore = PlayerData::allMapLevel.maps.size();
        EXPECT_EQ(MapProgress::Unlock(c.mapId), c.expected);
        if (c.expected == Refusal::None) {
            EXPECT_EQ(PlayerData::diamond.value, c.diamonds - 40);
            ASSERT_TRUE(MapProgress::IsUnlocked(c.mapId));
            EXPECT_EQ(PlayerData::allMapLevel.GetMap(c.mapId)->succeedLevelCount, 0);
            EXPECT_EQ(PlayerData::currentSelectedMapID, c.mapId);
        } else {
            EXPECT_EQ(PlayerData::diamond.value, c.diamonds);
            EXPECT_EQ(PlayerData::allMapLevel.maps.size(), mapsBefore);
            EXPECT_EQ(PlayerData::currentSelectedMapID, 1);
        }
    }
}

TEST_F(MapProgressTest, FirstClearAwardPaysOnceAfterTheFirstClear) {
    PlayerData_MapLevel& m1 = *PlayerData::allMapLevel.GetMap(1);
    int updates = 0;
    Msg::UpdateTopAssetUI.AddListener(this, "count", [&] { ++updates; });
    EXPECT_EQ(MapProgress::TakeFirstClearAward(m1), MapProgress::AwardRefusal::NotCleared);
    EXPECT_FALSE(MapProgress::AnyFirstClearAwardWaiting());
    m1.succeedLevelCount = 1;
    EXPECT_TRUE(MapProgress::IsFirstClearAwardWaiting(m1));
    EXPECT_TRUE(MapProgress::AnyFirstClearAwardWaiting());
    EXPECT_EQ(MapProgress::TakeFirstClearAward(m1), MapProgress::AwardRefusal::None);
    EXPECT_EQ(MapProgress::TakeFirstClearAward(m1), MapProgress::AwardRefusal::AlreadyTaken);
    Msg::UpdateTopAssetUI.RemoveListener(this, "count");
    EXPECT_EQ(PlayerData::exp.value, 500);
    EXPECT_EQ(PlayerData::coin.value, 800);
    ASSERT_EQ(PlayerData::allEquips.equips.size(), 1u);
    EXPECT_EQ(PlayerData::allEquips.equips[0], PlayerData_Equip(101, 1, 0, 0, 1));
    EXPECT_EQ(updates, 1) << "one asset-bar update for the whole award";
    EXPECT_FALSE(MapProgress::AnyFirstClearAwardWaiting());
    EXPECT_TRUE(Logged("first-clear award claimed"));
}

TEST_F(MapProgressTest, AwardWithAnEquipmentMissingFromTheTablePaysTheRestAndLogs) {
    SetFirstClearAward({1, 2, 3, 555});
    PlayerData_MapLevel& rec = *PlayerData::allMapLevel.GetMap(1);
    rec.succeedLevelCount = 2;
    EXPECT_EQ(MapProgress::TakeFirstClearAward(rec), MapProgress::AwardRefusal::None);
    EXPECT_EQ(PlayerData::coin.value, 2);
    EXPECT_TRUE(PlayerData::allEquips.equips.empty());
    EXPECT_TRUE(LoggedError("555"));
}

TEST_F(MapProgressTest, SelectAndTheNextUnlockableMap) {
    EXPECT_FALSE(MapProgress::Select(1)) << "already selected";
    EXPECT_FALSE(MapProgress::Select(2)) << "locked";
    // 2 and 5 wait for map 1; 3 is for sale without a predecessor, 4 is free but locked here.
    EXPECT_EQ(MapProgress::NextUnlockableMap(), 3);
    PlayerData::allMapLevel.AddMap(3);
    PlayerData::allMapLevel.AddMap(4);
    EXPECT_EQ(MapProgress::NextUnlockableMap(), 0);
    Clear(1);
    EXPECT_EQ(MapProgress::NextUnlockableMap(), 2);
    PlayerData::allMapLevel.AddMap(2);
    EXPECT_TRUE(MapProgress::Select(2));
    EXPECT_EQ(PlayerData::currentSelectedMapID, 2);
}

}  // namespace
}  // namespace lc::test
