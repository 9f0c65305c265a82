#pragma once

#include <memory>

#include "roles/LevelEnemyData.h"

namespace lc {

class LevelBossData : public LevelEnemyData {
  public:
    std::shared_ptr<const Configs::Boss> bossConfig;
    int bossBaseLayer = 0;  // the bossLayers entry that made this a boss layer
    int bossTypeIndex = 0;  // position of that entry in bossLayers

    // None when the record is absent or the Boss table is not loaded.
    static std::shared_ptr<LevelBossData> CreateNewBossData(
        std::shared_ptr<const Configs::Boss> bossConfigData, int levelLayer, int bossBaseLayerM,
        const Configs::Map& mapConfig);
};

}  // namespace lc
