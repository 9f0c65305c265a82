#pragma once

#include <memory>

#include "core/scene/UIBase.h"

namespace lc {

// The sign-in background: title art, the enter-game button, which runs the sign-in gate, and
// the credits of the picture sets.
class UIGameMainBg : public UIBase {
  public:
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;
    void OnClick_btnEnterGame();
    void OnClick_btnCredits();

  protected:
    void Awake() override;
};

}  // namespace lc
