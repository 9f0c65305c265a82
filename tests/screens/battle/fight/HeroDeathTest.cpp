#include "FightTestWorld.h"

namespace lc::test {
namespace {

class HeroDeathTest : public FightTestWorld {
  protected:
    void SetUp() override {
        FightTestWorld::SetUp();
        Messenger::AddListener(MsgKey::Battle_GameOver, this, "over", [this] {
            ++gameOvers;
            run->DecideAssetGetRate();  // what the battle screen's end sequence does
        });
        Messenger::AddListener<std::shared_ptr<LevelEnemyData>>(
            MsgKey::Battle_KillMonster, this, "kill",
            [this](std::shared_ptr<LevelEnemyData>) { events.push_back("kill"); });
    }
    void TearDown() override {
        Messenger::RemoveListener(MsgKey::Battle_GameOver, this, "over");
        Messenger::RemoveListener<std::shared_ptr<LevelEnemyData>>(MsgKey::Battle_KillMonster, this, "kill");
        FightTestWorld::TearDown();
    }
    bool HeroDead() { return hero().IsDead(); }
    int Revives() { return run->heroReviveCount; }
    int gameOvers = 0;
    std::vector<std::string> events;
};

TEST_F(HeroDeathTest, RevivesThenTheAdvertOfferThenTheEndAtThirtyPercent) {
    StartRun(kPlainHero);
    heroNumbers().revive = 2;
    auto killer = MakeMonster(1e9, 1e6, 120);
    Fight(killer);
    // Two deaths: two revives, no offer.
    ASSERT_TRUE(StepUntil([&] { return Revives() == 2; }, 10.0));
    EXPECT_TRUE(prompts.empty());
    EXPECT_DOUBLE_EQ(heroNumbers().revive, 0.0);
    EXPECT_DOUBLE_EQ(heroNumbers().HP, heroNumbers().HPMax);
    // Third death: the offer with all five advert revives left.
    ASSERT_TRUE(StepUntil([&] { return !prompts.empty(); }, 10.0));
    EXPECT_EQ(prompts.back(), "观看广告可以满血复活，\n是否复活？\n广告复活次数(5/5)");
    EXPECT_TRUE(pk->hasPromptAdRevive);
    // While the offer is open nothing moves (once a hit already in flight has landed) and it is
    // not opened again.
    StepSeconds(0.3);
    const double monsterHp = killer->lastEnemyData.HP;
    StepSeconds(1.0);
    EXPECT_EQ(prompts.size(), 1u);
    EXPECT_EQ(killer->lastEnemyData.HP, monsterHp);
    // Watching the advert revives the hero a second later.
    adOutcome = [](FightServices::AdCallbacks& c) { c.onReward(); };
    const int watched = PlayerData::lookAdCount;
    promptAnswer(true);
    EXPECT_EQ(adRewards, std::vector<std::string>{"广告复活"});
    EXPECT_EQ(PlayerData::lookAdCount, watched + 1);
    ASSERT_TRUE(StepUntil([&] { return Revives() == 3; }, 1.5));
    EXPECT_EQ(run->canPromptAdRevive, 4);
    EXPECT_FALSE(pk->hasPromptAdRevive);
    // Fourth death: refusing ends the run, settled at 0.3.
    ASSERT_TRUE(StepUntil([&] { return prompts.size() == 2; }, 10.0));
    EXPECT_EQ(prompts.back(), "观看广告可以满血复活，\n是否复活？\n广告复活次数(4/5)");
    promptAnswer(false);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_TRUE(pk->isEndGame);
    EXPECT_TRUE(run->isEnd);
    EXPECT_FLOAT_EQ(run->assetGetRate, 0.3f);
    StepSeconds(1.0);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(HeroDeathTest, NoAdvertReviveLeftEndsTheRunAtOnce) {
    StartRun(kPlainHero);
    run->canPromptAdRevive = 0;
    Fight(MakeMonster(1e9, 1e6, 120));
    ASSERT_TRUE(StepUntil([&] { return gameOvers == 1; }, 10.0));
    EXPECT_TRUE(prompts.empty());
    EXPECT_FLOAT_EQ(run->assetGetRate, 0.3f);
}

TEST_F(HeroDeathTest, AFailedAdvertEndsTheRunAfterItsMessage) {
    struct Case {
        bool loadFails;
        std::string text;
    };
    for (const Case& c : {Case{true, "加载广告失败：\nno fill"}, Case{false, "播放广告失败：\nbroken"}}) {
        SCOPED_TRACE(c.text);
        gameOvers = 0;
        prompts.clear();
        StartRun(kPlainHero);
        Fight(MakeMonster(1e9, 1e6, 120));
        ASSERT_TRUE(StepUntil([&] { return !prompts.empty(); }, 10.0));
        adOutcome = [&c](FightServices::AdCallbacks& cb) {
            if (c.loadFails)
                cb.onLoadFail("no fill");
            else
                cb.onPlayFail("broken");
        };
        promptAnswer(true);
        EXPECT_EQ(prompts.back(), c.text);
        EXPECT_EQ(gameOvers, 1);
        EXPECT_TRUE(run->isEnd);
    }
}

TEST_F(HeroDeathTest, HeroDeathIsSettledBeforeTheKillInTheSameFrame) {
    StartRun(kPlainHero);
    heroNumbers().revive = 1;
    auto enemy = MakeMonster(100, 0, 1);
    Fight(enemy);
    StepSeconds(0.6);
    sounds.clear();
    heroNumbers().HP = 0;
    pk->heroBattleData->isDie = true;
    enemy->lastEnemyData.HP = 0;
    enemy->isDie = true;
    Step(1);
    // The revive sound came before the kill's death sound.
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds.front(), "fuHuo");
    EXPECT_EQ(sounds.back(), "zhiZhuLeiSiWang");
    EXPECT_EQ(Revives(), 1);
    EXPECT_EQ(events, std::vector<std::string>{"kill"});
    EXPECT_FALSE(pk->enemyData);
    EXPECT_FALSE(HeroDead());
}

TEST_F(HeroDeathTest, AMonsterWithARevivesComesBackFull) {
    StartRun(kPlainHero);
    auto enemy = MakeMonster(50, 0, 1);
    enemy->lastEnemyData.revive = 1;
    Fight(enemy);
    ASSERT_TRUE(StepUntil([&] { return enemy->lastEnemyData.revive < 1; }, 5.0));
    EXPECT_FALSE(enemy->isDie);
    EXPECT_DOUBLE_EQ(enemy->lastEnemyData.HP, 50);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(pk->enemyData, enemy);
}

}  // namespace
}  // namespace lc::test
