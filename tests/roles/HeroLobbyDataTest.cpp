#include "roles/HeroLobbyData.h"

#include <gtest/gtest.h>

#include "RoleTestSupport.h"
#include "profile/PlayerData.h"

namespace lc {
namespace {

class HeroLobbyDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::FillAttributes();
        ConfigManager::Heros.Clear();
        ConfigManager::Equips.Clear();
        Configs::Hero h;
        h.heroId = 1;
        h.initAttributes = test::Attrs(100, 10);
        h.growthAttributes = std::vector<double>{20, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        ConfigManager::Heros.Add(1, h);
        Configs::Hero flat = h;
        flat.heroId = 2;
        flat.initAttributes = test::Attrs(1000, 100);
        flat.growthAttributes = std::vector<double>(13, 0.0);
        ConfigManager::Heros.Add(2, flat);
        // Four effects, each on its own attribute so the counted ones can be told apart.
        AddEquip(11, 2, {2, 1, 5}, {4, 1, 3}, {}, {});
        AddEquip(12, 3, {2, 1, 5}, {4, 1, 3}, {6, 1, 7}, {});
        AddEquip(13, 4, {2, 1, 5}, {4, 1, 3}, {6, 1, 7}, {7, 1, 9});
        AddEquip(20, 1, {2, 0, 0.1f}, {}, {}, {});
        AddEquip(21, 1, {2, 0, 0.2f}, {}, {}, {});
        AddEquip(22, 1, {2, 1, 20}, {}, {}, {});
        AddEquip(23, 1, {1, 0, 0.5f}, {}, {}, {});
        AddEquip(24, 0, {2, 1, 50}, {}, {}, {});
    }

    static void AddEquip(int id, int quality, std::vector<float> e1, std::vector<float> e2,
                         std::vector<float> e3, std::vector<float> e4) {
        Configs::Equip e;
        e.equipId = id;
        e.quality = quality;
        e.effect1 = std::move(e1);
        e.effect2 = std::move(e2);
        e.effect3 = std::move(e3);
        e.effect4 = std::move(e4);
        ConfigManager::Equips.Add(id, e);
    }

    static PlayerData_Equip Piece(int id, int star) {
        PlayerData_Equip p;
        p.equipID = id;
        p.starLv = star;
        p.equipCount = 1;
        return p;
    }

    static HeroLobbyData Wearing(int heroId, std::vector<PlayerData_Equip> pieces) {
        HeroLobbyData d;
        d.Set_heroEquips(std::make_shared<HeroLobbyData::EquipList>(std::move(pieces)));
        d.UpdateLastData(heroId, 1);
        return d;
    }
};

TEST_F(HeroLobbyDataTest, LevelVectorGrowsPerLevelAboveOne) {
    HeroLvData lv;
    ASSERT_TRUE(lv.UpdateLastData(1, 5));
    EXPECT_EQ(lv.lastHeroLvData.HPMax, 180);
    EXPECT_EQ(lv.lastHeroLvData.HP, 180);
    EXPECT_EQ(lv.lastHeroLvData.atk, 18);
    EXPECT_EQ(lv.lastHeroLvData.def, 4);
    ASSERT_TRUE(lv.UpdateLastData(1, 1));
    for (int id = 0; id < BaseRoleData::paramLength; ++id) {
        EXPECT_EQ(lv.lastHeroLvData.Item(id), lv.baseHeroData.Item(id)) << "id " << id;
    }
    EXPECT_EQ(lv.heroConfigData->heroId, 1);
    test::LogCapture log;
    EXPECT_FALSE(lv.UpdateLastData(99, 1));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Hero table lacks hero 99"));
}

TEST_F(HeroLobbyDataTest, QualityAndStarDecideWhichEffectsCount) {
    // Rows: quality 0..4; columns: star 0..3; value: how many effects count (always a prefix).
    const int expected[5][4] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {1, 2, 2, 2}, {1, 2, 3, 3}, {1, 2, 3, 4}};
    for (int q = 0; q <= 4; ++q) {
        for (int star = 0; star <= 3; ++star) {
            int counted = 0;
            for (int k = 0; k < 4; ++k) {
                const bool on = HeroLobbyData::IsEffectUnlocked(k, q, star);
                EXPECT_EQ(on, k < expected[q][star])
                    << "quality " << q << " star " << star << " effect " << k + 1;
                counted += on ? 1 : 0;
            }
            EXPECT_EQ(counted, expected[q][star]);
        }
    }
    EXPECT_TRUE(HeroLobbyData::IsEffectUnlocked(3, 7, 9));  // quality above 4 acts as 4
}

