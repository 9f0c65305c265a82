#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace lc::engine {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& o) : Component(o), allowSwitchOff(o.allowSwitchOff) {}

    Toggle* ActiveToggle() const;
    bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
    void SetAllTogglesOff();
    const std::vector<Toggle*>& Toggles() const { return toggles_; }

  private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyToggleOn(Toggle* t);
    std::vector<Toggle*> toggles_;  // enabled toggles naming this group
};

}  // namespace lc::engine
