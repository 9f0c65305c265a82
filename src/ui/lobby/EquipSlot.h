#pragma once

#include <functional>
#include <string>

#include "engine/ui/Color.h"
#include "ui/lobby/EquipBaseUI.h"
#include "ui/widgets/ItemBaseUI.h"

namespace lc::engine {
class CanvasGroup;
class Image;
}  // namespace lc::engine

namespace lc {

class ButtonLongPress;
class UIText;

// A slot that shows one piece (or stays empty) with a count text; the slot's own long-press
// button takes presses while the picture is not clickable.
class EquipSlot : public ItemBaseUI {
  public:
    EquipSlotType equipSlotType = EquipSlotType::LobbyEquipUI;
    int equipType = 0;  // the type a hero slot stands for
    engine::Node* equipPointOffset = nullptr;
    UIText* textEquipCount = nullptr;
    EquipBaseUI* equipBaseUI = nullptr;
    ButtonLongPress* buttonLongPress = nullptr;
    engine::CanvasGroup* equipPointOffsetCanvasGroup = nullptr;
    engine::Image* typeMark = nullptr;
    std::function<void(EquipSlot&)> onClick_EquipSlot;

    void InitFind(engine::Node* root) override;
    void SetActive(bool isActive) override;

    void UpdateEquipUI(const PlayerData_Equip& piece, EquipBaseUI::Callback down = {},
                       EquipBaseUI::Callback up = {});
    void UpdateEquipUI(const PlayerData_Item& piece, EquipBaseUI::Callback down = {},
                       EquipBaseUI::Callback up = {});
    // Empty: no picture, no count.
    void Clear();
    void SetActive_Equip(bool isActive);
    void SetActive_textEquipCount(bool isActive);
    void Set_textEquipCount(int count);
    void Set_textEquipCount(const std::string& text);
    void Set_textEquipCount_Color(engine::Color color);
    void Set_OnClick(std::function<void(EquipSlot&)> callback);
    // The type a hero slot stands for; its mark ("emptyFrame/typeMark", when the template has
    // one) shows what belongs there while the slot is empty.
    void SetEquipType(int type);
    void SetIsCanClickEquip(bool canClick);
    ButtonLongPress* getButtonLongPress() const { return buttonLongPress; }
    bool HasPicture() const;

  private:
    void ShowTypeMark(bool empty);
    template <class Piece>
    void ShowPiece(const Piece& piece, int count, EquipBaseUI::Callback down, EquipBaseUI::Callback up);
};

}  // namespace lc
