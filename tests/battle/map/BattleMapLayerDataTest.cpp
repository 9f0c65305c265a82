#include "battle/map/BattleMapLayerData.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "MapTestWorld.h"

namespace lc {
namespace {

using test::MapTestWorld;

class LayerTest : public MapTestWorld {};

// One line per cell: "x,y:monsterId" for monsters, "boss:id@type/base/index" for the boss,
// "award x,y:[ids] rate value" for award cells.
std::string Describe(const BattleMapLayerData& layer) {
    std::ostringstream out;
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            const auto& c = layer.gridDatas[x][y];
            if (c->enemyData) out << x << ',' << y << ':' << c->enemyData->monsterConfig->monsterId << ' ';
            if (c->bossData) {
                out << "boss:" << c->bossData->bossConfig->bossId << '@' << layer.bossType << '/'
                    << c->bossData->bossBaseLayer << '/' << c->bossData->bossTypeIndex << ' ';
            }
            if (c->combineAwards && !c->combineAwards->empty()) {
                out << "award " << x << ',' << y << ":[";
                for (const auto& a : *c->combineAwards) out << a->combineId << ';';
                out << "] " << c->combineAward_Rrandom->combineAward_RandomRate << ' '
                    << c->combineAward_Rrandom->combineAward_LastValue << ' ';
            }
        }
    }
    out << "grids:";
    for (const auto& g : layer.combineAwardDataGrids)
        out << g.combineAwardGrid->indexX << ',' << g.combineAwardGrid->indexY << ';';
    return out.str();
}

// Golden layers: a change of a rule or of the order of draws shows up here.
TEST_F(LayerTest, GoldenLayerForSeed15Layer7) {
    engine::RandomService::Instance().Seed(15);
    BattleMapLayerData layer;
    layer.InitEnemyDatas(7);
    EXPECT_EQ(Describe(layer),
              "0,0:5 0,1:1 0,2:3 1,0:5 1,1:5 1,2:1 award 1,3:[4;] 1.11615 0.2232 2,0:5 2,1:1 2,2:5 "
              "award 2,3:[4;] 1.16224 0.2324 award 3,0:[4;8;3;] 1.00014 0.2 award 3,1:[4;] 1.13299 0.2266 "
              "grids:3,0;1,3;3,1;2,3;");
    // Row 0 holds monsters 5, 5, 5: shape 1, kind 2, colour 3, listed by k, only the first granted.
    const auto& row0 = layer.gridDatas[3][0];
    EXPECT_EQ(row0->combineAward_Rrandom->combineAward_Config->combineId, 4);
    EXPECT_FLOAT_EQ(row0->combineAward_Rrandom->combineAward_LastValue, 0.2f);
    const auto& first = layer.combineAwardDataGrids[0];
    ASSERT_EQ(first.enemyGrids.size(), 3u);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(first.enemyGrids[x], layer.gridDatas[x][0]->enemyData);
    // Layer 7: monster 5 has HP (105 + 10 x 6) and atk (15 + 6) at rate 1.
    EXPECT_EQ(layer.gridDatas[0][0]->enemyData->lastEnemyData.HPMax, 165);
    EXPECT_EQ(layer.gridDatas[0][0]->enemyData->lastEnemyData.atk, 21);
    EXPECT_EQ(layer.bossType, 0);
    EXPECT_FALSE(layer.bossGrid);
}

TEST_F(LayerTest, GoldenBossLayerForSeed) {
    engine::RandomService::Instance().Seed(20261223);
    BattleMapLayerData layer;
    layer.InitEnemyDatas(10);
    EXPECT_EQ(Describe(layer),
              "0,0:3 0,1:2 0,2:5 1,0:6 1,1:2 1,2:2 2,0:6 2,1:3 2,2:1 award 3,1:[2;5;] 1.13106 56 "
              "boss:21@2/10/1 grids:3,1;");
    ASSERT_TRUE(layer.bossGrid);
    EXPECT_EQ(layer.bossGrid, layer.gridDatas[3][3]);
    EXPECT_EQ(layer.bossGrid->bossData->lastEnemyData.HPMax, 3000);  // on its own base layer
    EXPECT_FALSE(layer.bossGrid->enemyData);
    EXPECT_TRUE(run->map_bigBossIds.empty());  // the big boss is used up for the run
}

