/*
 * Checks how campsite building levels feed a hero's lobby numbers and how an upgrade is priced,
 * charged or refused. The fixture fills the process-wide config tables and PlayerData by hand; a
 * test then sets levels with SetLv or buys them through CampsiteUpgrade::Upgrade. Levels set
 * directly need InitRuntimeData before the lobby numbers are read, while Upgrade is expected to
 * refresh them itself.
 */
#include "roles/CampsiteUpgrade.h"

#include <gtest/gtest.h>

#include "RoleTestSupport.h"
#include "profile/PlayerData.h"
#include "roles/HeroBattleData.h"
#include "roles/HeroLobbyData.h"

namespace lc {
namespace {

// Hero 1 (atk 100, HP 1000 at every level); buildings: 1 forge (+10 atk, +25 atk; level 2 also
// costs experience), 2 dojo (+20 % atk), 3 tent (+50 % HP) with a single level.
class CampsiteUpgradeTest : public ::testing::Test {
  protected:
    // Tables and player data are static, so entries from an earlier test are cleared first. The
    // purse of 1000 each covers both forge levels, which cost 400 coins and 50 experience
    // together.
    void SetUp() override {
        test::FillAttributes();
        ConfigManager::Heros.Clear();
        ConfigManager::Equips.Clear();
        ConfigManager::Campsites.Clear();
        Configs::Hero h;
        h.heroId = 1;
        h.initAttributes = test::Attrs(1000, 100);
        h.growthAttributes = std::vector<double>(13, 0.0);
        ConfigManager::Heros.Add(1, h);
        Configs::Equip e;
        e.equipId = 7;
        e.quality = 1;
        // An effect reads as attribute, flat flag, amount: {2, 0, 0.1f} is +10 % attack, and {2,
        // 1, 20} below is +20 attack.
        e.effect1 = std::vector<float>{2, 0, 0.1f};
        ConfigManager::Equips.Add(7, e);
        e.equipId = 8;
        e.effect1 = std::vector<float>{2, 1, 20};
        ConfigManager::Equips.Add(8, e);
        AddBuilding(1, 2, 1, {{1, 10, 100, 0}, {2, 25, 300, 50}});
        AddBuilding(2, 2, 0, {{1, 0.2f, 200, 0}});
        AddBuilding(3, 1, 0, {{1, 0.5f, 10, 0}});
        PlayerData::allHero = {};
        PlayerData::campsite = {};
        PlayerData::runtime_heroLobbyDatas.clear();
        HeroLobbyData::InstallHeroLobbyBuilder();
        PlayerData::allHero.AddHero(1);
        SetPurse(1000, 1000);
    }
    void TearDown() override {
        PlayerData::campsite = {};
        PlayerData::allHero = {};
        PlayerData::runtime_heroLobbyDatas.clear();
        ConfigManager::Campsites.Clear();
    }

