// Generating one layer: nine monsters, the boss choice and the rolled combine awards.
#include <benchmark/benchmark.h>

#include <vector>

#include "battle/map/BattleDataManager.h"
#include "battle/map/BattleMapLayerData.h"
#include "config/ConfigManager.h"
#include "core/GameSettings.h"
#include "engine/platform/RandomService.h"

namespace {

using namespace lc;

std::vector<double> Attrs(double hp, double atk) {
    return {hp, atk, 60, 5, 5, 5, 0, 0, 0, 0, 0, 0, 0};
}

// A data set the size of the shipped one: 12 monsters, 6 bosses, combine awards 1..9.
void FillTables() {
    ConfigManager::ClearAll();
    for (int id = 0; id < 14; ++id) {
        Configs::Attribute a;
        a.attributeId = id;
        a.min = id == 3 ? 1 : 0;
        ConfigManager::Attributes.Add(id, a);
    }
    for (int id = 1; id <= 12; ++id) {
        Configs::Monster m;
        m.monsterId = id;
        m.type = 1 + id % 3;
        m.shape = 1 + (id / 3) % 3;
        m.color = 1 + (id / 9) % 3;
        m.initAttributes = Attrs(100 + id, 10 + id);
        m.layerGrowthAttributes = Attrs(10, 1);
        m.bossNumGrowthAttributes = Attrs(20, 2);
        ConfigManager::Monsters.Add(id, m);
    }
    for (int id = 1; id <= 6; ++id) {
        Configs::Boss b;
        b.bossId = id;
        b.bossType = 1 + (id - 1) / 2;
        b.initAttributes = Attrs(1000 * id, 50);
        b.bossNumGrowthAttributes = Attrs(500, 5);
        ConfigManager::Bosss.Add(id, b);
    }
    for (int id = 1; id <= 9; ++id) {
        Configs::CombineAward c;
        c.combineId = id;
        c.addAttrType = id <= 3 ? 99 + id : id;
        c.addAttrBaseValue = 0.1f * id;
        ConfigManager::CombineAwards.Add(id, c);
    }
    Configs::Map map;
    map.mapId = 1;
    map.monsterAttrRate = 1.2f;
    map.combineAwardRate = std::vector<float>{0.8f, 1.2f};
    map.bossLayers = std::vector<int>{5, 10, 30};
    map.smallBossIds = std::vector<int>{1, 2};
    map.bigBossIds = std::vector<int>{3, 4};
    map.finalBossId = std::vector<int>{5};
    ConfigManager::Maps.Add(1, map);
}

void BM_InitEnemyDatas(benchmark::State& state) {
    FillTables();
    GameSettings::Instance().Mode = RuntimeMode::Release;
    engine::RandomService::Instance().Seed(1);
    auto run = BattleDataManager::CreateNewData();
    run->Set_mapConfig(ConfigManager::Maps.Share(1));
    const int layer = static_cast<int>(state.range(0));
    for (auto _ : state) {
        run->map_smallBossIds = {1, 2};  // small bosses repeat; keep the lists as on a fresh run
        BattleMapLayerData data;
        data.InitEnemyDatas(layer);
        benchmark::DoNotOptimize(data.gridDatas.data());
    }
}
// Layer 7 has no boss, layer 5 a small boss.
BENCHMARK(BM_InitEnemyDatas)->Arg(7)->Arg(5);

}  // namespace
