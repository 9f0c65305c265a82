#include "ui/lobby/EquipSlot.h"

#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "profile/PlayerData_Equip.h"
#include "profile/PlayerData_Item.h"
#include "ui/lobby/EquipTypes.h"
#include "ui/widgets/ButtonLongPress.h"
#include "ui/widgets/UIText.h"

namespace lc {

void EquipSlot::InitFind(engine::Node* root) {
    ItemBaseUI::InitFind(root);
    if (!root) return;
    equipPointOffset = UIFind::NodeAt(root, "equipPointOffset");
    textEquipCount = Find<UIText>(root, "textEquipCount");
    buttonLongPress = root->GetComponent<ButtonLongPress>();
    if (!buttonLongPress) buttonLongPress = root->AddComponent<ButtonLongPress>();
    if (equipPointOffset) {
        equipPointOffsetCanvasGroup = equipPointOffset->GetComponent<engine::CanvasGroup>();
        if (!equipPointOffsetCanvasGroup)
            equipPointOffsetCanvasGroup = equipPointOffset->AddComponent<engine::CanvasGroup>();
        if (engine::Node* first = equipPointOffset->FirstChild())
            equipBaseUI = first->GetComponent<EquipBaseUI>();
    }
    typeMark = root->Find<engine::Image>("emptyFrame/typeMark");
    SetActive_textEquipCount(false);
}

void EquipSlot::SetEquipType(int type) {
    equipType = type;
    if (typeMark) typeMark->sprite = EquipTypes::MarkSprite(type);
    ShowTypeMark(!HasPicture());
}

void EquipSlot::ShowTypeMark(bool empty) {
    if (typeMark) typeMark->GetNode()->SetActive(empty && !typeMark->sprite.empty());
}

void EquipSlot::SetActive(bool isActive) {
    ItemBaseUI::SetActive(isActive);
}

template <class Piece>
void EquipSlot::ShowPiece(const Piece& piece, int count, EquipBaseUI::Callback down,
                          EquipBaseUI::Callback up) {
    equipBaseUI = EquipBaseUI::CreateEquipBaseUI(piece, equipPointOffset, std::move(down), std::move(up));
    if (!equipBaseUI) return;
    equipBaseUI->equipSlotType = equipSlotType;
    SetActive_Equip(true);
    ShowTypeMark(false);
    Set_textEquipCount(count);
}

void EquipSlot::UpdateEquipUI(const PlayerData_Equip& piece, EquipBaseUI::Callback down,
                              EquipBaseUI::Callback up) {
    ShowPiece(piece, piece.equipCount, std::move(down), std::move(up));
}

void EquipSlot::UpdateEquipUI(const PlayerData_Item& piece, EquipBaseUI::Callback down,
                              EquipBaseUI::Callback up) {
    ShowPiece(piece, piece.itemCount, std::move(down), std::move(up));
}

void EquipSlot::Clear() {
    SetActive_Equip(false);
    ShowTypeMark(true);
    SetActive_textEquipCount(false);
    if (equipBaseUI) {
        equipBaseUI->playerEquipData = nullptr;
        equipBaseUI->playerItemData = nullptr;
    }
}

bool EquipSlot::HasPicture() const {
    return equipBaseUI && equipBaseUI->GetNode()->ActiveSelf() &&
           (equipBaseUI->playerEquipData || equipBaseUI->playerItemData);
}

void EquipSlot::SetActive_Equip(bool isActive) {
    if (equipBaseUI) equipBaseUI->GetNode()->SetActive(isActive);
}

void EquipSlot::SetActive_textEquipCount(bool isActive) {
    if (textEquipCount) textEquipCount->GetNode()->SetActive(isActive);
}

void EquipSlot::Set_textEquipCount(int count) {
    Set_textEquipCount(std::to_string(count));
}

void EquipSlot::Set_textEquipCount(const std::string& text) {
    if (!textEquipCount) return;
    textEquipCount->SetText(text);
    SetActive_textEquipCount(true);
}

void EquipSlot::Set_textEquipCount_Color(engine::Color color) {
    if (textEquipCount) textEquipCount->color = color;
}

void EquipSlot::Set_OnClick(std::function<void(EquipSlot&)> callback) {
    onClick_EquipSlot = std::move(callback);
    if (!buttonLongPress) return;
    buttonLongPress->m_Scaler = false;
    buttonLongPress->onClick.RemoveAllListeners();
    buttonLongPress->onClick.AddListener([this] {
        if (onClick_EquipSlot) onClick_EquipSlot(*this);
    });
}

void EquipSlot::SetIsCanClickEquip(bool canClick) {
    if (equipPointOffsetCanvasGroup) equipPointOffsetCanvasGroup->blocksRaycasts = canClick;
}

}  // namespace lc
