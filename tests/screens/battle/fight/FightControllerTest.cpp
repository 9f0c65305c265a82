#include <algorithm>

#include "FightTestWorld.h"
#include "battle/combat/actors/FightEvents.h"
#include "battle/map/CombineAward_Rrandom.h"

namespace lc::test {
namespace {

class FightControllerTest : public FightTestWorld {
  protected:
    // Gives the hero exactly this HPMax through the run layer.
    void SetHpMax(double hpMax, double hp) {
        auto& d = *pk->heroBattleData;
        d.levelGetRoleData.HPMax += hpMax - heroNumbers().HPMax;
        d.UpdateLevelRoleData();
        d.UpdateBattleRoleData(true);
        heroNumbers().HP = hp;
    }
    void UseMap(const std::function<void(Configs::Map&)>& change) {
        auto map = std::make_shared<Configs::Map>(*run->mapConfig);
        change(*map);
        run->Set_mapConfig(map);
    }
    static std::shared_ptr<Configs::Skill> AddSkill(int id, std::vector<float> condition, int once,
                                                    int target, std::vector<float> effect) {
        Configs::Skill s = ConfigManager::Skills.At(2001);
        s.skillId = id;
        s.skillName = "测试" + std::to_string(id);
        s.condition = condition;
        s.once = once;
        s.prob = 1;
        s.target = target;
        s.effect = effect;
        s.status = std::vector<float>{};
        ConfigManager::Skills.Add(id, s);
        return std::make_shared<Configs::Skill>(s);
    }
};

TEST_F(FightControllerTest, BossKillHealsItsShareOfHpMaxToTwoDecimals) {
    StartRun(1);  // a hero with a picture: its hits fly as tweens, after the frame's fight step
    UseMap([](Configs::Map& m) { m.killBossAddHpProp = std::vector<float>{0.25f, 0.5f, 1.0f}; });
    SetHpMax(333, 100);
    auto boss = MakeBoss(1, 1, 0, 1);
    Fight(boss);
    ASSERT_TRUE(StepUntil([&] { return boss->isDie; }, 3.0));
    const double hp = heroNumbers().HP;
    Step(1);
    EXPECT_FALSE(pk->enemyData);
    EXPECT_DOUBLE_EQ(heroNumbers().HP, hp + 83.25);
    EXPECT_FALSE(monster().GetNode()->ActiveSelf());
}

TEST_F(FightControllerTest, LayerEndHealsByTheMapShare) {
    StartRun(kPlainHero);
    SetHpMax(400, 100);
    Msg::Battle_EndLayerAward.Broadcast();
    EXPECT_DOUBLE_EQ(heroNumbers().HP, 100 + 400 * static_cast<double>(run->mapConfig->layerAddHpProp));
}

TEST_F(FightControllerTest, LayerAwardsGoToTheRunLayers) {
    StartRun(kPlainHero);
    const double atk = heroNumbers().atk;
    auto rate =
        std::make_shared<BattleLayerAwardData>(BattleLayerAwardData{AttrId::atk, true, 10.0f, "", ""});
    Msg::Battle_OnSelectLayerAward.Broadcast(rate);
    EXPECT_DOUBLE_EQ(pk->heroBattleData->levelGetRoleDataRatio.atk, 0.1);
    EXPECT_NEAR(heroNumbers().atk, atk * 1.1, 1e-9);
    Msg::Battle_OnSelectLayerAward.Broadcast(
        std::make_shared<BattleLayerAwardData>(BattleLayerAwardData{AttrId::revive, false, 1, "", ""}));
    EXPECT_DOUBLE_EQ(heroNumbers().revive, 1.0);
    Msg::Battle_OnSelectLayerAward.Broadcast(
        std::make_shared<BattleLayerAwardData>(BattleLayerAwardData{AttrId::def, false, 7, "", ""}));
    EXPECT_DOUBLE_EQ(pk->heroBattleData->levelGetRoleData.def, 7.0);
}

TEST_F(FightControllerTest, CombineAwardsGiveResourcesOrNumbers) {
    StartRun(kPlainHero);
    auto award = [](int attr, int isAttrNum, float value) {
        auto c = std::make_shared<CombineAward_Rrandom>();
        auto rec = std::make_shared<Configs::CombineAward>();
        rec->combineId = 1;
        rec->addAttrType = attr;
        rec->isAttrNum = isAttrNum;
        c->combineAward_Config = rec;
        c->combineAward_LastValue = value;
        return c;
    };
    Msg::Battle_GetGridCombineAward.Broadcast(award(101, 1, 12.7f));
    EXPECT_FLOAT_EQ(run->coin, 12.0f);
    EXPECT_EQ(prompts.back(), "组合奖励：金币+12.70");
    EXPECT_EQ(run->myCombineAwards().size(), 1u);
    Msg::Battle_GetGridCombineAward.Broadcast(award(AttrId::atk, 0, 0.05f));
    EXPECT_EQ(prompts.back(), "组合奖励：攻击+5.00%");
    EXPECT_NEAR(pk->heroBattleData->levelGetRoleDataRatio.atk, 0.05, 1e-7);
    SetHpMax(200, 50);
    Msg::Battle_GetGridCombineAward.Broadcast(award(AttrId::HP, 0, 0.1f));
    EXPECT_NEAR(heroNumbers().HP, 70, 1e-4);
    Msg::Battle_GetGridCombineAward.Broadcast(award(AttrId::HP, 1, 30));  // announced, grants nothing
    EXPECT_NEAR(heroNumbers().HP, 70, 1e-4);
}

TEST_F(FightControllerTest, ChosenSkillsActThroughTheirTriggerOrRebuildTheSkillLayer) {
    StartRun(kPlainHero);
    const double atk = heroNumbers().atk;
    auto fireball = std::make_shared<Configs::Skill>(ConfigManager::Skills.At(2015));  // condition 101
    Msg::Battle_OnSelectLevelSkill.Broadcast(std::shared_ptr<const Configs::Skill>(fireball));
    ASSERT_TRUE(BattleActorHero::Book()->GetSkillsBysKillId(2015));
    EXPECT_EQ(BattleActorHero::Book()->GetSkillsBysKillId(2015)->skill_Lv, 1);
    EXPECT_DOUBLE_EQ(heroNumbers().atk, atk);
    auto strength = std::make_shared<Configs::Skill>(ConfigManager::Skills.At(2001));  // atk +8 %
    Msg::Battle_OnSelectLevelSkill.Broadcast(std::shared_ptr<const Configs::Skill>(strength));
    EXPECT_NEAR(pk->heroBattleData->levelSkillGetRoleDataRatio.atk, 0.08, 1e-6);
    Msg::Battle_OnSelectLevelSkill.Broadcast(std::shared_ptr<const Configs::Skill>(strength));  // level 2
    EXPECT_EQ(BattleActorHero::Book()->GetSkillsBysKillId(2001)->skill_Lv, 2);
    EXPECT_NEAR(pk->heroBattleData->levelSkillGetRoleDataRatio.atk, 0.1, 1e-6);
    EXPECT_NEAR(heroNumbers().atk, atk * 1.1, 1e-4);
    // The fireball flies every 4 s once a fight starts.
    auto enemy = MakeMonster(1e6, 0, 1);
    Fight(enemy);
    auto& hits = RecordHits(*enemy);
    auto fireballs = [&] {
        return std::count_if(hits.begin(), hits.end(),
                             [](const BeHurtInfo& i) { return i.attackType == 2015; });
    };
    StepSeconds(4.1);
    EXPECT_EQ(fireballs(), 0);
    StepSeconds(0.2);
    ASSERT_EQ(fireballs(), 1);
    auto first =
        std::find_if(hits.begin(), hits.end(), [](const BeHurtInfo& i) { return i.attackType == 2015; });
    EXPECT_DOUBLE_EQ(first->lastDamage, 25.0);
}

TEST_F(FightControllerTest, ASelfRetriggeringHealDoesNotLoop) {
    StartRun(kPlainHero);
    // Heals 5 whenever HP is above half, without limit: its own heal raises it again.
    auto heal = AddSkill(2999, {103, 0, 0.5f}, 0, 0, {0, 1, 5});
    Msg::Battle_OnSelectLevelSkill.Broadcast(std::shared_ptr<const Configs::Skill>(heal));
    const double hpMax = heroNumbers().HPMax;
    heroNumbers().HP = hpMax - 20;
    hero().AddHp(1, true);
    // One heal per outside change of HP, none from the heal itself.
    EXPECT_DOUBLE_EQ(heroNumbers().HP, hpMax - 14);
}

TEST_F(FightControllerTest, AOncePerFightLowHpHealHealsOnce) {
    StartRun(kPlainHero);
    auto heal = AddSkill(2998, {102, 0, 0.5f}, 1, 0, {0, 1, 10});
    Msg::Battle_OnSelectLevelSkill.Broadcast(std::shared_ptr<const Configs::Skill>(heal));
    Fight(MakeMonster(1e9, 0, 1));
    const double hpMax = heroNumbers().HPMax;
    heroNumbers().HP = hpMax * 0.2;
    hero().AddHp(1, true);
    EXPECT_DOUBLE_EQ(heroNumbers().HP, hpMax * 0.2 + 11);
    hero().AddHp(1, true);
    EXPECT_DOUBLE_EQ(heroNumbers().HP, hpMax * 0.2 + 12);
}

TEST_F(FightControllerTest, OnHitGainsStopWhileTheHeroIsInvincible) {
    StartRun(kPlainHero);
    heroNumbers().dodge = 0;
    auto rage = AddSkill(2997, {104, 1, 0}, 0, 0, {2, 1, 5});  // +5 atk on every hit received
    Msg::Battle_OnSelectLevelSkill.Broadcast(std::shared_ptr<const Configs::Skill>(rage));
    auto enemy = MakeMonster(1e9, 1, 60);
    Fight(enemy);
    StepSeconds(2.8);  // hits land at 0.7, 1.7 and 2.7 s
    EXPECT_DOUBLE_EQ(pk->heroBattleData->battleGetRoleData.atk, 15.0);
    hero().AddStatus({1005.0f, 100.0f}, 1.0f);
    StepSeconds(2.0);
    EXPECT_DOUBLE_EQ(pk->heroBattleData->battleGetRoleData.atk, 15.0);
    // The fight's gains end with it.
    enemy->lastEnemyData.HP = 0;
    enemy->isDie = true;
    Step(1);
    EXPECT_DOUBLE_EQ(pk->heroBattleData->battleGetRoleData.atk, 0.0);
}

TEST_F(FightControllerTest, HiddenControllerHearsNothingAndResetsTheGameSpeed) {
    StartRun(kPlainHero);
    engine::GameTime::SetTimeScale(3.0);
    pkNode->SetActive(false);
    EXPECT_DOUBLE_EQ(engine::GameTime::TimeScale(), 1.0);
    Fight(MakeMonster(10, 0, 1));
    EXPECT_FALSE(pk->enemyData);
    pkNode->SetActive(true);
    Fight(MakeMonster(10, 0, 1));
    EXPECT_TRUE(pk->enemyData);
}

TEST_F(FightControllerTest, AutomaticBattleAsksTheBoardForTargetsWhileOn) {
    StartRun(kPlainHero);
    int asked = 0;
    pk->actionSetCanAutoAttackTarget = [&] { ++asked; };
    run->isAutoBattle = true;
    Msg::Battle_StartAuto.Broadcast();
    StepSeconds(2.2);  // 0.1 s, a check, 1 s, the ask
    EXPECT_EQ(asked, 1);
    StepSeconds(4.0);
    EXPECT_GE(asked, 2);
    run->isAutoBattle = false;
    const int before = asked;
    StepSeconds(5.0);
    EXPECT_EQ(asked, before);  // an ask already waiting is not made
}

// A run that ends with automatic battle on (a map clear does not switch it off) leaves nothing
// waiting: the next run's first fight is the player's, whatever the loop was doing at the end.
TEST_F(FightControllerTest, AutomaticBattleEndsWithTheRun) {
    for (const double endAt : {0.5, 1.5, 2.5, 3.5}) {
        StartRun(kPlainHero);
        int asked = 0;
        pk->actionSetCanAutoAttackTarget = [&] { ++asked; };
        run->StartAutoBattleTime();
        StepSeconds(endAt);
        Msg::Battle_EndReturnMain.Broadcast();
        const int atEnd = asked;
        StartRun(kPlainHero);
        ASSERT_FALSE(run->isAutoBattle);
        StepSeconds(5.0);
        EXPECT_EQ(asked, atEnd) << "run ended " << endAt << " s after automatic battle started";
    }
}

}  // namespace
}  // namespace lc::test
