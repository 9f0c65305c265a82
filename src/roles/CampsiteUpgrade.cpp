#include "roles/CampsiteUpgrade.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "profile/PlayerData.h"
#include "roles/HeroLobbyData.h"

namespace lc {

namespace {

int MaxLv(const Configs::Campsite& building) {
    int top = 0;
    if (building.levels)
        for (const Configs::CampsiteLv& lv : *building.levels) top = std::max(top, lv.campsiteLv);
    return top;
}

void RefreshLobbyNumbers() {
    for (const PlayerData_Hero& hero : PlayerData::allHero.heros) {
        if (auto data = PlayerData::GetHeroLobbyData(hero.heroId))
            data->UpdateLastData(hero.heroId, hero.heroLv);
    }
}

}  // namespace

const Configs::CampsiteLv* CampsiteUpgrade::Level(const Configs::Campsite& building, int lv) {
    if (lv <= 0 || !building.levels) return nullptr;
    for (const Configs::CampsiteLv& row : *building.levels) {
        if (row.campsiteLv == lv) return &row;
    }
    return nullptr;
}

CampsiteNextLevel CampsiteUpgrade::NextLevel(int buildingId) {
    CampsiteNextLevel next;
    const Configs::Campsite* building = ConfigManager::Campsites.Find(buildingId);
    if (building == nullptr) return next;
    next.lv = PlayerData::campsite.GetLv(buildingId);
    next.maxLv = MaxLv(*building);
    if (const Configs::CampsiteLv* now = Level(*building, next.lv)) next.bonus = now->bonus;
    const Configs::CampsiteLv* up = next.lv < next.maxLv ? Level(*building, next.lv + 1) : nullptr;
    if (up == nullptr) {
        next.kind =
            next.lv >= next.maxLv ? CampsiteNextLevel::Kind::MaxLevel : CampsiteNextLevel::Kind::Unknown;
        next.nextBonus = next.bonus;
        return next;
    }
    next.kind = CampsiteNextLevel::Kind::Priced;
    next.nextBonus = up->bonus;
    next.costCoin = up->costCoin;
    next.costExp = up->costExp;
    return next;
}

bool CampsiteUpgrade::CanAfford(const CampsiteNextLevel& next) {
    return next.kind == CampsiteNextLevel::Kind::Priced && PlayerData::coin.IsCanCost(next.costCoin) &&
           PlayerData::exp.IsCanCost(next.costExp);
}

CampsiteUpgradeResult CampsiteUpgrade::Upgrade(int buildingId) {
    const CampsiteNextLevel next = NextLevel(buildingId);
    if (next.kind == CampsiteNextLevel::Kind::MaxLevel) return CampsiteUpgradeResult::MaxLevel;
    if (next.kind == CampsiteNextLevel::Kind::Unknown) return CampsiteUpgradeResult::Unknown;
    if (!CanAfford(next)) return CampsiteUpgradeResult::NotAffordable;
    PlayerData::coin.Cost(next.costCoin);
    PlayerData::exp.Cost(next.costExp);
    PlayerData::campsite.SetLv(buildingId, next.lv + 1);
    RefreshLobbyNumbers();
    return CampsiteUpgradeResult::Upgraded;
}

void CampsiteUpgrade::AddBonuses(BaseRoleData& flat, BaseRoleData& rate) {
    for (const PlayerData_CampsiteLv& saved : PlayerData::campsite.buildings) {
        const Configs::Campsite* building = ConfigManager::Campsites.Find(saved.buildingId);
        const Configs::CampsiteLv* lv = building ? Level(*building, saved.campsiteLv) : nullptr;
        if (lv == nullptr) continue;
        (building->isAttrNum != 0 ? flat : rate).AddItem(building->attributeId, lv->bonus);
    }
}

}  // namespace lc
