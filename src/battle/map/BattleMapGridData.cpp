#include "battle/map/BattleMapGridData.h"

#include "battle/map/BattleDataManager.h"
#include "engine/platform/Log.h"

namespace lc {

const std::map<int, std::string> BattleMapGridData::dicShape = {{1, "yuan-"}, {2, "fang-"}, {3, "liu-"}};

std::string BattleMapGridData::ShapeSpriteName(int shape, int color) {
    auto it = dicShape.find(shape);
    const std::string prefix = it == dicShape.end() ? "" : it->second;
    return prefix + std::to_string(color);
}

std::string BattleMapGridData::getEnemyBgSpriteName() const {
    if (!enemyData || !enemyData->monsterConfig) return "";
    return ShapeSpriteName(enemyData->monsterConfig->shape, enemyData->monsterConfig->color);
}

std::string BattleMapGridData::getEnemyIconSpriteName() const {
    if (!enemyData || !enemyData->monsterConfig) return "";
    return "guai-" + std::to_string(enemyData->monsterConfig->type);
}

std::string BattleMapGridData::getBossIconSpriteName() const {
    if (!bossData || !bossData->bossConfig) return "";
    return "boss_" + std::to_string(bossData->bossConfig->bossId);
}

void BattleMapGridData::Set_combineAwards(std::optional<CombineAwardList> list) {
    combineAwards = std::move(list);
    combineAward_Rrandom.reset();
    if (!combineAwards || combineAwards->empty() || !combineAwards->front()) return;
    auto roll = std::make_shared<CombineAward_Rrandom>();
    roll->combineAward_Config = combineAwards->front();
    auto run = BattleDataManager::Instance;
    if (!run) LC_LOG_ERROR(Battle, "a combine award is rolled outside a run; its factor is 1");
    roll->combineAward_RandomRate = run ? run->GetRandomCombineAwardValue() : 1.0f;
    roll->combineAward_LastValue =
        CombineAward_Rrandom::LastValueFor(*roll->combineAward_Config, roll->combineAward_RandomRate);
    combineAward_Rrandom = std::move(roll);
}

}  // namespace lc
