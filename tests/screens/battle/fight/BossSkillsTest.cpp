#include <numeric>
#include <set>

#include "FightTestWorld.h"
#include "core/GameSettings.h"

namespace lc::test {
namespace {

class BossSkillsTest : public FightTestWorld {
  protected:
    void SetUp() override {
        FightTestWorld::SetUp();
        Configs::Boss b = ConfigManager::Bosss.At(1);
        b.bossId = 99;
        b.inbornSkills = std::vector<int>{901, 902};
        b.acquiredSkills = std::vector<int>{903, 904, 905, 906};
        b.acquiredSkillNum = 2;
        b.initSkillTotalLv = 3;
        b.skillTotalLvGrowth = 2;
        ConfigManager::Bosss.Add(99, b);
        StartRun(kPlainHero);
    }
    // Loads the boss on a layer and returns its book as skill id -> level.
    std::map<int, int> LoadOn(int bossId, int layer) {
        run->currentMapLayer->mapLevelLayer = layer;
        monster().SetData(MakeBoss(bossId, 1000, 0, 1, 5));
        std::map<int, int> levels;
        for (const auto& s : BattleActorMonster::bossSkillDatas.AllSkills())
            levels[s->skill_ID] = s->skill_Lv;
        return levels;
    }
    static int Sum(const std::map<int, int>& m) {
        return std::accumulate(m.begin(), m.end(), 0, [](int a, const auto& e) { return a + e.second; });
    }
    static bool Has(const std::map<int, int>& m, int id) { return m.count(id) > 0; }
};

TEST_F(BossSkillsTest, PointsOnTheBaseLayerAndThreePeriodsLater) {
    // Boss 1: two inborn skills, one of four acquired, 2 points plus 2 a period.
    auto base = LoadOn(1, 5);
    EXPECT_EQ(base, (std::map<int, int>{{901, 1}, {910, 1}}));
    auto later = LoadOn(1, 20);  // four periods: 2 + 2 x 3 = 8 points over three slots
    ASSERT_EQ(later.size(), 3u);
    EXPECT_TRUE(Has(later, 901) && Has(later, 910));
    EXPECT_EQ(Sum(later), 8);
    for (const auto& [id, lv] : later) {
        EXPECT_GE(lv, 1) << id;
        EXPECT_LE(lv, BattleSkillDatas::SkillMaxLv()) << id;
    }
    EXPECT_EQ(BattleActorMonster::monsterName, ConfigManager::Bosss.At(1).desc);
}

TEST_F(BossSkillsTest, FewerPointsThanSlotsGiveLevelOneSkills) {
    auto onBase = LoadOn(99, 5);  // 3 points: both inborn skills and one drawn acquired skill
    ASSERT_EQ(onBase.size(), 3u);
    EXPECT_TRUE(Has(onBase, 901) && Has(onBase, 902));
    EXPECT_EQ(Sum(onBase), 3);
    auto later = LoadOn(99, 15);  // 3 + 2 x 2 = 7 points over 4 slots
    ASSERT_EQ(later.size(), 4u);
    EXPECT_EQ(Sum(later), 7);
    for (const auto& [id, lv] : later) EXPECT_GE(lv, 1) << id;
}

TEST_F(BossSkillsTest, OnePointGivesOneRandomInbornSkill) {
    Configs::Boss b = ConfigManager::Bosss.At(99);
    b.bossId = 98;
    b.initSkillTotalLv = 1;
    ConfigManager::Bosss.Add(98, b);
    std::set<int> seen;
    for (int i = 0; i < 20; ++i) {
        auto book = LoadOn(98, 5);
        ASSERT_EQ(book.size(), 1u);
        EXPECT_EQ(book.begin()->second, 1);
        seen.insert(book.begin()->first);
    }
    EXPECT_EQ(seen, (std::set<int>{901, 902}));
}

TEST_F(BossSkillsTest, LevelsAreHandedOutUpToTheCap) {
    EXPECT_EQ(BattleActorMonster::HandOutLevels(20, 4, 3), (std::vector<int>{3, 3, 3, 3}));
    EXPECT_EQ(BattleActorMonster::HandOutLevels(12, 4, 3), (std::vector<int>{3, 3, 3, 3}));
    for (int i = 0; i < 20; ++i) {
        const auto levels = BattleActorMonster::HandOutLevels(9, 4, 3);
        EXPECT_EQ(std::accumulate(levels.begin(), levels.end(), 0), 9);
        for (int lv : levels) {
            EXPECT_GE(lv, 1);
            EXPECT_LE(lv, 3);
        }
    }
    EXPECT_TRUE(BattleActorMonster::HandOutLevels(3, 0, 3).empty());
}

TEST_F(BossSkillsTest, DeveloperListReplacesTheSkillsOnlyInDebug) {
    BattleActorMonster::testSkillIds = {905, 906, 903, 904, 902};
    GameSettings::Instance().Mode = RuntimeMode::Release;
    auto release = LoadOn(99, 15);
    EXPECT_TRUE(Has(release, 901));
    GameSettings::Instance().Mode = RuntimeMode::Debug;
    auto debug = LoadOn(99, 15);
    EXPECT_EQ(debug.size(), 4u);
    EXPECT_FALSE(Has(debug, 901));
    EXPECT_FALSE(Has(debug, 902));  // only the first four of the list
    GameSettings::Instance().Mode = RuntimeMode::Release;
}

TEST_F(BossSkillsTest, AnOrdinaryMonsterEmptiesTheBook) {
    LoadOn(99, 15);
    ASSERT_FALSE(BattleActorMonster::bossSkillDatas.AllSkills().empty());
    monster().SetData(MakeMonster(10, 0, 1, 1));
    EXPECT_TRUE(BattleActorMonster::bossSkillDatas.AllSkills().empty());
    EXPECT_EQ(BattleActorMonster::monsterName, "蜘蛛");
}

}  // namespace
}  // namespace lc::test
