#pragma once

#include <memory>
#include <vector>

#include "config/ConfigsEquip.h"
#include "profile/PlayerData_Equip.h"
#include "profile/PlayerData_Hero.h"
#include "roles/BaseRoleData.h"
#include "roles/HeroLvData.h"

namespace lc {

// A hero's lobby numbers: level numbers plus the bonuses of the equipment it wears and of the camp.
class HeroLobbyData {
  public:
    using EquipList = std::vector<PlayerData_Equip>;

    std::shared_ptr<HeroLvData> heroLvData;
    BaseRoleData equipData;
    BaseRoleData campsiteData;
    BaseRoleData equipRatioData;
    BaseRoleData campsiteRatioData;
    BaseRoleData lastData;
    // The very list of the hero's saved record, so wearing or removing equipment is seen here.
    std::shared_ptr<EquipList> heroEquips;

    void UpdateLastData(int id, int lv);
    void ComputeHeroEquipDataAll();
    void ComputeHeroEquipData(const Configs::ConfigArray<float>& infos, bool isUnlock);
    // Rebuilds campsiteData and campsiteRatioData from the profile's camp levels.
    void ComputeCampsiteDataAll();
    void Set_heroEquips(std::shared_ptr<EquipList> list) { heroEquips = std::move(list); }

    // Which effect arrays of a piece count for its quality and star level (index 0 = effect1).
    static bool IsEffectUnlocked(int effectIndex, int quality, int starLv);

    // The profile's cache of lobby numbers is built through this.
    static std::shared_ptr<HeroLobbyData> BuildForHero(const PlayerData_Hero& hero);
    static void InstallHeroLobbyBuilder();
};

}  // namespace lc