TEST_F(LayerTest, FixedLayoutWhateverTheSeed) {
    for (int seed : {1, 2, 3}) {
        engine::RandomService::Instance().Seed(seed);
        BattleMapLayerData layer;
        EXPECT_EQ(layer.currentPoint, (BattleMapLayerData::GridIndex{-1, -1}));
        layer.InitEnemyDatas(3);
        EXPECT_EQ(layer.levelMapSize, (BattleMapLayerData::GridIndex{4, 4}));
        for (int x = 0; x < 4; ++x) {
            for (int y = 0; y < 4; ++y) {
                const auto& c = layer.gridDatas[x][y];
                EXPECT_EQ(c->indexX, x);
                EXPECT_EQ(c->indexY, y);
                EXPECT_EQ(c->gridState, LevelGridState::None);
                const bool monster = x < 3 && y < 3;
                const bool award = (x == 3) != (y == 3);
                EXPECT_EQ(static_cast<bool>(c->enemyData), monster) << x << "," << y;
                EXPECT_EQ(c->combineAwards.has_value(), award) << x << "," << y;
                EXPECT_EQ(static_cast<bool>(c->combineAward_Rrandom), award && !c->combineAwards->empty());
                EXPECT_FALSE(c->bossData);
            }
        }
    }
}

TEST_F(LayerTest, CombinationTestAndIdScheme) {
    struct Case {
        std::vector<int> monsters;
        std::vector<int> combineIds;
    };
    // Monsters (type, shape, colour): 1 (1,1,1), 2 (1,2,2), 3 (2,2,2), 4 (3,3,3), 5 (2,1,3), 6 (3,3,1).
    const Case cases[] = {
        {{1, 1, 1}, {1, 4, 7}},  // everything shared, by k: colour, shape, kind
        {{2, 3, 2}, {2, 5}},     // colour 2 and shape 2; kinds differ
        {{5, 5, 5}, {4, 8, 3}},  // k = 1 shape, k = 2 kind, k = 3 colour
        {{4, 6, 4}, {6, 9}},    {{1, 6, 1}, {1}},
        {{1, 2, 3}, {}},        {{1, 1, 3}, {}},  // two of three is not enough
    };
    for (const Case& c : cases) {
        BattleMapLayerData::EnemyLine line;
        for (int id : c.monsters)
            line.push_back(LevelEnemyData::CreateNewMonsterData(id, 1, *run->mapConfig));
        std::vector<int> got;
        for (const auto& a : BattleMapLayerData::GetCombineAward(line)) got.push_back(a->combineId);
        EXPECT_EQ(got, c.combineIds) << c.monsters[0] << c.monsters[1] << c.monsters[2];
    }
}

TEST_F(LayerTest, AwardRollRoundsAttributesAndTruncatesResources) {
    struct Case {
        int type;
        float base;
        float rate;
        float expected;
    };
    const Case cases[] = {
        {101, 57.9f, 1.0f, 57.0f},     {100, 10.0f, 1.19f, 11.0f},     {102, -3.7f, 1.0f, -3.0f},
        {2, 0.123456f, 1.0f, 0.1235f}, {5, 12.34567f, 1.0f, 12.3457f}, {0, 1.00004f, 1.0f, 1.0f},
        {13, 0.2f, 1.5f, 0.3f},
    };
    for (const Case& c : cases) {
        Configs::CombineAward a;
        a.addAttrType = c.type;
        a.addAttrBaseValue = c.base;
        EXPECT_FLOAT_EQ(CombineAward_Rrandom::LastValueFor(a, c.rate), c.expected) << c.type << " " << c.base;
    }
}

TEST_F(LayerTest, SetCombineAwardsRollsOnlyTheFirstRecordWithinTheMapRange) {
    BattleMapGridData cell;
    cell.Set_combineAwards(BattleMapGridData::CombineAwardList{});
    EXPECT_TRUE(cell.combineAwards.has_value());
    EXPECT_FALSE(cell.combineAward_Rrandom);
    cell.Set_combineAwards(std::nullopt);
    EXPECT_FALSE(cell.combineAward_Rrandom);
    for (int i = 0; i < 200; ++i) {
        cell.Set_combineAwards(BattleMapGridData::CombineAwardList{ConfigManager::CombineAwards.Share(4),
                                                                   ConfigManager::CombineAwards.Share(1)});
        const auto& roll = *cell.combineAward_Rrandom;
        EXPECT_EQ(roll.combineAward_Config->combineId, 4);
        EXPECT_GE(roll.combineAward_RandomRate, 0.8f);
        EXPECT_LE(roll.combineAward_RandomRate, 1.2f);
        EXPECT_FLOAT_EQ(
            roll.combineAward_LastValue,
            CombineAward_Rrandom::LastValueFor(*roll.combineAward_Config, roll.combineAward_RandomRate));
    }
}

