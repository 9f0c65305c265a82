#pragma once

#include <memory>

#include "engine/ui/Toggle.h"

namespace lc {

// An on/off switch whose look follows its state: the target image hides while on, and the
// child text "state" (else the first text below) shows the language table's "common_on" (开) or
// "common_off" (关).
class UIToggle : public engine::Toggle {
  public:
    static constexpr const char* kOnKey = "common_on";
    static constexpr const char* kOffKey = "common_off";
    static constexpr const char* kStatePath = "state";

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void UpdateStateStyle();

  protected:
    // Every change of state restyles, also one made without notice (a screen showing a saved
    // volume), so the switch never shows the other state's word or no switch at all.
    void OnStateShown() override { UpdateStateStyle(); }
};

}  // namespace lc
