#pragma once

#include <memory>

#include "core/scene/UIBase.h"
#include "profile/ShopResultData.h"
#include "ui/lobby/AwardRevealView.h"

namespace lc {

// What a shop take paid: one panel of its kind, the multiple, the pieces popping in.
// Argument: [ShopResultData*].
class UIShopGetResult : public UIBase {
  public:
    ShopResultData shown;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;
    void OnClick_btnOk();

  protected:
    void OnDisable() override;

  private:
    bool found_ = false;
    AwardRevealView view_;
};

}  // namespace lc
