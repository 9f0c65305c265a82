#pragma once

#include <memory>

#include "core/scene/UIBase.h"

namespace lc {

// The developer screen for trying each advert kind by hand (ADActionTest on its root). Opened in
// Debug from the lobby's developer buttons or with --scene adtest; closing returns to the lobby.
class UIAdTest : public UIBase {
  public:
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnClick_btnClose();

  protected:
    void Awake() override;
};

}  // namespace lc
