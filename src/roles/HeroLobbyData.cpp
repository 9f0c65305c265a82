#include "roles/HeroLobbyData.h"

#include <array>
#include <string>

#include "engine/platform/Log.h"
#include "profile/PlayerData.h"
#include "roles/CampsiteUpgrade.h"

namespace lc {

bool HeroLobbyData::IsEffectUnlocked(int effectIndex, int quality, int starLv) {
    // effect1 from quality 1; effectN from quality N and star N - 1.
    return quality >= effectIndex + 1 && starLv >= effectIndex;
}

void HeroLobbyData::UpdateLastData(int id, int lv) {
    if (!heroLvData) heroLvData = std::make_shared<HeroLvData>();
    if (heroLvData->heroId == 0 || heroLvData->heroId != id || heroLvData->heroLv != lv) {
        heroLvData->UpdateLastData(id, lv);
    }
    ComputeHeroEquipDataAll();
    ComputeCampsiteDataAll();
    const BaseRoleData& level = heroLvData->lastHeroLvData;
    for (int attr = AttrId::HPMax; attr <= AttrId::revive; ++attr) {
        const double flat = level.Item(attr) + equipData.Item(attr) + campsiteData.Item(attr);
        const double rate = 1.0 + equipRatioData.Item(attr) + campsiteRatioData.Item(attr);
        lastData.SetItem(attr, flat * rate);
    }
    lastData.HP = lastData.HPMax;
    lastData.ClampAll();
}

void HeroLobbyData::ComputeHeroEquipDataAll() {
    equipData.ClearData();
    equipRatioData.ClearData();
    if (!heroEquips || heroEquips->empty()) return;
    for (const PlayerData_Equip& piece : *heroEquips) {
        const Configs::Equip* config = piece.GetConfig();
        if (config == nullptr) {
            LC_LOG_ERROR(Battle, "Equip table lacks worn equipment " + std::to_string(piece.equipID));
            continue;
        }
        const std::array<const Configs::ConfigArray<float>*, 4> effects{&config->effect1, &config->effect2,
                                                                        &config->effect3, &config->effect4};
        for (int k = 0; k < static_cast<int>(effects.size()); ++k) {
            ComputeHeroEquipData(*effects[k], IsEffectUnlocked(k, config->quality, piece.starLv));
        }
    }
}

void HeroLobbyData::ComputeCampsiteDataAll() {
    campsiteData.ClearData();
    campsiteRatioData.ClearData();
    CampsiteUpgrade::AddBonuses(campsiteData, campsiteRatioData);
}

void HeroLobbyData::ComputeHeroEquipData(const Configs::ConfigArray<float>& infos, bool isUnlock) {
    if (!infos || infos->empty() || !isUnlock) return;
    if (infos->size() < 3) {
        LC_LOG_ERROR(Battle, "equipment effect needs 3 numbers, got " + std::to_string(infos->size()));
        return;
    }
    const std::vector<float>& e = *infos;
    BaseRoleData& target = e[1] == 0.0f ? equipRatioData : equipData;
    target.AddItem(static_cast<int>(e[0]), e[2]);
}

std::shared_ptr<HeroLobbyData> HeroLobbyData::BuildForHero(const PlayerData_Hero& hero) {
    auto data = std::make_shared<HeroLobbyData>();
    data->Set_heroEquips(hero.heroEquips);
    data->UpdateLastData(hero.heroId, hero.heroLv);
    return data;
}

void HeroLobbyData::InstallHeroLobbyBuilder() {
    PlayerData::SetHeroLobbyBuilder(&HeroLobbyData::BuildForHero);
}

}  // namespace lc
