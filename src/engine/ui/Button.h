#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace lc::engine {

// A pressable button: onClick fires on a click while interactable.
class Button : public Selectable, public PointerClickHandler {
  public:
    Event<> onClick;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    // A copy starts with no listeners: so does a button made one again.
    bool AssignFrom(const Component& original) override {
        onClick.RemoveAllListeners();
        return AssignAs(*this, original);
    }
    void OnPointerClick(PointerEvent& e) override;
};

}  // namespace lc::engine
