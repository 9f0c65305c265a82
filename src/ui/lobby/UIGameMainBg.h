#pragma once

#include <memory>

#include "core/scene/UIBase.h"

namespace lc {

// The sign-in background: title art and the enter-game button, which runs the sign-in gate.
class UIGameMainBg : public UIBase {
  public:
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;
    void OnClick_btnEnterGame();

  protected:
    void Awake() override;
};

}  // namespace lc