TEST_F(LayerTest, BossChoiceScansFromTheLastPeriod) {
    struct Step {
        int layer;
        int bossId;  // 0: no boss
        int base;
        int typeIndex;
    };
    // Small ids 11, 12 may repeat; big 21 and final 31 are used once.
    const Step steps[] = {{7, 0, 0, 0}, {10, 21, 10, 1}, {20, 0, 10, 1}, {30, 31, 30, 2}, {60, 0, 30, 2}};
    for (const Step& s : steps) {
        int base = -9, typeIndex = -9;
        auto boss = run->GetRandomBoss(s.layer, base, typeIndex);
        EXPECT_EQ(boss ? boss->bossId : 0, s.bossId) << "layer " << s.layer;
        EXPECT_EQ(base, s.base) << "layer " << s.layer;
        EXPECT_EQ(typeIndex, s.typeIndex) << "layer " << s.layer;
    }
    for (int layer : {5, 15, 25, 35}) {
        int base = 0, typeIndex = -1;
        auto boss = run->GetRandomBoss(layer, base, typeIndex);
        ASSERT_TRUE(boss) << layer;
        EXPECT_TRUE(boss->bossId == 11 || boss->bossId == 12);
        EXPECT_EQ(base, 5);
        EXPECT_EQ(typeIndex, 0);
    }
    EXPECT_EQ(run->map_smallBossIds.size(), 2u);
}

TEST_F(LayerTest, BossIdMissingFromTheTableFallsToALowerPeriod) {
    Configs::Map map = *run->mapConfig;
    map.bigBossIds = std::vector<int>{99};
    map.bossLayers = std::vector<int>{5, 10, 0};  // 0 matches no layer
    UseMap(map);
    int base = 0, typeIndex = 0;
    auto boss = run->GetRandomBoss(30, base, typeIndex);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->bossType, 1);
    EXPECT_EQ(base, 5);
    EXPECT_EQ(typeIndex, 0);
    map.bossLayers = std::vector<int>{-1};  // -1 matches every layer
    UseMap(map);
    EXPECT_TRUE(run->GetRandomBoss(7, base, typeIndex));
    EXPECT_EQ(base, -1);
}

TEST_F(LayerTest, RandomListItemAndRemove) {
    EXPECT_EQ(BattleDataManager::RandomListItemAndRemove(nullptr, true), 0);
    std::vector<int> empty;
    EXPECT_EQ(BattleDataManager::RandomListItemAndRemove(&empty, true), 0);
    std::vector<int> list{4, 4, 8};
    const int a = BattleDataManager::RandomListItemAndRemove(&list, false);
    EXPECT_TRUE(a == 4 || a == 8);
    EXPECT_EQ(list.size(), 3u);
    std::multiset<int> drawn;
    for (int i = 0; i < 3; ++i) drawn.insert(BattleDataManager::RandomListItemAndRemove(&list, true));
    EXPECT_EQ(drawn, (std::multiset<int>{4, 4, 8}));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(run->GetRandomBossID(3), 0);
}

