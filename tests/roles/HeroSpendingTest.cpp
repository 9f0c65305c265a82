#include <gtest/gtest.h>

#include "RoleTestSupport.h"
#include "profile/PlayerData.h"
#include "roles/HeroEquipment.h"
#include "roles/HeroLobbyData.h"
#include "roles/HeroUpgrade.h"

namespace lc {
namespace {

// Hero 1 (quality 1, rate 1, cap 3), hero 2 (quality 3, rate 1.5, 50 diamonds), hero 3 with a
// quality missing from the table; levels 1 and 2 priced; equipment 101 (type 1), 102 (type 1,
// attack +20), 103 (type 2), 104 reserved for hero 2.
class HeroSpendingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::FillAttributes();
        ConfigManager::Heros.Clear();
        ConfigManager::HeroQualitys.Clear();
        ConfigManager::HeroLvs.Clear();
        ConfigManager::Equips.Clear();
        AddHero(1, 1, 0);
        AddHero(2, 3, 50);
        AddHero(3, 9, 0);
        AddQuality(1, 3, 1.0f);
        AddQuality(3, 50, 1.5f);
        AddLevel(1, 30, 25, 0);
        AddLevel(2, 47, 7, 3);
        AddEquip(101, 1, 0, 5);
        AddEquip(102, 1, 0, 20);
        AddEquip(103, 2, 0, 1);
        AddEquip(104, 1, 2, 1);
        PlayerData::allHero = {};
        PlayerData::allEquips = {};
        PlayerData::runtime_heroLobbyDatas.clear();
        HeroLobbyData::InstallHeroLobbyBuilder();
        PlayerData::allHero.AddHero(1);
        PlayerData::currentSelectedHeroID = 1;
        SetPurse(1000, 1000, 100);
    }
    void TearDown() override { PlayerData::runtime_heroLobbyDatas.clear(); }

    static void SetPurse(long long exp, long long coin, long long diamond) {
        PlayerData::exp.value = exp;
        PlayerData::coin.value = coin;
        PlayerData::diamond.value = diamond;
    }
    static void AddHero(int id, int quality, int price) {
        Configs::Hero h;
        h.heroId = id;
        h.quality = quality;
        h.unlockCostDiamond = price;
        h.initAttributes = test::Attrs(100, 10);
        h.growthAttributes = std::vector<double>(13, 0.0);
        ConfigManager::Heros.Add(id, h);
    }
    static void AddQuality(int q, int maxLv, float rate) {
        Configs::HeroQuality r;
        r.heroQualityLv = q;
        r.maxLv = maxLv;
        r.upgradeCostRate = rate;
        ConfigManager::HeroQualitys.Add(q, r);
    }
    static void AddLevel(int lv, int exp, int coin, int diamond) {
        ConfigManager::HeroLvs.Add(lv, Configs::HeroLv{lv, exp, coin, diamond});
    }
    static void AddEquip(int id, int type, int heroId, float atk) {
        Configs::Equip e;
        e.equipId = id;
        e.equipType = type;
        e.quality = 1;
        e.heroId = heroId;
        e.effect1 = std::vector<float>{2, 1, atk};
        ConfigManager::Equips.Add(id, e);
    }
    static PlayerData_Hero& Hero(int id) { return *PlayerData::allHero.GetHero(id); }
    static double Attack(int heroId) { return PlayerData::GetHeroLobbyData(heroId)->lastData.atk; }
};

TEST_F(HeroSpendingTest, NextLevelCostsAreScaledInSinglePrecisionAndTruncated) {
    using K = HeroNextLevel::Kind;
    struct Case {
        int hero, lv;
        K kind;
        HeroUpgradeCost cost;
    };
    const Case cases[] = {
        {1, 1, K::Priced, {30, 25, 0}},
        {2, 2, K::Priced, {70, 10, 4}},  // 47 x 1.5 = 70.5, 7 x 1.5 = 10.5, 3 x 1.5 = 4.5
        {1, 3, K::MaxLevel, {}},
        {2, 5, K::Unpriced, {}},  // no level-5 record
        {3, 1, K::Unpriced, {}},  // no quality record
        {99, 1, K::Unpriced, {}},
    };
    for (const Case& c : cases) {
        const HeroNextLevel next = HeroUpgrade::NextLevel(c.hero, c.lv);
        EXPECT_EQ(next.kind, c.kind) << "hero " << c.hero << " lv " << c.lv;
        if (c.kind == K::Priced) {
            EXPECT_EQ(next.cost, c.cost) << "hero " << c.hero << " lv " << c.lv;
        }
    }
}

TEST_F(HeroSpendingTest, UpgradeChargesTheScaledCostsRaisesTheLevelAndTheNumbers) {
    PlayerData::allHero.AddHero(2);
    Hero(2).heroLv = 2;
    ASSERT_EQ(HeroUpgrade::Upgrade(2), HeroUpgradeResult::Upgraded);
    EXPECT_EQ(Hero(2).heroLv, 3);
    EXPECT_EQ(PlayerData::exp.value, 930);
    EXPECT_EQ(PlayerData::coin.value, 990);
    EXPECT_EQ(PlayerData::diamond.value, 96);
    EXPECT_EQ(PlayerData::GetHeroLobbyData(2)->heroLvData->heroLv, 3);
}

