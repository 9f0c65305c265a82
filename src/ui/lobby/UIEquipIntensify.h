#pragma once

#include <memory>

#include "core/scene/UIBase.h"
#include "profile/EquipIntensify.h"
#include "ui/lobby/EquipParamsUI.h"
#include "ui/lobby/EquipSlot.h"
#include "ui/widgets/ItemAry.h"

namespace lc::engine {
class Image;
}

namespace lc {

class UIText;

// Enhancement of one piece: hold consumable slots to choose stones and pieces, see the
// experience, the coin and diamond balance and the preview bar, confirm for at most one star.
class UIEquipIntensify : public UIBase {
  public:
    static constexpr float kFeedRepeatInterval = 0.1f;

    EquipIntensify intensify;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;

    // Asks first when the choice holds pieces better than the target.
    void OnClick_btnEquipIntensify();
    void OnClick_btnReset();
    void OnClick_btnClose();
    // One held step on consumable slot i (what the slot's long press does).
    void FeedStep(size_t entry);
    void ReleaseFeed();
    EquipSlot* ConsumableSlot(size_t index);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Confirm();
    void InitFind();
    void ShowTarget(bool starGained);
    void ShowConsumables();
    void ShowTotals();
    void ShowSlotCount(EquipSlot& slot, const IntensifyConsumablesEquipData& entry);
    void ClearChoice();
    void OnCurrencyChanged() { ShowTotals(); }

    bool found_ = false;
    EquipSlot targetSlot_;
    EquipParamsUI params_;
    UIText *textEquipName_ = nullptr, *textEquipExp_ = nullptr;
    UIText *textCurrentStarLv_ = nullptr, *textNextStarLv_ = nullptr, *textConsumablesExp_ = nullptr;
    UIText *textCostExp_ = nullptr, *textCostCoin_ = nullptr, *textCostDiamond_ = nullptr;
    engine::Image *imgStarExp_ = nullptr, *imgStarExpPreview_ = nullptr;
    engine::Node *btnConfirm_ = nullptr, *btnReset_ = nullptr;
    std::shared_ptr<ItemAry<EquipSlot>> slots_;
};

}  // namespace lc
