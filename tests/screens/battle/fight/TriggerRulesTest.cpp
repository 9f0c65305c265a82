#include <algorithm>

#include "FightTestWorld.h"
#include "battle/combat/actors/FightEvents.h"

namespace lc::test {
namespace {

class TriggerRulesTest : public FightTestWorld {
  protected:
    void Take(int id, std::vector<float> condition, int target, float interval, std::vector<float> effect) {
        Configs::Skill s = ConfigManager::Skills.At(2001);
        s.skillId = id;
        s.condition = condition;
        s.once = 0;
        s.prob = 1;
        s.target = target;
        s.interval = interval;
        s.effect = effect;
        s.status = std::vector<float>{};
        ConfigManager::Skills.Add(id, s);
        Msg::Battle_OnSelectLevelSkill.Broadcast(
            std::shared_ptr<const Configs::Skill>(ConfigManager::Skills.Share(id)));
    }
};

struct Protection {
    RoleStatusType status;
    bool takesHits;
    bool takesSkillDamage;
    const char* word;
};

class HeroProtectionTest : public TriggerRulesTest, public ::testing::WithParamInterface<Protection> {};

TEST_P(HeroProtectionTest, StatusesGuardAgainstHitsAndSkillDamage) {
    const Protection p = GetParam();
    StartRun(kPlainHero);
    heroNumbers().dodge = 0;
    std::vector<std::string> words;
    Messenger::AddListener<engine::Vec2, std::string, int>(
        MsgKey::ShowStringText, this, "w", [&](engine::Vec2, std::string t, int) { words.push_back(t); });
    auto enemy = MakeMonster(1e6, 40, 1);
    Fight(enemy);
    hero().AddStatus({static_cast<float>(p.status), 100.0f}, 1.0f);
    double hp = heroNumbers().HP;
    hero().BeHurt(*enemy);
    EXPECT_EQ(heroNumbers().HP < hp, p.takesHits);
    hp = heroNumbers().HP;
    hero().BeHurtSkillDamage(enemy.get(), 25, false, 901);
    EXPECT_EQ(heroNumbers().HP < hp, p.takesSkillDamage);
    Messenger::RemoveListener<engine::Vec2, std::string, int>(MsgKey::ShowStringText, this, "w");
    EXPECT_NE(std::find(words.begin(), words.end(), p.word), words.end());
}

INSTANTIATE_TEST_SUITE_P(Statuses, HeroProtectionTest,
                         ::testing::Values(Protection{RoleStatusType::Invincibility, false, false, "无敌"},
                                           Protection{RoleStatusType::NoHurt, false, true, "免伤"},
                                           Protection{RoleStatusType::SkillImmune, true, false, "技能免疫"}));

TEST_F(TriggerRulesTest, ARepeatingOwnGainAddsUpUntilTheFightEnds) {
    StartRun(kPlainHero);
    Take(2990, {101, 0, 0}, 0, 2.0f, {2, 1, 5});  // +5 atk every 2 s
    auto enemy = MakeMonster(1e9, 0, 1);
    Fight(enemy);
    StepSeconds(2.05);
    EXPECT_DOUBLE_EQ(pk->heroBattleData->battleGetRoleData.atk, 5.0);
    StepSeconds(2.0);
    EXPECT_DOUBLE_EQ(pk->heroBattleData->battleGetRoleData.atk, 10.0);
    enemy->lastEnemyData.HP = 0;
    enemy->isDie = true;
    Step(1);
    EXPECT_DOUBLE_EQ(pk->heroBattleData->battleGetRoleData.atk, 0.0);
    StepSeconds(2.5);  // its timer ended with the fight
    EXPECT_DOUBLE_EQ(pk->heroBattleData->battleGetRoleData.atk, 0.0);
}

TEST_F(TriggerRulesTest, AOneShotAttackSkillWaitsItsDelay) {
    StartRun(kPlainHero);
    Take(2991, {101, 0, 0}, 1, 0.0f, {0, 1, 7});  // at once (0.02 s)
    Take(2992, {101, 0, 3}, 1, 0.0f, {0, 1, 9});  // after 3 s
    auto enemy = MakeMonster(1e9, 0, 1);
    Fight(enemy);
    auto& hits = RecordHits(*enemy);
    auto count = [&](int id) {
        return std::count_if(hits.begin(), hits.end(),
                             [id](const BeHurtInfo& i) { return i.attackType == id; });
    };
    StepSeconds(0.3);  // 0.02 s plus the 0.2 s flight
    EXPECT_EQ(count(2991), 1);
    EXPECT_EQ(count(2992), 0);
    StepSeconds(3.0);
    EXPECT_EQ(count(2991), 1);
    EXPECT_EQ(count(2992), 1);
}

TEST_F(TriggerRulesTest, InbornSkillsNeverFireThroughTheGenericHandlers) {
    // Hero 2's 1012 is an inborn on-hit attack skill: only the hand-made counter-strike uses it.
    StartRun(2, 1);
    auto enemy = MakeMonster(1e9, 10, 60);
    Fight(enemy);
    auto& hits = RecordHits(*enemy);
    int monsterHits = 0;
    pk->heroBattleData->actionBeHurtInfo = [inner = pk->heroBattleData->actionBeHurtInfo,
                                            &monsterHits](const BeHurtInfo& i) {
        ++monsterHits;
        inner(i);
    };
    StepSeconds(3.0);
    const auto counters =
        std::count_if(hits.begin(), hits.end(), [](const BeHurtInfo& i) { return i.attackType == 1012; });
    EXPECT_GE(monsterHits, 2);
    EXPECT_LE(counters, monsterHits);
    EXPECT_GE(counters, monsterHits - 1);
}

TEST_F(TriggerRulesTest, LandedHitsStunAtTheHeroStunChance) {
    StartRun(1);
    pk->heroBattleData->levelGetRoleData.hitStun = 100;  // capped by the attribute table at 60
    pk->heroBattleData->levelGetRoleData.hitStunTime = 800 - heroNumbers().hitStunTime;
    pk->heroBattleData->UpdateLevelRoleData();
    pk->heroBattleData->UpdateBattleRoleData(true);
    ASSERT_DOUBLE_EQ(heroNumbers().hitStun, 60.0);
    auto enemy = MakeMonster(1e9, 5, 120);
    Fight(enemy);
    int stuns = 0;
    auto show = enemy->enemyStatusDatas.onAddStatus;
    enemy->enemyStatusDatas.onAddStatus = [&stuns, show](const std::shared_ptr<RoleStatusData>& st) {
        // Hero 1's 1002 also stuns, for 1 s; a hit's stun lasts hitStunTime.
        if (st->statusType == RoleStatusType::Stuned && st->cdMax == 0.8f) ++stuns;
        show(st);
    };
    auto& hits = RecordHits(*enemy);
    auto landed = [&] {
        return std::count_if(hits.begin(), hits.end(), [](const BeHurtInfo& i) { return i.attackType == 0; });
    };
    ASSERT_TRUE(StepUntil([&] { return landed() >= 30; }, 60.0));
    EXPECT_GT(stuns, 30 * 0.3);
    EXPECT_LT(stuns, 30 * 0.9);
    EXPECT_TRUE(monster().GetStatusItem(RoleStatusType::Stuned));
}

TEST_F(TriggerRulesTest, TinyHealsChangeHpWithoutAFloatingNumber) {
    StartRun(kPlainHero);
    std::vector<std::pair<double, int>> numbers;
    Messenger::AddListener<engine::Vec2, double, int>(MsgKey::ShowNumberText, this, "n",
                                                      [&](engine::Vec2, double v, int style) {
                                                          numbers.push_back({v, style});
                                                      });
    heroNumbers().HP = 100;
    hero().AddHp(0.05, true);
    EXPECT_DOUBLE_EQ(heroNumbers().HP, 100.05);
    EXPECT_TRUE(numbers.empty());
    hero().AddHp(0.5, true);
    Messenger::RemoveListener<engine::Vec2, double, int>(MsgKey::ShowNumberText, this, "n");
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers.front(), (std::pair<double, int>{0.5, 2}));
}

}  // namespace
}  // namespace lc::test
