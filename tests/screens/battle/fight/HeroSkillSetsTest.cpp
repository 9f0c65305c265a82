#include <algorithm>
#include <string>
#include <vector>

#include "FightTestWorld.h"
#include "battle/combat/actors/BattleActorHero_2.h"
#include "battle/combat/actors/BattleActorHero_3.h"
#include "battle/combat/actors/BattleActorHero_4.h"
#include "engine/platform/Log.h"

namespace lc::test {
namespace {

class HeroSkillSetsTest : public FightTestWorld {
  protected:
    // Game time of each skill hit of that id on the enemy, from the start of the fight.
    std::vector<std::pair<double, double>> SkillHits(const std::vector<BeHurtInfo>& hits, size_t& seen,
                                                     int skillId, double start,
                                                     std::vector<std::pair<double, double>>& out) {
        for (; seen < hits.size(); ++seen) {
            if (hits[seen].attackType == skillId)
                out.push_back({engine::GameTime::Time() - start, hits[seen].lastDamage});
        }
        return out;
    }
};

struct TimedStrike {
    int heroId;
    int skillId;
    double period;
    double delay;
    double damage;
    RoleStatusType status;
};

class TimedStrikeTest : public HeroSkillSetsTest, public ::testing::WithParamInterface<TimedStrike> {};

TEST_P(TimedStrikeTest, StrikesEveryPeriodAndPutsItsStatusOnTheTarget) {
    const TimedStrike c = GetParam();
    StartRun(c.heroId);
    auto enemy = MakeMonster(1e9, 0, 1);
    Fight(enemy);
    const double start = engine::GameTime::Time();
    auto& hits = RecordHits(*enemy);
    size_t seen = 0;
    std::vector<std::pair<double, double>> strikes;
    bool statusAfterFirst = false;
    StepUntil(
        [&] {
            const size_t before = strikes.size();
            SkillHits(hits, seen, c.skillId, start, strikes);
            if (before == 0 && strikes.size() == 1)
                statusAfterFirst = enemy->enemyStatusDatas.HasStatus(c.status);
            return false;
        },
        2 * c.period + c.delay + 0.1);
    ASSERT_EQ(strikes.size(), 2u);
    const double frame = 1.0 / 60.0;
    EXPECT_NEAR(strikes[0].first, c.period + c.delay, 2 * frame);
    EXPECT_NEAR(strikes[1].first - strikes[0].first, c.period, 2 * frame);
    EXPECT_DOUBLE_EQ(strikes[0].second, c.damage);
    EXPECT_TRUE(statusAfterFirst);
}

INSTANTIATE_TEST_SUITE_P(Heroes1And5, TimedStrikeTest,
                         ::testing::Values(TimedStrike{1, 1002, 5.0, 0.2, 40.0, RoleStatusType::Stuned},
                                           TimedStrike{5, 1042, 6.0, 0.65, 60.0, RoleStatusType::Stuned}));

TEST_F(HeroSkillSetsTest, Hero2CounterStrikesEveryHitAimedAtItEvenWhenBlocked) {
    StartRun(2, 6);
    auto* h2 = dynamic_cast<BattleActorHero_2*>(&hero());
    ASSERT_TRUE(h2);
    ASSERT_TRUE(h2->battleHeroSkillData_1012 && h2->battleHeroSkillData_1012->skill_Lv == 1);
    int blocked = 0;
    Messenger::AddListener<engine::Vec2, std::string, int>(MsgKey::ShowStringText, this, "words",
                                                           [&](engine::Vec2, std::string text, int style) {
                                                               if (text == "无敌" && style == 3) ++blocked;
                                                           });
    auto enemy = MakeMonster(1e9, 500, 60);
    Fight(enemy);
    hero().AddStatus({1005.0f, 100.0f}, 1.0f);
    const double hp = heroNumbers().HP;
    auto& hits = RecordHits(*enemy);
    StepSeconds(6.0);
    Messenger::RemoveListener<engine::Vec2, std::string, int>(MsgKey::ShowStringText, this, "words");
    const auto counters =
        std::count_if(hits.begin(), hits.end(), [](const BeHurtInfo& i) { return i.attackType == 1012; });
    EXPECT_GE(blocked, 5);
    // Every blocked hit was answered, the last one possibly still in flight.
    EXPECT_GE(counters, blocked - 1);
    EXPECT_LE(counters, blocked);
    for (const auto& i : hits) {
        if (i.attackType == 1012) {
            EXPECT_DOUBLE_EQ(i.lastDamage, 12.0);
        }
    }
    EXPECT_DOUBLE_EQ(heroNumbers().HP, hp);
}

// A fight's skill lines are debug lines of the battle domain: silent unless asked for.
TEST_F(HeroSkillSetsTest, SkillLinesAreWrittenOnlyWithTheBattleDomainAtDebug) {
    struct LogGuard {
        std::vector<std::string> skillLines;
        LogGuard() {
            engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
                if (level == engine::LogLevel::Debug && line.rfind("skill hit [", 0) == 0)
                    skillLines.push_back(line);
            });
        }
        ~LogGuard() {
            engine::Log::SetSink(nullptr);
            engine::Log::ResetLevels();
        }
    } log;
    StartRun(2, 6);
    auto enemy = MakeMonster(1e9, 500, 60);
    Fight(enemy);
    hero().AddStatus({1005.0f, 100.0f}, 1.0f);  // every hit on the hero is blocked and answered
    StepSeconds(3.0);
    EXPECT_TRUE(log.skillLines.empty()) << log.skillLines.front();
    engine::Log::SetLevel(engine::LogDomain::Battle, engine::LogLevel::Debug);
    StepSeconds(3.0);
    ASSERT_FALSE(log.skillLines.empty());
    EXPECT_NE(log.skillLines.front().find("] damage: 12"), std::string::npos) << log.skillLines.front();
}

