#pragma once

#include <memory>

#include "core/scene/UIBase.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Color.h"
#include "ui/battle/BattleLootView.h"

namespace lc {

class BattleDataManager;
class UIText;

// The loot that survives settlement; confirming an ended run writes it into the profile. During
// a run the same screen is only a view of the loot so far.
class UIBattleOverResult : public UIBase {
  public:
    int last_coin = 0;
    int last_exp = 0;
    int last_diamond = 0;
    size_t maxSlotCount = 8;
    engine::Color color_CanGetFirstAward{0.357f, 0.839f, 0.478f, 1.0f};  // #5BD67A
    engine::Color color_Prompt{0.878f, 0.271f, 0.271f, 1.0f};            // #E04545

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;
    void OnClick_btnOk();
    bool IsPromptPulsing() const { return pulse_ && pulse_->IsActive(); }

  protected:
    void OnDisable() override { StopPulse(); }

  private:
    void InitFind();
    void ShowTitleAndPrompt(const BattleDataManager& run);
    void ShowSlots(BattleDataManager& run);
    void Settle(BattleDataManager& run);
    void StopPulse();

    bool found_ = false;
    UIText* textTitle_ = nullptr;
    UIText* textPrompt_ = nullptr;
    engine::Node* imgEndTitle_ = nullptr;
    BattleLootView loot_;
    engine::Tween::Ptr pulse_;
    std::weak_ptr<BattleDataManager> settledRun_;
};

}  // namespace lc
