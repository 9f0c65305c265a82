#include "roles/LevelEnemyData.h"

#include <gtest/gtest.h>

#include "RoleTestSupport.h"
#include "roles/HeroBattleData.h"
#include "roles/LevelBossData.h"

namespace lc {
namespace {

class LevelEnemyDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::FillAttributes();
        test::SetMode(RuntimeMode::Release);
        engine::RandomService::Instance().Seed(5);
        ConfigManager::Monsters.Clear();
        ConfigManager::Bosss.Clear();
        std::vector<double> growth(13, 0.0), bossGrowth(13, 0.0);
        growth[1] = 2;
        bossGrowth[1] = 5;
        growth[0] = 10;
        ConfigManager::Monsters.Add(
            1, test::MakeMonster(1, 1, 1, 1, test::Attrs(100, 10, 60), growth, bossGrowth));
        std::vector<double> bossHp(13, 0.0);
        bossHp[0] = 500;
        ConfigManager::Bosss.Add(7, test::MakeBoss(7, 1, test::Attrs(1000, 50, 30), bossHp));
        map = test::MakeMap(1, 1.5f, {5, 10, 30});
        hero = std::make_unique<HeroBattleData>(nullptr);
        hero->battleLastRoleData = BaseRoleData(std::span<const double>(test::Attrs(500, 20, 60)));
    }
    void TearDown() override { GameSettings::ResetInstance(); }

    std::shared_ptr<LevelEnemyData> Monster(int layer) {
        return LevelEnemyData::CreateNewMonsterData(1, layer, map);
    }

    Configs::Map map;
    std::unique_ptr<HeroBattleData> hero;
};

TEST_F(LevelEnemyDataTest, MonsterGrowsPerLayerAndPerBossPeriod) {
    auto m = Monster(12);  // bossCount = 12 / 5 = 2
    ASSERT_TRUE(m);
    EXPECT_DOUBLE_EQ(m->lastEnemyData.atk, 63);  // (10 + 2 x 11 + 5 x 2) x 1.5
    EXPECT_DOUBLE_EQ(m->lastEnemyData.HPMax, (100 + 10 * 11) * 1.5);
    EXPECT_EQ(m->lastEnemyData.HP, m->lastEnemyData.HPMax);
    EXPECT_EQ(m->cacheLastEnemyData.atk, m->lastEnemyData.atk);
    EXPECT_EQ(m->cacheLastEnemyData.HP, m->cacheLastEnemyData.HPMax);
    EXPECT_EQ(m->monsterConfig->monsterId, 1);
    EXPECT_EQ(m->baseEnemyData.atk, 10);
    EXPECT_EQ(m->layerGrowthEnemyData.atk, 2);
    EXPECT_EQ(m->bossNumGrowthAttributesED.atk, 5);
    auto first = Monster(1);
    EXPECT_DOUBLE_EQ(first->lastEnemyData.atk, 15);
    EXPECT_DOUBLE_EQ(first->lastEnemyData.HPMax, 150);
    EXPECT_DOUBLE_EQ(first->lastEnemyData.atkSpeed, 90);
    EXPECT_FALSE(LevelEnemyData::CreateNewMonsterData(404, 1, map));
}

TEST_F(LevelEnemyDataTest, LayerNumbersAreClampedButTheCacheIsNot) {
    test::FillAttributes({{2, {0, 20}}});
    auto m = Monster(12);
    EXPECT_EQ(m->lastEnemyData.atk, 20);
    EXPECT_DOUBLE_EQ(m->cacheLastEnemyData.atk, 63);
}

TEST_F(LevelEnemyDataTest, BossGrowsWithItsPeriodsPastTheBaseLayer) {
    auto record = ConfigManager::Bosss.Share(7);
    auto onBase = LevelBossData::CreateNewBossData(record, 5, 5, map);
    ASSERT_TRUE(onBase);
    EXPECT_DOUBLE_EQ(onBase->lastEnemyData.HPMax, 1000 * 1.5);
    EXPECT_EQ(onBase->lastEnemyData.HP, onBase->lastEnemyData.HPMax);
    auto later = LevelBossData::CreateNewBossData(record, 15, 5, map);
    EXPECT_DOUBLE_EQ(later->lastEnemyData.HPMax, 2000 * 1.5);
    EXPECT_DOUBLE_EQ(later->lastEnemyData.atk, 50 * 1.5);
    EXPECT_EQ(later->bossConfig, record);
    EXPECT_FALSE(later->monsterConfig);
    EXPECT_EQ(later->layerGrowthEnemyData.HPMax, 500);
    EXPECT_FALSE(LevelBossData::CreateNewBossData(nullptr, 5, 5, map));
    ConfigManager::Bosss.Clear();
    EXPECT_FALSE(LevelBossData::CreateNewBossData(record, 5, 5, map));
}

TEST_F(LevelEnemyDataTest, DeathThresholdIsTheSinglePrecisionTenth) {
    struct Case {
        double hp;
        double damage;
        bool dead;
    };
    // 2.1 - 2.0 leaves 0.10000000000000009: above the double 0.1, below 0.1f.
    const Case cases[] = {
        {1.05, 1, true}, {1.2, 1, false}, {2.1, 2.0, true}, {2.11, 2.0, false}, {1, 3, true}};
    for (const Case& c : cases) {
        auto m = Monster(1);
        m->lastEnemyData.HP = c.hp;
        m->BeHurtSkillDamage(hero.get(), -c.damage, true, 3001);
        EXPECT_EQ(m->isDie, c.dead) << "hp " << c.hp << " damage " << c.damage;
        EXPECT_DOUBLE_EQ(m->lastEnemyData.HP, c.hp - c.damage);  // not floored
    }
}

