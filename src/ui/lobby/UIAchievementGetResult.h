#pragma once

#include <memory>

#include "config/Configs.h"
#include "core/scene/UIBase.h"
#include "ui/lobby/AwardRevealView.h"

namespace lc {

// The awards of a claimed task. Argument: [const Configs::Task*].
class UIAchievementGetResult : public UIBase {
  public:
    static constexpr float kSlotDrop = 100.0f;  // the slots sit lower under a currency panel

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;
    void OnClick_btnOk();

  protected:
    void OnDisable() override;

  private:
    bool found_ = false;
    float slotBaseY_ = 0;
    AwardRevealView view_;
};

}  // namespace lc
