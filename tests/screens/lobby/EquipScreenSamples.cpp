// How the every-screen test opens the equipment screens: with a piece from the new player's bag.
#include "../ScreenSamples.h"
#include "profile/EquipIntensify.h"
#include "profile/PlayerData.h"
#include "ui/lobby/UIEquipList.h"

namespace {

lc::PlayerData_Equip* BagPiece() {
    lc::PlayerData::allItems.AddItem(1, 30);
    lc::PlayerData::allEquips.AddEquip(101, 0, 0);
    lc::PlayerData_Equip& piece = lc::PlayerData::allEquips.AddEquip(102, 0, 20);
    return &piece;
}

}  // namespace

// Opened as the bottom bar opens it, whatever mode an earlier test left behind.
LC_SCREEN_SAMPLE(UIEquipList, [] {
    lc::UIEquipList::equipInfoShowMode = lc::UIEquipInfo::ShowMode::EquipIntensifyOnly;
    return lc::UIArgs{0};
})
LC_SCREEN_SAMPLE(UIEquipInfo, [] { return lc::UIArgs{BagPiece(), 2}; })
LC_SCREEN_SAMPLE(UIEquipIntensify, [] {
    return lc::UIArgs{BagPiece(), static_cast<int>(lc::IntensifyTargetType::EqupList)};
})
