#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/map/BattleMapGridData.h"

namespace lc {

// The model of one 4 x 4 layer: nine monsters in the lower-left 3 x 3 block, an award cell at the
// end of each of their rows and columns, and the boss cell in the top-right corner.
class BattleMapLayerData {
  public:
    using GridIndex = std::pair<int, int>;  // (indexX column from the left, indexY row from the bottom)
    using EnemyLine = std::vector<std::shared_ptr<LevelEnemyData>>;

    // One winnable combination: three monsters of a line and the award cell closing it.
    struct CombineAwardDataGrid {
        EnemyLine enemyGrids;
        std::shared_ptr<BattleMapGridData> combineAwardGrid;
    };

    static constexpr int kSize = 4;
    static constexpr int kMonsterBlock = 3;

    GridIndex levelMapSize{0, 0};
    std::vector<std::vector<std::shared_ptr<BattleMapGridData>>> gridDatas;  // [indexX][indexY]
    GridIndex currentPoint{-1, -1};
    std::shared_ptr<BattleMapGridData> currentLevelEnemyGrid_Up;
    std::shared_ptr<BattleMapGridData> currentLevelEnemyGrid_Right;
    int bossType = 0;  // 0 without a boss
    std::shared_ptr<BattleMapGridData> bossGrid;
    std::vector<CombineAwardDataGrid> combineAwardDataGrids;

    // Generates layer `levelNum` (1-based) for the current run.
    void InitEnemyDatas(int levelNum);
    // The combinations completed by three monsters, by combineId order (colour, shape, kind per k).
    static BattleMapGridData::CombineAwardList GetCombineAward(const EnemyLine& eDatas);

    void InitState();
    bool EnterGrid(int indexX, int indexY);
    bool KillGrid();
    void UpdateNextCanMoveGrid();
    std::shared_ptr<BattleMapGridData> GetGrid(GridIndex index) const;
    // After the kill of the cell at currentPoint: the award cells whose line is now complete, the
    // row's (x = 2) before the column's (y = 2). Only cells with a rolled award count.
    std::vector<std::shared_ptr<BattleMapGridData>> GetCompletedCombineAwardGrids() const;

    bool IsInside(GridIndex index) const;

  private:
    void PlaceMonsters(int levelNum, const Configs::Map& map);
    void PlaceBoss(int levelNum, const Configs::Map& map);
    void FindCombinations();
    EnemyLine Line(bool column, int i) const;
    bool IsDead(GridIndex index) const;
};

}  // namespace lc
