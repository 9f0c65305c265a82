#include "roles/HeroEquipment.h"

#include <algorithm>

#include "profile/PlayerData.h"
#include "roles/HeroLobbyData.h"

namespace lc {

namespace {

bool SamePiece(const PlayerData_Equip& a, const PlayerData_Equip& b) {
    return a.equipID == b.equipID && a.starLv == b.starLv && a.starExp == b.starExp;
}

void RefreshLobbyNumbers(const PlayerData_Hero& hero) {
    if (auto data = PlayerData::GetHeroLobbyData(hero.heroId)) data->UpdateLastData(hero.heroId, hero.heroLv);
}

}  // namespace

PlayerData_Equip* HeroEquipment::WornOfType(const PlayerData_Hero& hero, int equipType) {
    for (PlayerData_Equip& piece : *hero.heroEquips)
        if (piece.equipType == equipType) return &piece;
    return nullptr;
}

bool HeroEquipment::CanWear(int heroId, const PlayerData_Equip& piece) {
    const Configs::Equip* config = piece.GetConfig();
    return config != nullptr && (config->heroId <= 0 || config->heroId == heroId);
}

WearResult HeroEquipment::Wear(int heroId, PlayerData_Equip& bagStack) {
    PlayerData_Hero* hero = PlayerData::allHero.GetHero(heroId);
    if (hero == nullptr) return WearResult::NotOwned;
    if (bagStack.equipCount <= 0) return WearResult::NotInBag;
    if (bagStack.GetConfig() == nullptr) return WearResult::UnknownEquip;
    if (!CanWear(heroId, bagStack)) return WearResult::OtherHerosEquip;
    // Take the piece first: putting the old one back may move the bag's stacks.
    const PlayerData_Equip piece = PlayerData::allEquips.EquipWear(bagStack);
    bool replaced = false;
    if (const PlayerData_Equip* old = WornOfType(*hero, piece.equipType)) {
        const PlayerData_Equip back = *old;
        Strip(heroId, back);
        replaced = true;
    }
    hero->heroEquips->push_back(piece);
    RefreshLobbyNumbers(*hero);
    return replaced ? WearResult::Replaced : WearResult::Worn;
}

bool HeroEquipment::Strip(int heroId, const PlayerData_Equip& worn) {
    PlayerData_Hero* hero = PlayerData::allHero.GetHero(heroId);
    if (hero == nullptr) return false;
    auto& list = *hero->heroEquips;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const PlayerData_Equip& e) { return SamePiece(e, worn); });
    if (it == list.end()) return false;
    const PlayerData_Equip piece = *it;
    list.erase(it);
    PlayerData::allEquips.AddEquip(piece.equipID, piece.starLv, piece.starExp);
    RefreshLobbyNumbers(*hero);
    return true;
}

}  // namespace lc
