#include "roles/HeroUpgrade.h"

#include <string>

#include "config/ConfigManager.h"
#include "engine/platform/Log.h"
#include "profile/PlayerData.h"
#include "roles/HeroLobbyData.h"

namespace lc {

namespace {

int Scaled(float rate, int cost) {
    return static_cast<int>(rate * static_cast<float>(cost));
}

void RefreshLobbyNumbers(const PlayerData_Hero& hero) {
    if (auto data = PlayerData::GetHeroLobbyData(hero.heroId)) data->UpdateLastData(hero.heroId, hero.heroLv);
}

}  // namespace

HeroNextLevel HeroUpgrade::NextLevel(int heroId, int heroLv) {
    HeroNextLevel next;
    const Configs::Hero* hero = ConfigManager::Heros.Find(heroId);
    const Configs::HeroQuality* quality = hero ? ConfigManager::HeroQualitys.Find(hero->quality) : nullptr;
    if (quality == nullptr) {
        LC_LOG_WARNING(Battle,
                       "hero quality table lacks hero " + std::to_string(heroId) + " has no quality row");
        return next;
    }
    next.maxLv = quality->maxLv;
    if (heroLv >= quality->maxLv) {
        next.kind = HeroNextLevel::Kind::MaxLevel;
        return next;
    }
    const Configs::HeroLv* lv = ConfigManager::HeroLvs.Find(heroLv);
    if (lv == nullptr) {
        LC_LOG_WARNING(Battle, "hero level table lacks level " + std::to_string(heroLv));
        return next;
    }
    next.kind = HeroNextLevel::Kind::Priced;
    next.cost = {Scaled(quality->upgradeCostRate, lv->upgradeCostExp),
                 Scaled(quality->upgradeCostRate, lv->upgradeCostCoin),
                 Scaled(quality->upgradeCostRate, lv->upgradeCostDiamond)};
    return next;
}

bool HeroUpgrade::CanAfford(const HeroUpgradeCost& cost) {
    return PlayerData::exp.IsCanCost(cost.exp) && PlayerData::coin.IsCanCost(cost.coin) &&
           PlayerData::diamond.IsCanCost(cost.diamond);
}

HeroUpgradeResult HeroUpgrade::Upgrade(int heroId) {
    PlayerData_Hero* hero = PlayerData::allHero.GetHero(heroId);
    if (hero == nullptr) return HeroUpgradeResult::NotOwned;
    const HeroNextLevel next = NextLevel(heroId, hero->heroLv);
    if (next.kind == HeroNextLevel::Kind::MaxLevel) return HeroUpgradeResult::MaxLevel;
    if (next.kind == HeroNextLevel::Kind::Unpriced) return HeroUpgradeResult::Unpriced;
    if (!CanAfford(next.cost)) return HeroUpgradeResult::NotAffordable;
    PlayerData::exp.Cost(next.cost.exp);
    PlayerData::coin.Cost(next.cost.coin);
    PlayerData::diamond.Cost(next.cost.diamond);
    PlayerData::allHero.AddHeroLv(heroId);
    RefreshLobbyNumbers(*hero);
    return HeroUpgradeResult::Upgraded;
}

HeroUnlockResult HeroUpgrade::Unlock(int heroId) {
    const Configs::Hero* config = ConfigManager::Heros.Find(heroId);
    if (config == nullptr) return HeroUnlockResult::UnknownHero;
    if (PlayerData::allHero.GetHero(heroId) != nullptr) return HeroUnlockResult::AlreadyOwned;
    if (!PlayerData::diamond.IsCanCost(config->unlockCostDiamond) ||
        !PlayerData::diamond.Cost(config->unlockCostDiamond))
        return HeroUnlockResult::NotAffordable;
    PlayerData::allHero.AddHero(heroId);
    PlayerData::currentSelectedHeroID = heroId;
    RefreshLobbyNumbers(*PlayerData::allHero.GetHero(heroId));
    return HeroUnlockResult::Unlocked;
}

bool HeroUpgrade::Select(int heroId) {
    if (PlayerData::allHero.GetHero(heroId) == nullptr || PlayerData::currentSelectedHeroID == heroId)
        return false;
    PlayerData::currentSelectedHeroID = heroId;
    return true;
}

}  // namespace lc