TEST_F(LayerTest, MovementRule) {
    engine::RandomService::Instance().Seed(15);
    BattleMapLayerData layer;
    layer.InitEnemyDatas(7);
    auto state = [&](int x, int y) { return layer.GetGrid({x, y})->gridState; };
    auto killAt = [&](int x, int y) {
        ASSERT_TRUE(layer.EnterGrid(x, y));
        EXPECT_EQ(state(x, y), LevelGridState::Current);
        ASSERT_TRUE(layer.KillGrid());
        layer.UpdateNextCanMoveGrid();
    };
    EXPECT_FALSE(layer.KillGrid());  // nothing entered yet
    layer.InitState();
    EXPECT_EQ(state(0, 0), LevelGridState::CanGo);
    killAt(0, 0);
    EXPECT_EQ(state(0, 0), LevelGridState::Kill);
    EXPECT_EQ(state(0, 1), LevelGridState::CanGo);
    EXPECT_EQ(state(1, 0), LevelGridState::CanGo);
    killAt(1, 0);
    EXPECT_EQ(state(0, 1), LevelGridState::None);  // the alternative not taken closes
    EXPECT_EQ(state(1, 1), LevelGridState::CanGo);
    EXPECT_EQ(state(2, 0), LevelGridState::CanGo);
    killAt(2, 0);
    EXPECT_EQ(state(1, 1), LevelGridState::None);
    EXPECT_EQ(state(2, 1), LevelGridState::CanGo);
    EXPECT_EQ(state(3, 0), LevelGridState::None);  // award cells are never offered
    killAt(2, 1);
    EXPECT_EQ(state(2, 2), LevelGridState::CanGo);
    EXPECT_EQ(state(3, 1), LevelGridState::None);
    EXPECT_EQ(layer.currentLevelEnemyGrid_Right, layer.GetGrid({3, 1}));
    killAt(2, 2);
    EXPECT_EQ(state(3, 3), LevelGridState::None);  // the board opens the boss cell
    layer.InitState();                             // only on a fresh layer
    EXPECT_EQ(state(0, 0), LevelGridState::Kill);
    EXPECT_FALSE(layer.EnterGrid(4, 0));
    EXPECT_FALSE(layer.EnterGrid(0, -1));
    EXPECT_EQ(layer.currentPoint, (BattleMapLayerData::GridIndex{2, 2}));
    EXPECT_FALSE(layer.GetGrid({-1, 2}));
    EXPECT_FALSE(layer.GetGrid({0, 4}));
}

TEST_F(LayerTest, CompletedLinesWinTheirAwards) {
    engine::RandomService::Instance().Seed(15);  // awards on row 0, row 1, column 1 and column 2
    BattleMapLayerData layer;
    layer.InitEnemyDatas(7);
    auto walk = [&](std::vector<BattleMapLayerData::GridIndex> path) {
        std::vector<std::vector<BattleMapLayerData::GridIndex>> wonPerKill;
        for (auto [x, y] : path) {
            layer.EnterGrid(x, y);
            layer.GetGrid({x, y})->enemyData->isDie = true;
            layer.KillGrid();
            layer.UpdateNextCanMoveGrid();
            std::vector<BattleMapLayerData::GridIndex> won;
            for (const auto& g : layer.GetCompletedCombineAwardGrids())
                won.emplace_back(g->indexX, g->indexY);
            wonPerKill.push_back(won);
        }
        return wonPerKill;
    };
    using W = std::vector<BattleMapLayerData::GridIndex>;
    // Along row 0, then up column 2: row 0 is won at (2, 0), column 2 at (2, 2).
    EXPECT_EQ(walk({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}),
              (std::vector<W>{{}, {}, {{3, 0}}, {}, {{2, 3}}}));
    // Row 1 is not complete after (2, 1): (0, 1) and (1, 1) were never killed.
    engine::RandomService::Instance().Seed(15);
    BattleMapLayerData other;
    other.InitEnemyDatas(7);
    layer = std::move(other);
    EXPECT_EQ(walk({{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}}), (std::vector<W>{{}, {}, {}, {{3, 1}}, {}}));
    // Column 1 via (1, 0), (1, 1), (1, 2): its award cell (1, 3) is won at (1, 2).
    engine::RandomService::Instance().Seed(15);
    BattleMapLayerData third;
    third.InitEnemyDatas(7);
    layer = std::move(third);
    EXPECT_EQ(walk({{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}}), (std::vector<W>{{}, {}, {}, {{1, 3}}, {}}));
}

TEST_F(LayerTest, SpriteNames) {
    BattleMapGridData cell;
    EXPECT_EQ(cell.getEnemyBgSpriteName(), "");
    EXPECT_EQ(cell.getEnemyIconSpriteName(), "");
    EXPECT_EQ(cell.getBossIconSpriteName(), "");
    cell.enemyData =
        LevelEnemyData::CreateNewMonsterData(3, 1, *run->mapConfig);  // kind 2, shape 2, colour 2
    EXPECT_EQ(cell.getEnemyBgSpriteName(), "fang-2");
    EXPECT_EQ(cell.getEnemyIconSpriteName(), "guai-2");
    cell.enemyData = LevelEnemyData::CreateNewMonsterData(4, 1, *run->mapConfig);
    EXPECT_EQ(cell.getEnemyBgSpriteName(), "liu-3");
    cell.bossData = LevelBossData::CreateNewBossData(ConfigManager::Bosss.Share(21), 10, 10, *run->mapConfig);
    EXPECT_EQ(cell.getBossIconSpriteName(), "boss_21");
}

}  // namespace
}  // namespace lc
