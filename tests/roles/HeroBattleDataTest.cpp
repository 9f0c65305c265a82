#include "roles/HeroBattleData.h"

#include <gtest/gtest.h>

#include "RoleTestSupport.h"
#include "roles/LevelEnemyData.h"

namespace lc {
namespace {

class HeroBattleDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::FillAttributes();
        test::SetMode(RuntimeMode::Release);
        engine::RandomService::Instance().Seed(99);
        lobby = std::make_shared<HeroLobbyData>();
        lobby->lastData = BaseRoleData(std::span<const double>(test::Attrs(500, 100, 60)));
        lobby->lastData.revive = 2;
        hero = std::make_unique<HeroBattleData>(lobby);
        hero->UpdateLevelRoleData();
        hero->UpdateBattleRoleData(false);
    }
    void TearDown() override { GameSettings::ResetInstance(); }

    // A monster with the given attack and no crit, and the hero unable to dodge.
    LevelEnemyData& Monster(double atk, double crit = 0, double addDamage = 0) {
        enemy.lastEnemyData = BaseEnemyData(std::span<const double>(test::Attrs(100, atk, 60, 0, crit)));
        enemy.lastEnemyData.addDamage = addDamage;
        return enemy;
    }

    std::shared_ptr<HeroLobbyData> lobby;
    std::unique_ptr<HeroBattleData> hero;
    LevelEnemyData enemy;
};

TEST_F(HeroBattleDataTest, FreshRecordHasATimerAndEmptyLayers) {
    HeroBattleData fresh(lobby);
    ASSERT_TRUE(fresh.battleLastRoleData.attackTime.has_value());
    EXPECT_TRUE(fresh.battleLastRoleData.attackTime->isCanAtk);
    EXPECT_EQ(fresh.battleLastRoleData.atk, 0);
    EXPECT_TRUE(fresh.buffDatas.buffs.empty());
    EXPECT_FALSE(fresh.isDie);
}

TEST_F(HeroBattleDataTest, RunGainsThenFightGains) {
    hero->levelGetRoleData.atk = 20;
    hero->levelGetRoleDataRatio.atk = 0.1;
    hero->UpdateLevelRoleData();
    EXPECT_DOUBLE_EQ(hero->levelRoleData.atk, 132);
    EXPECT_EQ(hero->levelRoleData.HP, hero->levelRoleData.HPMax);
    hero->battleGetRoleDataRatio.atk = 0.5;
    hero->UpdateBattleRoleData(true);
    EXPECT_DOUBLE_EQ(hero->battleLastRoleData.atk, 198);
    // Skill-choice gains add to the flat sum and to the rate sum.
    hero->levelSkillGetRoleData.atk = 8;
    hero->levelSkillGetRoleDataRatio.atk = 0.5;
    hero->UpdateBattleRoleData(true);
    EXPECT_DOUBLE_EQ(hero->battleLastRoleData.atk, (132 + 8) * 2.0);
    EXPECT_FLOAT_EQ(hero->battleLastRoleData.attackTime->atkIntervalTime, 1.0f);
}

TEST_F(HeroBattleDataTest, DebuffRateAppliesToTheBuffedValue) {
    hero->buffDatas.Add(std::make_shared<BuffData>(BuffData{1, AttrId::atk, 0.0f, 0.5}));
    hero->debuffDatas.Add(std::make_shared<DebuffData>(DebuffData{2, AttrId::atk, 0.0f, -0.2}));
    hero->UpdateBattleRoleData(true);
    EXPECT_DOUBLE_EQ(hero->battleLastRoleData.atk, 120);  // 100 -> 150 -> 120
    EXPECT_DOUBLE_EQ(hero->buffDatasRateSumValue.atk, 0.5);
    EXPECT_DOUBLE_EQ(hero->debuffDataRateSumValue.atk, -0.2);
}

TEST_F(HeroBattleDataTest, FlatDebuffsSkipHpMaxButHitAttack) {
    hero->debuffDatas.Add(std::make_shared<DebuffData>(DebuffData{2, AttrId::HPMax, 1.0f, -50}));
    auto onAtk = hero->debuffDatas.Add(std::make_shared<DebuffData>(DebuffData{2, AttrId::atk, 1.0f, -50}));
    hero->UpdateBattleRoleData(true);
    EXPECT_EQ(hero->battleLastRoleData.HPMax, 500);
    EXPECT_EQ(hero->battleLastRoleData.atk, 50);
    hero->debuffDatas.Remove(onAtk.get());
    hero->UpdateBattleRoleData(true);
    EXPECT_EQ(hero->battleLastRoleData.atk, 100);
}

TEST_F(HeroBattleDataTest, JumpHpKeepsHpAndReviveOtherwiseRefills) {
    hero->battleLastRoleData.HP = 120;
    hero->battleLastRoleData.revive = 0;
    hero->UpdateBattleRoleData(true);
    EXPECT_EQ(hero->battleLastRoleData.HP, 120);
    EXPECT_EQ(hero->battleLastRoleData.revive, 0);
    hero->UpdateBattleRoleData(false);
    EXPECT_EQ(hero->battleLastRoleData.HP, 500);
    EXPECT_EQ(hero->battleLastRoleData.revive, 2);
    // A lowered HPMax brings a kept HP down with it.
    hero->battleLastRoleData.HP = 480;
    hero->battleGetRoleDataRatio.HPMax = -0.5;
    hero->UpdateBattleRoleData(true);
    EXPECT_EQ(hero->battleLastRoleData.HPMax, 250);
    EXPECT_EQ(hero->battleLastRoleData.HP, 250);
}