TEST_F(HeroLobbyDataTest, WornPiecesApplyTheirCountedEffects) {
    struct Case {
        int equip;
        int star;
        double atk, def, dodge, reduce;  // flat bonuses on the lobby vector of hero 2
    };
    const Case cases[] = {
        {11, 0, 5, 0, 0, 0}, {11, 1, 5, 3, 0, 0}, {12, 1, 5, 3, 0, 0}, {12, 2, 5, 3, 7, 0},
        {13, 2, 5, 3, 7, 0}, {13, 3, 5, 3, 7, 9}, {24, 3, 0, 0, 0, 0},  // quality 0 counts nothing
    };
    for (const Case& c : cases) {
        HeroLobbyData d = Wearing(2, {Piece(c.equip, c.star)});
        EXPECT_EQ(d.equipData.atk, c.atk) << "equip " << c.equip << " star " << c.star;
        EXPECT_EQ(d.equipData.def, c.def) << "equip " << c.equip << " star " << c.star;
        EXPECT_EQ(d.equipData.dodge, c.dodge) << "equip " << c.equip << " star " << c.star;
        EXPECT_EQ(d.equipData.reduceDamage, c.reduce) << "equip " << c.equip << " star " << c.star;
        EXPECT_EQ(d.lastData.atk, 100 + c.atk);
    }
}

TEST_F(HeroLobbyDataTest, RatesOfSeveralPiecesAddUp) {
    HeroLobbyData d = Wearing(2, {Piece(20, 0), Piece(21, 0), Piece(22, 0)});
    EXPECT_NEAR(d.equipRatioData.atk, 0.3, 1e-7);
    EXPECT_EQ(d.equipData.atk, 20);
    EXPECT_NEAR(d.lastData.atk, 156.0, 1e-5);  // (100 + 20) x 1.3
}

TEST_F(HeroLobbyDataTest, HpAlwaysFollowsHpMax) {
    HeroLobbyData d = Wearing(2, {Piece(23, 0)});
    EXPECT_EQ(d.lastData.HPMax, 1500);
    EXPECT_EQ(d.lastData.HP, 1500);
}

TEST_F(HeroLobbyDataTest, LevelVectorIsCachedButEquipmentIsRecomputed) {
    auto equips = std::make_shared<HeroLobbyData::EquipList>();
    HeroLobbyData d;
    d.Set_heroEquips(equips);
    d.UpdateLastData(1, 5);
    EXPECT_EQ(d.lastData.atk, 18);
    d.heroLvData->lastHeroLvData.atk = 50;  // a rebuild would bring back 18
    equips->push_back(Piece(22, 0));        // the shared list changes behind its back
    d.UpdateLastData(1, 5);
    EXPECT_EQ(d.lastData.atk, 70);
    d.UpdateLastData(1, 6);  // another level rebuilds
    EXPECT_EQ(d.lastData.atk, 40);
}

TEST_F(HeroLobbyDataTest, ProfileBuilderSharesTheHerosEquipmentList) {
    HeroLobbyData::InstallHeroLobbyBuilder();
    PlayerData_Hero hero;
    hero.heroId = 1;
    hero.heroLv = 5;
    hero.heroEquips->push_back(Piece(22, 0));
    auto d = HeroLobbyData::BuildForHero(hero);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->heroEquips, hero.heroEquips);
    EXPECT_EQ(d->lastData.atk, 38);
    PlayerData::allHero.heros.clear();
    PlayerData::runtime_heroLobbyDatas.clear();
    PlayerData::allHero.AddHero(2);
    auto cached = PlayerData::GetHeroLobbyData(2);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->lastData.atk, 100);
    EXPECT_EQ(PlayerData::GetHeroLobbyData(2), cached);
    PlayerData::allHero.heros.clear();
    PlayerData::runtime_heroLobbyDatas.clear();
}

}  // namespace
}  // namespace lc