TEST_F(LevelEnemyDataTest, NormalHitFromTheHero) {
    auto m = Monster(1);
    m->lastEnemyData.def = 100;
    m->lastEnemyData.reduceDamage = 2;
    m->lastEnemyData.reflect = 20;
    hero->battleLastRoleData.crit = 250;
    hero->battleLastRoleData.addDamage = 4;
    std::vector<BeHurtInfo> reported;
    m->actionBeHurtInfo = [&](const BeHurtInfo& i) { reported.push_back(i); };
    const BeHurtInfo info = m->BeHurt(*hero);  // 20 x 3.5 / 2 + 4 - 2 = 37
    EXPECT_TRUE(info.isCrit);
    EXPECT_DOUBLE_EQ(info.lastDamage, 37);
    EXPECT_DOUBLE_EQ(m->lastEnemyData.HP, 150 - 37);
    EXPECT_DOUBLE_EQ(info.reflectDamage, 20 * static_cast<double>(0.01f) * 37);
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_FALSE(m->isDie);
    m->lastEnemyData.HP = 30;
    m->BeHurt(*hero);
    EXPECT_DOUBLE_EQ(m->lastEnemyData.HP, -7);  // may go below 0
    EXPECT_TRUE(m->isDie);
    m->lastEnemyData.revive = 1;
    m->ReviveRole();
    EXPECT_EQ(m->lastEnemyData.HP, 150);
    EXPECT_EQ(m->lastEnemyData.revive, 0);
    EXPECT_FALSE(m->isDie);
}

TEST_F(LevelEnemyDataTest, DodgedHitLeavesHpAlone) {
    auto m = Monster(1);
    m->lastEnemyData.dodge = 2e9;
    const BeHurtInfo info = m->BeHurt(*hero);
    EXPECT_TRUE(info.isDodge);
    EXPECT_EQ(info.lastDamage, 0);
    EXPECT_EQ(m->lastEnemyData.HP, 150);
}

TEST_F(LevelEnemyDataTest, RatesApplyToTheLayerValueNeverToEachOther) {
    auto m = Monster(1);  // layer atk 15
    m->debuffDatas.Add(std::make_shared<DebuffData>(DebuffData{1, AttrId::atk, 0.0f, -0.2}));
    m->buffDatas.Add(std::make_shared<BuffData>(BuffData{2, AttrId::atk, 0.0f, 0.5}));
    m->battleGetRoleData.atk = 1;
    m->battleGetRoleDataRatio.atk = 0.1;
    m->UpdateDatas();
    EXPECT_DOUBLE_EQ(m->lastEnemyData.atk, 15 * 1.4 + 1);
    ASSERT_TRUE(m->lastEnemyData.attackTime.has_value());
    EXPECT_FLOAT_EQ(m->lastEnemyData.attackTime->atkIntervalTime, 60.0f / 90.0f);
}

TEST_F(LevelEnemyDataTest, HpMaxDebuffLowersHpAndItsEndDoesNotRaiseIt) {
    auto m = Monster(1);  // HPMax 150
    auto d = m->debuffDatas.Add(std::make_shared<DebuffData>(DebuffData{1, AttrId::HPMax, 1.0f, -50}));
    m->UpdateDatas();
    EXPECT_EQ(m->lastEnemyData.HPMax, 100);
    EXPECT_EQ(m->lastEnemyData.HP, 100);
    m->debuffDatas.Remove(d.get());
    m->UpdateDatas();
    EXPECT_EQ(m->lastEnemyData.HPMax, 150);
    EXPECT_EQ(m->lastEnemyData.HP, 100);
}

TEST_F(LevelEnemyDataTest, DeveloperOffsetsOnlyInDebugAndNeverOnHpOrRevive) {
    auto m = Monster(1);
    m->SetTestParam(AttrId::atk, 5);
    m->SetTestParam(AttrId::revive, 3);
    m->UpdateDatas();
    EXPECT_EQ(m->lastEnemyData.atk, 15);
    test::SetMode(RuntimeMode::Debug);
    m->UpdateDatas();
    EXPECT_EQ(m->lastEnemyData.atk, 20);
    EXPECT_EQ(m->lastEnemyData.revive, 0);
}

TEST_F(LevelEnemyDataTest, UpdateCreatesTheTimerAndAdvancesStatuses) {
    auto m = Monster(1);
    EXPECT_FALSE(m->lastEnemyData.attackTime.has_value());
    m->enemyStatusDatas.AddStatus(RoleStatusType::Stuned, 0.2f);
    m->Update(0.25f);
    ASSERT_TRUE(m->lastEnemyData.attackTime.has_value());
    EXPECT_TRUE(m->lastEnemyData.attackTime->isCanAtk);
    EXPECT_FLOAT_EQ(m->lastEnemyData.attackTime->atkIntervalTime, 60.0f / 90.0f);
    EXPECT_FALSE(m->enemyStatusDatas.HasStatus(RoleStatusType::Stuned));
    m->AddRevive(2);
    EXPECT_EQ(m->lastEnemyData.revive, 2);
}

}  // namespace
}  // namespace lc
