#pragma once

#include <functional>
#include <memory>

#include "core/scene/UIBase.h"
#include "ui/lobby/EquipParamsUI.h"
#include "ui/lobby/EquipSlot.h"

namespace lc {

class UIText;

// Details of one piece or item: picture, name, effect lines, and the wear / take off / enhance
// buttons the opener asked for.
class UIEquipInfo : public UIBase {
  public:
    enum class ShowMode { EquipWear = 0, EquipStrip = 1, EquipIntensifyOnly = 2, GameOverEquip = 3 };
    // EquipReplace: the worn piece is to be swapped for one of the bag in one step.
    enum class ClickType { EquipWear = 0, EquipStrip = 1, EquipIntensify = 2, EquipReplace = 3 };
    using ClickEvent = std::function<void(PlayerData_Equip*, ClickType)>;

    // The opener's hook for the buttons; cleared by the lobby bottom bar and the hero screen.
    static inline ClickEvent onClickEvent;
    static inline ShowMode currentShowMode = ShowMode::EquipIntensifyOnly;

    PlayerData_Equip* currentEquipData = nullptr;
    PlayerData_Item* currentItemData = nullptr;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;

    void OnClick_btnEquipWear();
    void OnClick_btnEquipStrip();
    void OnClick_btnEquipReplace();
    void OnClick_btnEquipIntensify();
    void OnClick_btnClose();
    static const char* ClickTypeName(ClickType type);

  private:
    void InitFind();
    // `own` is the piece to act on, null when it was handed read-only.
    void ShowEquip(const PlayerData_Equip& equip, PlayerData_Equip* own);
    void ShowItem(const PlayerData_Item& item, PlayerData_Item* own);
    void ApplyModeButtons();

    bool found_ = false;
    EquipSlot equipSlot_;
    EquipParamsUI params_;
    UIText* textEquipName_ = nullptr;
    engine::Node* textParamTitle_ = nullptr;
    engine::Node* paramsRoot_ = nullptr;
    engine::Node* btnWear_ = nullptr;
    engine::Node* btnStrip_ = nullptr;
    engine::Node* btnReplace_ = nullptr;
    engine::Node* btnIntensify_ = nullptr;
};

}  // namespace lc
