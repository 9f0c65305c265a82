#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace lc::engine {

// A pressable button: onClick fires on a click while interactable.
class Button : public Selectable, public PointerClickHandler {
  public:
    Event<> onClick;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    void OnPointerClick(PointerEvent& e) override;
};

}  // namespace lc::engine
