#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/map/CombineAward_Rrandom.h"
#include "battle/map/LevelGridState.h"
#include "config/ConfigsMap.h"
#include "roles/LevelBossData.h"
#include "roles/LevelEnemyData.h"

namespace lc {

// One cell of a layer.
class BattleMapGridData {
  public:
    using CombineAwardList = std::vector<std::shared_ptr<const Configs::CombineAward>>;

    std::shared_ptr<LevelEnemyData> enemyData;
    std::shared_ptr<LevelBossData> bossData;        // never together with enemyData
    std::optional<CombineAwardList> combineAwards;  // only on the six award cells
    std::shared_ptr<CombineAward_Rrandom> combineAward_Rrandom;
    LevelGridState gridState = LevelGridState::None;
    int indexX = 0;
    int indexY = 0;

    // Monster shape number to frame prefix.
    static const std::map<int, std::string> dicShape;

    std::string getEnemyBgSpriteName() const;
    // The coloured shape sprite of a monster ("fang-2"): its cell background and portrait stand.
    static std::string ShapeSpriteName(int shape, int color);
    std::string getEnemyIconSpriteName() const;
    std::string getBossIconSpriteName() const;

    // Stores the list and rolls the award of its first record (none for an empty list).
    void Set_combineAwards(std::optional<CombineAwardList> list);
    void SetState(LevelGridState state) { gridState = state; }
};

}  // namespace lc