    // Each level entry holds level, bonus, coin price and experience price. isAttrNum decides how
    // the bonus counts: with 1 the forge's 10 is added to attack, with 0 the dojo's 0.2 joins the
    // rates.
    static void AddBuilding(int id, int attr, int isAttrNum, std::vector<Configs::CampsiteLv> levels) {
        Configs::Campsite c;
        c.buildingId = id;
        c.buildingName = "b" + std::to_string(id);
        c.attributeId = attr;
        c.isAttrNum = isAttrNum;
        c.levels = std::move(levels);
        ConfigManager::Campsites.Add(id, c);
    }
    static void SetPurse(long long exp, long long coin) {
        PlayerData::exp.value = exp;
        PlayerData::coin.value = coin;
    }
    static double LobbyAtk() { return PlayerData::GetHeroLobbyData(1)->lastData.atk; }
};

TEST_F(CampsiteUpgradeTest, CampTermsSitInTheLobbySumBesideTheEquipment) {
    PlayerData::allHero.GetHero(1)->heroEquips->push_back({});
    PlayerData_Equip& rate = PlayerData::allHero.GetHero(1)->heroEquips->back();
    rate.equipID = 7;
    rate.equipCount = 1;
    // Copied before the next push_back, since a growing vector may move its elements and leave the
    // rate reference dangling.
    PlayerData_Equip flat = rate;
    flat.equipID = 8;
    PlayerData::allHero.GetHero(1)->heroEquips->push_back(flat);
    PlayerData::campsite.SetLv(1, 1);
    PlayerData::campsite.SetLv(2, 1);
    PlayerData::InitRuntimeData();
    const HeroLobbyData& d = *PlayerData::GetHeroLobbyData(1);
    EXPECT_EQ(d.campsiteData.atk, 10);
    // The table holds 0.2f, which is not exactly 0.2 once widened to double, hence the tolerance.
    EXPECT_NEAR(d.campsiteRatioData.atk, 0.2, 1e-6);
    // 130 * 1.3 = 169; multiplying the two rates would give 130 * 1.1 * 1.2 = 171.6.
    EXPECT_NEAR(d.lastData.atk, (100 + 20 + 10) * (1 + 0.1 + 0.2), 1e-4);  // rates add, not multiply
    EXPECT_EQ(d.equipData.atk, 20);  // the camp stays out of the equipment's own terms
}

TEST_F(CampsiteUpgradeTest, RateOnHpMaxRaisesHpWithIt) {
    PlayerData::campsite.SetLv(3, 1);
    PlayerData::InitRuntimeData();
    EXPECT_EQ(PlayerData::GetHeroLobbyData(1)->lastData.HPMax, 1500);
    EXPECT_EQ(PlayerData::GetHeroLobbyData(1)->lastData.HP, 1500);
}

TEST_F(CampsiteUpgradeTest, UpgradeChargesRaisesAndRefreshesEveryHero) {
    PlayerData::InitRuntimeData();
    EXPECT_EQ(LobbyAtk(), 100);
    ASSERT_EQ(CampsiteUpgrade::Upgrade(1), CampsiteUpgradeResult::Upgraded);
    EXPECT_EQ(PlayerData::campsite.GetLv(1), 1);
    EXPECT_EQ(PlayerData::coin.value, 900);
    EXPECT_EQ(PlayerData::exp.value, 1000);
    EXPECT_EQ(LobbyAtk(), 110);  // the cached lobby numbers follow at once
    ASSERT_EQ(CampsiteUpgrade::Upgrade(1), CampsiteUpgradeResult::Upgraded);
    EXPECT_EQ(PlayerData::coin.value, 600);
    EXPECT_EQ(PlayerData::exp.value, 950);
    EXPECT_EQ(LobbyAtk(), 125);  // a level's bonus is the whole bonus, not a step
    // A run starts from those lobby numbers.
    HeroBattleData battle(PlayerData::GetHeroLobbyData(1));
    // The battle record is computed from the level record, so the level update has to come first.
    battle.UpdateLevelRoleData();
    battle.UpdateBattleRoleData(false);
    EXPECT_EQ(battle.battleLastRoleData.atk, 125);
}

// Each refusal sits at the edge of its rule: 199 coins against the dojo's 200, 49 experience
// against the 50 of forge level 2 (hence start level 1), the tent already at its only level, and
// an id without a row.
TEST_F(CampsiteUpgradeTest, RefusalsChargeNothing) {
    struct Case {
        const char* what;
        int building;
        long long exp, coin;
        int startLv;
        CampsiteUpgradeResult result;
    } cases[] = {
        {"coins short", 2, 1000, 199, 0, CampsiteUpgradeResult::NotAffordable},
        {"experience short", 1, 49, 1000, 1, CampsiteUpgradeResult::NotAffordable},
        {"at the cap", 3, 1000, 1000, 1, CampsiteUpgradeResult::MaxLevel},
        {"not in the table", 9, 1000, 1000, 0, CampsiteUpgradeResult::Unknown},
    };
    for (const Case& c : cases) {
        PlayerData::campsite = {};
        // A start level of 0 is left unset, so GetLv is also expected to answer 0 for a building
        // with no stored level.
        if (c.startLv) PlayerData::campsite.SetLv(c.building, c.startLv);
        SetPurse(c.exp, c.coin);
        EXPECT_EQ(CampsiteUpgrade::Upgrade(c.building), c.result) << c.what;
        EXPECT_EQ(PlayerData::campsite.GetLv(c.building), c.startLv) << c.what;
        EXPECT_EQ(PlayerData::exp.value, c.exp) << c.what;
        EXPECT_EQ(PlayerData::coin.value, c.coin) << c.what;
    }
}

TEST_F(CampsiteUpgradeTest, NextLevelTellsBonusesAndPrice) {
    CampsiteNextLevel n = CampsiteUpgrade::NextLevel(1);
    EXPECT_EQ(n.kind, CampsiteNextLevel::Kind::Priced);
    EXPECT_EQ(n.lv, 0);
    EXPECT_EQ(n.maxLv, 2);
    EXPECT_EQ(n.bonus, 0);
    EXPECT_EQ(n.nextBonus, 10);
    EXPECT_EQ(n.costCoin, 100);
    PlayerData::campsite.SetLv(1, 2);
    n = CampsiteUpgrade::NextLevel(1);
    EXPECT_EQ(n.kind, CampsiteNextLevel::Kind::MaxLevel);
    EXPECT_EQ(n.bonus, 25);
    // With no level left, nextBonus repeats the current bonus instead of dropping to 0.
    EXPECT_EQ(n.nextBonus, 25);
}

}  // namespace
}  // namespace lc
