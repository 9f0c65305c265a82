#pragma once

#include <memory>

#include "engine/ui/Toggle.h"

namespace lc {

// An on/off switch whose look follows its state: the target image hides while on, and the
// first text below shows "开" (on) or "关" (off).
class UIToggle : public engine::Toggle {
  public:
    static constexpr const char* kOnText = "开";
    static constexpr const char* kOffText = "关";

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnPointerClick(engine::PointerEvent& e) override;
    void UpdateStateStyle();

  protected:
    void OnEnable() override;
};

}  // namespace lc
