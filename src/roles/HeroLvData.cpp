#include "roles/HeroLvData.h"

#include <string>

#include "config/ConfigManager.h"
#include "engine/platform/Log.h"

namespace lc {

namespace {

BaseRoleData FromArray(const Configs::ConfigArray<double>& values) {
    return values ? BaseRoleData(std::span<const double>(*values)) : BaseRoleData();
}

}  // namespace

bool HeroLvData::UpdateLastData(int id, int lv) {
    heroId = id;
    heroLv = lv;
    heroConfigData = ConfigManager::Heros.Share(id);
    lastHeroLvData = BaseRoleData();
    if (!heroConfigData) {
        LC_LOG_ERROR(Battle, "Hero table lacks hero " + std::to_string(id));
        return false;
    }
    baseHeroData = FromArray(heroConfigData->initAttributes);
    growthRoleData = FromArray(heroConfigData->growthAttributes);
    for (int attr = AttrId::HPMax; attr <= AttrId::revive; ++attr) {
        lastHeroLvData.SetItem(attr, baseHeroData.Item(attr) + growthRoleData.Item(attr) * (heroLv - 1));
    }
    lastHeroLvData.HP = lastHeroLvData.HPMax;
    return true;
}

}  // namespace lc
