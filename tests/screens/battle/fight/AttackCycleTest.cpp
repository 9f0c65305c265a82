#include <cmath>

#include "FightTestWorld.h"

namespace lc::test {
namespace {

// Times (game seconds since the fight began) at which the hero's normal hits land.
class AttackCycleTest : public FightTestWorld, public ::testing::WithParamInterface<double> {
  protected:
    std::vector<double> HitTimes(double seconds) {
        engine::GameTime::SetTimeScale(GetParam());
        auto enemy = MakeMonster(1e9, 0, 60);
        Fight(enemy);
        const double start = engine::GameTime::Time();
        std::vector<BeHurtInfo>& hits = RecordHits(*enemy);
        std::vector<double> times;
        size_t seen = 0;
        const double realStart = engine::GameTime::UnscaledTime();
        StepUntil(
            [&] {
                for (; seen < hits.size(); ++seen) {
                    if (hits[seen].attackType == 0) times.push_back(engine::GameTime::Time() - start);
                }
                return false;
            },
            seconds);
        realSeconds = engine::GameTime::UnscaledTime() - realStart;
        return times;
    }
    double realSeconds = 0.0;
};

TEST_P(AttackCycleTest, HitsLandAFlightAfterEachLaunchAtAttackSpeed) {
    StartRun(1);
    const double interval = 60.0 / heroNumbers().atkSpeed;
    ASSERT_GT(interval, 0.3);
    const std::vector<double> times = HitTimes(6.0);
    // Nobody attacks for half a second; the first hit lands 0.2 s after the first launch.
    ASSERT_GE(times.size(), 4u);
    const double frame = 1.0 / 60.0 * GetParam();
    EXPECT_NEAR(times[0], 0.5 + 0.2, 2 * frame);
    for (size_t i = 1; i < times.size(); ++i) {
        EXPECT_NEAR(times[i] - times[i - 1], interval, 2 * frame) << "hit " << i;
    }
    EXPECT_EQ(times.size(), static_cast<size_t>(std::floor((6.0 - 0.7) / interval)) + 1);
    // The game speed only compresses real time.
    EXPECT_NEAR(realSeconds, 6.0 / GetParam(), 2.0 / 60.0);
}

INSTANTIATE_TEST_SUITE_P(TimeScale, AttackCycleTest, ::testing::Values(1.0, 4.0));

class FightStartTest : public FightTestWorld {};

TEST_F(FightStartTest, MonsterStartSkillsWaitATenthAndNobodyHitsForHalfASecond) {
    StartRun(kPlainHero);
    auto boss = MakeBoss(1, 1e6, 1, 60);
    run->currentMapLayer->mapLevelLayer = 5;
    Fight(boss);
    ASSERT_NE(BattleActorMonster::bossSkillDatas.dicSkillIdAndSkillDatas.size(), 0u);
    std::vector<BeHurtInfo>& hits = RecordHits(*boss);
    const double heroHp = heroNumbers().HP;
    StepSeconds(0.45);
    EXPECT_TRUE(hits.empty());
    EXPECT_DOUBLE_EQ(heroNumbers().HP, heroHp);
    EXPECT_EQ(sounds.front(), "zhanDouKaiShi");
    StepSeconds(0.4);
    EXPECT_FALSE(hits.empty());
}

TEST_F(FightStartTest, LaterFightsContinueTheAttackTimerWhereItStood) {
    StartRun(kPlainHero);
    auto first = MakeMonster(1, 0, 1);
    Fight(first);
    ASSERT_TRUE(StepUntil([&] { return first->isDie; }, 2.0));
    Step(1);
    EXPECT_FALSE(pk->enemyData);
    EXPECT_FALSE(monster().GetNode()->ActiveSelf());
    // The hero's timer was reset at its launch: it is not ready again right away.
    EXPECT_FALSE(pk->heroBattleData->attackTime().isCanAtk);
}

}  // namespace
}  // namespace lc::test