TEST_F(HeroSpendingTest, UpgradeRefusalsChargeNothing) {
    struct Case {
        const char* why;
        int hero, lv;
        long long exp, coin;
        HeroUpgradeResult result;
    };
    const Case cases[] = {
        {"short of coins", 1, 1, 1000, 24, HeroUpgradeResult::NotAffordable},
        {"short of experience", 1, 1, 29, 1000, HeroUpgradeResult::NotAffordable},
        {"at the cap", 1, 3, 1000, 1000, HeroUpgradeResult::MaxLevel},
        {"level not priced", 2, 5, 1000, 1000, HeroUpgradeResult::Unpriced},
        {"not owned", 3, 1, 1000, 1000, HeroUpgradeResult::NotOwned},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.hero == 2) PlayerData::allHero.AddHero(2);
        if (PlayerData_Hero* h = PlayerData::allHero.GetHero(c.hero)) h->heroLv = c.lv;
        SetPurse(c.exp, c.coin, 100);
        EXPECT_EQ(HeroUpgrade::Upgrade(c.hero), c.result) << c.why;
        EXPECT_EQ(PlayerData::exp.value, c.exp) << c.why;
        EXPECT_EQ(PlayerData::coin.value, c.coin) << c.why;
        if (PlayerData_Hero* h = PlayerData::allHero.GetHero(c.hero)) {
            EXPECT_EQ(h->heroLv, c.lv) << c.why;
        }
    }
}

TEST_F(HeroSpendingTest, UnlockPaysDiamondsAndSelectsTheNewHeroOnce) {
    SetPurse(0, 0, 49);
    EXPECT_EQ(HeroUpgrade::Unlock(2), HeroUnlockResult::NotAffordable);
    EXPECT_EQ(PlayerData::allHero.GetHero(2), nullptr);
    SetPurse(0, 0, 60);
    EXPECT_EQ(HeroUpgrade::Unlock(2), HeroUnlockResult::Unlocked);
    EXPECT_EQ(Hero(2).heroLv, 1);
    EXPECT_EQ(PlayerData::currentSelectedHeroID, 2);
    EXPECT_EQ(PlayerData::diamond.value, 10);
    EXPECT_EQ(HeroUpgrade::Unlock(2), HeroUnlockResult::AlreadyOwned);
    EXPECT_EQ(HeroUpgrade::Unlock(77), HeroUnlockResult::UnknownHero);
    EXPECT_EQ(PlayerData::diamond.value, 10);
    EXPECT_TRUE(HeroUpgrade::Select(1));
    EXPECT_FALSE(HeroUpgrade::Select(1));
    EXPECT_FALSE(HeroUpgrade::Select(3));
    EXPECT_EQ(PlayerData::currentSelectedHeroID, 1);
}

TEST_F(HeroSpendingTest, WearTakeOffAndReplaceMovePiecesBetweenBagAndHero) {
    PlayerData::allEquips.AddEquip(101, 0, 0);
    PlayerData::allEquips.AddEquip(101, 0, 0);
    PlayerData::allEquips.AddEquip(102, 1, 40);
    const double bare = Attack(1);
    ASSERT_EQ(HeroEquipment::Wear(1, PlayerData::allEquips.equips[0]), WearResult::Worn);
    EXPECT_EQ(PlayerData::allEquips.equips[0].equipCount, 1);
    EXPECT_DOUBLE_EQ(Attack(1), bare + 5);
    // Same type again: the sword goes back to its stack, the new piece keeps its star and experience.
    ASSERT_EQ(HeroEquipment::Wear(1, PlayerData::allEquips.equips[1]), WearResult::Replaced);
    ASSERT_EQ(Hero(1).heroEquips->size(), 1u);
    const PlayerData_Equip worn = Hero(1).heroEquips->front();
    EXPECT_EQ(worn.equipID, 102);
    EXPECT_EQ(worn.starLv, 1);
    EXPECT_EQ(worn.starExp, 40);
    EXPECT_EQ(worn.equipCount, 1);
    EXPECT_EQ(PlayerData::allEquips.equips[0].equipCount, 2);
    EXPECT_EQ(PlayerData::allEquips.equips[1].equipCount, 0);  // the emptied stack stays listed
    EXPECT_DOUBLE_EQ(Attack(1), bare + 20);
    ASSERT_TRUE(HeroEquipment::Strip(1, worn));
    EXPECT_TRUE(Hero(1).heroEquips->empty());
    EXPECT_EQ(PlayerData::allEquips.equips[1].equipCount, 1);  // merged with its own stack
    EXPECT_EQ(PlayerData::allEquips.equips.size(), 2u);
    EXPECT_DOUBLE_EQ(Attack(1), bare);
    EXPECT_FALSE(HeroEquipment::Strip(1, worn));
}

TEST_F(HeroSpendingTest, WearRefusals) {
    PlayerData::allHero.AddHero(2);
    PlayerData::allEquips.AddEquip(104, 0, 0);
    PlayerData::allEquips.equips.push_back(PlayerData_Equip(555, 1, 0, 0, 1));  // not in the table
    PlayerData::allEquips.equips.push_back(PlayerData_Equip(103, 2, 0, 0, 0));  // empty stack
    EXPECT_EQ(HeroEquipment::Wear(1, PlayerData::allEquips.equips[0]), WearResult::OtherHerosEquip);
    EXPECT_EQ(HeroEquipment::Wear(1, PlayerData::allEquips.equips[1]), WearResult::UnknownEquip);
    EXPECT_EQ(HeroEquipment::Wear(1, PlayerData::allEquips.equips[2]), WearResult::NotInBag);
    EXPECT_EQ(HeroEquipment::Wear(3, PlayerData::allEquips.equips[0]), WearResult::NotOwned);
    EXPECT_TRUE(Hero(1).heroEquips->empty());
    EXPECT_EQ(PlayerData::allEquips.equips[0].equipCount, 1);
    EXPECT_EQ(HeroEquipment::Wear(2, PlayerData::allEquips.equips[0]), WearResult::Worn);
}

}  // namespace
}  // namespace lc
