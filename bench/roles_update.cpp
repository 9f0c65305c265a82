// One recomputation of the hero's fighting vector, with a few buffs and debuffs active.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "config/ConfigManager.h"
#include "core/GameSettings.h"
#include "roles/HeroBattleData.h"

namespace {

using namespace lc;

void BM_UpdateBattleRoleData(benchmark::State& state) {
    ConfigManager::ClearAll();
    for (int id = 0; id < 14; ++id) {
        Configs::Attribute a;
        a.attributeId = id;
        a.min = id == 3 ? 1 : 0;
        ConfigManager::Attributes.Add(id, a);
    }
    GameSettings::Instance().Mode = RuntimeMode::Release;
    auto lobby = std::make_shared<HeroLobbyData>();
    const std::vector<double> init{1000, 100, 60, 10, 5, 5, 1, 1, 2, 3, 5, 300, 1};
    lobby->lastData = BaseRoleData(std::span<const double>(init));
    HeroBattleData hero(lobby);
    hero.levelGetRoleData.atk = 20;
    hero.levelGetRoleDataRatio.atk = 0.1;
    hero.UpdateLevelRoleData();
    hero.UpdateBattleRoleData(false);
    for (int i = 0; i < 3; ++i) {
        hero.buffDatas.Add(std::make_shared<BuffData>(BuffData{i, 2 + i, 0.0f, 0.1}));
        hero.debuffDatas.Add(std::make_shared<DebuffData>(DebuffData{i, 4 + i, 1.0f, -2}));
    }
    for (auto _ : state) {
        hero.UpdateBattleRoleData(true);
        benchmark::DoNotOptimize(hero.battleLastRoleData.atk);
    }
}
BENCHMARK(BM_UpdateBattleRoleData);

}  // namespace
