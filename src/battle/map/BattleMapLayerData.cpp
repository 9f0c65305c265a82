#include "battle/map/BattleMapLayerData.h"

#include "battle/map/BattleDataManager.h"
#include "config/ConfigManager.h"
#include "core/RandomHelp.h"
#include "engine/platform/Log.h"

namespace lc {

void BattleMapLayerData::InitEnemyDatas(int levelNum) {
    levelMapSize = {kSize, kSize};
    gridDatas.assign(kSize, std::vector<std::shared_ptr<BattleMapGridData>>(kSize));
    combineAwardDataGrids.clear();
    bossGrid.reset();
    bossType = 0;
    auto run = BattleDataManager::Instance;
    if (!run || !run->mapConfig) {
        LC_LOG_ERROR(Battle, "a layer needs a run with a map");
        return;
    }
    PlaceMonsters(levelNum, *run->mapConfig);
    PlaceBoss(levelNum, *run->mapConfig);
    FindCombinations();
}

void BattleMapLayerData::PlaceMonsters(int levelNum, const Configs::Map& map) {
    // Every monster of the table is a candidate on every layer of every map.
    const std::vector<int> ids = ConfigManager::Monsters.Keys();
    if (ids.empty()) LC_LOG_ERROR(Battle, "the Monster table is empty");
    for (int x = 0; x < kSize; ++x) {
        for (int y = 0; y < kSize; ++y) {
            auto cell = std::make_shared<BattleMapGridData>();
            cell->indexX = x;
            cell->indexY = y;
            if (x < kMonsterBlock && y < kMonsterBlock && !ids.empty()) {
                cell->enemyData =
                    LevelEnemyData::CreateNewMonsterData(RandomHelp::RandomItem(ids), levelNum, map);
            }
            gridDatas[x][y] = std::move(cell);
        }
    }
}

void BattleMapLayerData::PlaceBoss(int levelNum, const Configs::Map& map) {
    int base = 0;
    int typeIndex = 0;
    auto record = BattleDataManager::Instance->GetRandomBoss(levelNum, base, typeIndex);
    if (!record) return;
    bossGrid = gridDatas[kSize - 1][kSize - 1];
    bossGrid->bossData = LevelBossData::CreateNewBossData(record, levelNum, base, map);
    if (bossGrid->bossData) {
        bossGrid->bossData->bossBaseLayer = base;
        bossGrid->bossData->bossTypeIndex = typeIndex;
    }
    bossType = record->bossType;
}

BattleMapLayerData::EnemyLine BattleMapLayerData::Line(bool column, int i) const {
    EnemyLine line;
    for (int j = 0; j < kMonsterBlock; ++j) {
        line.push_back(column ? gridDatas[i][j]->enemyData : gridDatas[j][i]->enemyData);
    }
    return line;
}

void BattleMapLayerData::FindCombinations() {
    // Order: column 0, row 0, column 1, row 1, column 2, row 2.
    for (int i = 0; i < kMonsterBlock; ++i) {
        const EnemyLine column = Line(true, i);
        const EnemyLine row = Line(false, i);
        auto columnAwards = GetCombineAward(column);
        auto rowAwards = GetCombineAward(row);
        const bool columnWins = !columnAwards.empty();
        const bool rowWins = !rowAwards.empty();
        auto& columnCell = gridDatas[i][kSize - 1];
        auto& rowCell = gridDatas[kSize - 1][i];
        columnCell->Set_combineAwards(std::move(columnAwards));
        rowCell->Set_combineAwards(std::move(rowAwards));
        if (columnWins) combineAwardDataGrids.push_back({column, columnCell});
        if (rowWins) combineAwardDataGrids.push_back({row, rowCell});
    }
}

BattleMapGridData::CombineAwardList BattleMapLayerData::GetCombineAward(const EnemyLine& eDatas) {
    BattleMapGridData::CombineAwardList result;
    auto add = [&result](int combineId) {
        auto record = ConfigManager::CombineAwards.Share(combineId);
        if (record) {
            result.push_back(std::move(record));
        } else {
            LC_LOG_ERROR(Battle, "CombineAward table lacks id " + std::to_string(combineId));
        }
    };
    for (int k = 1; k <= 3; ++k) {
        int colors = 0, shapes = 0, types = 0;
        for (const auto& e : eDatas) {
            if (!e || !e->monsterConfig) continue;
            colors += e->monsterConfig->color == k ? 1 : 0;
            shapes += e->monsterConfig->shape == k ? 1 : 0;
            types += e->monsterConfig->type == k ? 1 : 0;
        }
        if (colors > 2) add(k);
        if (shapes > 2) add(k + 3);
        if (types > 2) add(k + 6);
    }
    return result;
}

bool BattleMapLayerData::IsInside(GridIndex index) const {
    return index.first >= 0 && index.second >= 0 && index.first < levelMapSize.first &&
           index.second < levelMapSize.second && index.first < static_cast<int>(gridDatas.size()) &&
           index.second < static_cast<int>(gridDatas[index.first].size());
}

std::shared_ptr<BattleMapGridData> BattleMapLayerData::GetGrid(GridIndex index) const {
    return IsInside(index) ? gridDatas[index.first][index.second] : nullptr;
}

bool BattleMapLayerData::IsDead(GridIndex index) const {
    auto cell = GetGrid(index);
    return cell && cell->enemyData && cell->enemyData->isDie;
}

std::vector<std::shared_ptr<BattleMapGridData>> BattleMapLayerData::GetCompletedCombineAwardGrids() const {
    std::vector<std::shared_ptr<BattleMapGridData>> won;
    const auto [x, y] = currentPoint;
    constexpr int last = kMonsterBlock - 1;
    if (x == last) {
        auto award = GetGrid({kSize - 1, y});
        if (award && award->combineAward_Rrandom && IsDead({0, y}) && IsDead({1, y})) won.push_back(award);
    }
    if (y == last) {
        auto award = GetGrid({x, kSize - 1});
        if (award && award->combineAward_Rrandom && IsDead({x, 0}) && IsDead({x, 1})) won.push_back(award);
    }
    return won;
}

void BattleMapLayerData::InitState() {
    if (currentPoint != GridIndex{-1, -1}) return;
    if (auto start = GetGrid({0, 0})) start->SetState(LevelGridState::CanGo);
}

bool BattleMapLayerData::EnterGrid(int indexX, int indexY) {
    auto cell = GetGrid({indexX, indexY});
    if (!cell) return false;
    cell->SetState(LevelGridState::Current);
    currentPoint = {indexX, indexY};
    return true;
}

bool BattleMapLayerData::KillGrid() {
    auto cell = GetGrid(currentPoint);
    if (!cell) return false;
    cell->SetState(LevelGridState::Kill);
    // The neighbour the hero did not take closes again.
    for (auto* offered : {&currentLevelEnemyGrid_Up, &currentLevelEnemyGrid_Right}) {
        if (*offered && (*offered)->gridState != LevelGridState::Kill)
            (*offered)->SetState(LevelGridState::None);
    }
    return true;
}

void BattleMapLayerData::UpdateNextCanMoveGrid() {
    const auto [x, y] = currentPoint;
    currentLevelEnemyGrid_Up = GetGrid({x, y + 1});
    currentLevelEnemyGrid_Right = GetGrid({x + 1, y});
    for (const auto& next : {currentLevelEnemyGrid_Up, currentLevelEnemyGrid_Right}) {
        if (next && next->enemyData) next->SetState(LevelGridState::CanGo);
    }
}

}  // namespace lc
