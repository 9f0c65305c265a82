#pragma once

#include <functional>
#include <string>

#include "ui/widgets/ItemBaseUI.h"

namespace lc::engine {
class Image;
}

namespace lc {

struct PlayerData_Equip;
struct PlayerData_Item;
class UIText;

// One loot slot of the run-end and award screens: the piece's quality frame and icon with its
// count, and its name where the slot has a "textName" line; a press opens the piece's details.
class BattleLootSlot : public ItemBaseUI {
  public:
    engine::Node* equipPointOffset = nullptr;
    engine::Image* imgEquipFrame = nullptr;
    engine::Image* imgEquipIcon = nullptr;
    UIText* textEquipCount = nullptr;
    UIText* textName = nullptr;  // only on slots with room for it
    const PlayerData_Equip* equip = nullptr;
    const PlayerData_Item* item = nullptr;

    void InitFind(engine::Node* root) override;
    void OnClick_btnItem() override;
    void Clear();
    void ShowEquip(const PlayerData_Equip& piece);
    void ShowItem(const PlayerData_Item& piece);

  private:
    void ShowPicture(const std::string& frame, const std::string& icon, int count);
    void ShowName(const std::string& name);
};

}  // namespace lc