TEST_F(HeroBattleDataTest, DeveloperOffsetsCountOnlyInDebug) {
    hero->SetTestParam(AttrId::atk, 7);
    hero->SetTestParam(AttrId::atk, 3);
    hero->UpdateBattleRoleData(true);
    EXPECT_EQ(hero->battleLastRoleData.atk, 100);
    test::SetMode(RuntimeMode::Debug);
    hero->UpdateBattleRoleData(true);
    EXPECT_EQ(hero->battleLastRoleData.atk, 110);
}

TEST_F(HeroBattleDataTest, NormalHitDeathBelowOne) {
    struct Case {
        double hp;
        double atk;
        double hpAfter;
        bool dead;
    };
    // The final damage is never below 1, and HP is floored at 0.
    const Case cases[] = {
        {2.5, 1, 1.5, false}, {1.5, 1, 0.5, true}, {0.7, 0.5, 0, true}, {300, 40, 260, false}};
    for (const Case& c : cases) {
        test::LogCapture log;
        hero->battleLastRoleData.HP = c.hp;
        const BeHurtInfo info = hero->BeHurt(Monster(c.atk));
        EXPECT_EQ(log.Has(engine::LogLevel::Info, "the hero died"), c.dead) << "hp " << c.hp;
        EXPECT_FALSE(info.isDodge);
        EXPECT_EQ(info.attackType, 0);
        EXPECT_DOUBLE_EQ(hero->battleLastRoleData.HP, c.hpAfter) << "hp " << c.hp;
        EXPECT_EQ(hero->isDie, c.dead) << "hp " << c.hp;
    }
}

TEST_F(HeroBattleDataTest, NormalHitAppliesCritDefenceAndFlatChanges) {
    hero->levelGetRoleData.def = 100;
    hero->levelGetRoleData.reduceDamage = 5;
    hero->levelGetRoleData.reflect = 10;
    hero->UpdateLevelRoleData();
    hero->UpdateBattleRoleData(false);
    std::vector<BeHurtInfo> reported;
    hero->actionBeHurtInfo = [&](const BeHurtInfo& i) { reported.push_back(i); };
    const BeHurtInfo info = hero->BeHurt(Monster(40, 250, 3));  // crit 3.5x: 140 / 2 + 3 - 5 = 68
    EXPECT_TRUE(info.isCrit);
    EXPECT_DOUBLE_EQ(info.lastDamage, 68);
    EXPECT_DOUBLE_EQ(hero->battleLastRoleData.HP, 500 - 68);
    EXPECT_DOUBLE_EQ(info.reflectDamage, 10 * static_cast<double>(0.01f) * 68);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_DOUBLE_EQ(reported[0].lastDamage, 68);
}

TEST_F(HeroBattleDataTest, BlockingStatusesZeroTheHitButKeepTheRoll) {
    for (RoleStatusType s : {RoleStatusType::NoHurt, RoleStatusType::Invincibility}) {
        HeroBattleData h(lobby);
        h.levelGetRoleData.reflect = 50;
        h.UpdateLevelRoleData();
        h.UpdateBattleRoleData(false);
        h.roleStatusDatas.AddStatus(s, 5);
        const BeHurtInfo info = h.BeHurt(Monster(40, 250));
        EXPECT_TRUE(info.isCrit);
        EXPECT_EQ(info.lastDamage, 0);
        EXPECT_EQ(info.reflectDamage, 0);
        EXPECT_EQ(h.battleLastRoleData.HP, 500);
    }
}

TEST_F(HeroBattleDataTest, DodgedHitChangesNothing) {
    hero->levelGetRoleData.dodge = 1e30;  // the dodge threshold is 0: every draw dodges
    hero->UpdateLevelRoleData();
    hero->UpdateBattleRoleData(false);
    const BeHurtInfo info = hero->BeHurt(Monster(40, 250));
    EXPECT_TRUE(info.isDodge);
    EXPECT_FALSE(info.isCrit);
    EXPECT_EQ(info.lastDamage, 0);
    EXPECT_EQ(hero->battleLastRoleData.HP, 500);
}

TEST_F(HeroBattleDataTest, SkillDamageIsAbsoluteAndUnfloored) {
    hero->levelGetRoleData.def = 400;
    hero->UpdateLevelRoleData();
    hero->UpdateBattleRoleData(false);
    BeHurtInfo info = hero->BeHurtSkillDamage(&enemy, -30, true, 2105);
    EXPECT_EQ(info.attackType, 2105);
    EXPECT_EQ(info.lastDamage, 30);
    EXPECT_FALSE(info.isCrit);
    EXPECT_EQ(hero->battleLastRoleData.HP, 470);
    EXPECT_FALSE(hero->isDie);
    hero->BeHurtSkillDamage(nullptr, 480, false, -1);
    EXPECT_EQ(hero->battleLastRoleData.HP, -10);
    EXPECT_TRUE(hero->isDie);
    hero->ReviveRole();
    EXPECT_EQ(hero->battleLastRoleData.HP, 500);
    EXPECT_EQ(hero->battleLastRoleData.revive, 1);
    EXPECT_FALSE(hero->isDie);
    hero->AddRevive(2);
    EXPECT_EQ(hero->battleLastRoleData.revive, 3);
}

TEST_F(HeroBattleDataTest, UpdateAdvancesTimerAndStatuses) {
    hero->battleLastRoleData.attackTime->Reset();
    hero->roleStatusDatas.AddStatus(RoleStatusType::Stuned, 0.5f);
    hero->Update(0.6f);
    EXPECT_FALSE(hero->roleStatusDatas.HasStatus(RoleStatusType::Stuned));
    EXPECT_FALSE(hero->battleLastRoleData.attackTime->isCanAtk);
    hero->Update(0.4f);
    EXPECT_TRUE(hero->battleLastRoleData.attackTime->isCanAtk);
}

}  // namespace
}  // namespace lc
