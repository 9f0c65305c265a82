#include "roles/LevelBossData.h"

#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "engine/platform/Log.h"

namespace lc {

std::shared_ptr<LevelBossData> LevelBossData::CreateNewBossData(
    std::shared_ptr<const Configs::Boss> bossConfigData, int levelLayer, int bossBaseLayerM,
    const Configs::Map& mapConfig) {
    if (!bossConfigData || ConfigManager::Bosss.empty()) return nullptr;
    auto data = std::make_shared<LevelBossData>();
    data->bossConfig = bossConfigData;
    static const std::vector<double> kEmpty;
    const auto& init = bossConfigData->initAttributes ? *bossConfigData->initAttributes : kEmpty;
    const auto& growth =
        bossConfigData->bossNumGrowthAttributes ? *bossConfigData->bossNumGrowthAttributes : kEmpty;
    if (!init.empty()) data->baseEnemyData = BaseEnemyData(std::span<const double>(init));
    if (!growth.empty()) data->layerGrowthEnemyData = BaseEnemyData(std::span<const double>(growth));
    if (bossBaseLayerM == 0) {
        LC_LOG_ERROR(Battle, "boss " + std::to_string(bossConfigData->bossId) + " has a base layer of 0");
    }
    // Appearance periods past the boss's own base layer (0 on the base layer itself).
    const double g = bossBaseLayerM == 0 ? 0.0 : static_cast<double>(levelLayer) / bossBaseLayerM - 1.0;
    std::vector<double> values(init.size());
    for (std::size_t k = 0; k < init.size(); ++k) {
        values[k] = init[k] + g * (k < growth.size() ? growth[k] : 0.0);
    }
    data->SetLayerNumbers(values, mapConfig.monsterAttrRate);
    return data;
}

}  // namespace lc