TEST_F(HeroSkillSetsTest, Hero2FinishingBlowOncePerFightAndRoarGainEndsWithTheFight) {
    StartRun(2, 6);
    auto enemy = MakeMonster(1000, 0, 1);
    enemy->lastEnemyData.HP = 250;  // below 30 % of HPMax
    Fight(enemy);
    auto& hits = RecordHits(*enemy);
    StepSeconds(2.3);
    EXPECT_NEAR(pk->heroBattleData->battleGetRoleDataRatio.def, 0.3, 1e-6);
    StepSeconds(3.0);
    EXPECT_EQ(
        std::count_if(hits.begin(), hits.end(), [](const BeHurtInfo& i) { return i.attackType == 1013; }), 1);
    auto blow =
        std::find_if(hits.begin(), hits.end(), [](const BeHurtInfo& i) { return i.attackType == 1013; });
    ASSERT_NE(blow, hits.end());
    EXPECT_DOUBLE_EQ(blow->lastDamage, 60.0);
    enemy->lastEnemyData.HP = 0;
    enemy->isDie = true;
    Step(1);
    EXPECT_DOUBLE_EQ(pk->heroBattleData->battleGetRoleDataRatio.def, 0.0);
    EXPECT_FALSE(dynamic_cast<BattleActorHero_2&>(hero()).timerAction_1011);
}

TEST_F(HeroSkillSetsTest, Hero3CuttingBlowOnABossTakesItsShareOfHpMaxToTwoDecimals) {
    StartRun(3, 3);
    auto* h3 = dynamic_cast<BattleActorHero_3*>(&hero());
    ASSERT_TRUE(h3 && h3->battleHeroSkillData_1023);
    ASSERT_EQ(h3->battleHeroSkillData_1023->skill_Lv, 1);
    h3->battleHeroSkillData_1023->skillEffectLastValue = 0.1f;
    auto boss = MakeBoss(1, 987.654, 0, 1);
    boss->lastEnemyData.HP = boss->cacheLastEnemyData.HP = 1e9;  // survives every blow
    Fight(boss);
    auto& hits = RecordHits(*boss);
    int normal = 0;
    auto blows = [&] {
        normal = static_cast<int>(
            std::count_if(hits.begin(), hits.end(), [](const BeHurtInfo& i) { return i.attackType == 0; }));
        return std::count_if(hits.begin(), hits.end(),
                             [](const BeHurtInfo& i) { return i.attackType == 1023; });
    };
    ASSERT_TRUE(StepUntil([&] { return blows() >= 3; }, 60.0));
    for (const auto& i : hits) {
        if (i.attackType == 1023) {
            EXPECT_DOUBLE_EQ(i.lastDamage, 98.77);
        }
        if (i.attackType == 1022) {
            EXPECT_DOUBLE_EQ(i.lastDamage, 15.0);
        }
    }
    // About one landed hit in five.
    EXPECT_GT(normal, 3 * 2);
    EXPECT_LT(normal, 3 * 15);
    EXPECT_GT(
        std::count_if(hits.begin(), hits.end(), [](const BeHurtInfo& i) { return i.attackType == 1022; }), 0);
}

TEST_F(HeroSkillSetsTest, Hero4ArmourBreakStacksWhileItLastsAndHasteEndsWithTheFight) {
    StartRun(4, 3);
    auto* h4 = dynamic_cast<BattleActorHero_4*>(&hero());
    ASSERT_TRUE(h4 && h4->battleHeroSkillData_1031 && h4->battleHeroSkillData_1031->skill_Lv == 1);
    pk->heroBattleData->levelGetRoleData.atkSpeed += 60;  // 150 a minute: a hit every 0.4 s
    pk->heroBattleData->UpdateLevelRoleData();
    pk->heroBattleData->UpdateBattleRoleData(true);
    auto enemy = MakeMonster(1e9, 0, 1);
    enemy->cacheLastEnemyData.def = 20;
    enemy->UpdateDatas();
    Fight(enemy);
    size_t most = 0;
    bool defMatches = true;
    StepUntil(
        [&] {
            const auto& d = enemy->debuffDatas.debuffs;
            most = std::max(most, d.size());
            for (const auto& x : d)
                defMatches &= x->type == AttrId::def && x->debuffValue == -2.0 && x->IsFlat();
            defMatches &= enemy->lastEnemyData.def == std::max(0.0, 20.0 - 2.0 * d.size());
            return false;
        },
        4.0);
    // 2 s of armour break per hit, a hit every 0.4 s: five at once.
    EXPECT_GE(most, 5u);
    EXPECT_LE(most, 6u);
    EXPECT_TRUE(defMatches);
    EXPECT_NEAR(pk->heroBattleData->battleGetRoleDataRatio.atkSpeed, 0.03, 1e-6);  // one haste tick by 3.5 s
    enemy->lastEnemyData.HP = 0;
    enemy->isDie = true;
    Step(1);
    EXPECT_DOUBLE_EQ(pk->heroBattleData->battleGetRoleDataRatio.atkSpeed, 0.0);
    EXPECT_FALSE(h4->timerAction_1033);
}

}  // namespace
}  // namespace lc::test
