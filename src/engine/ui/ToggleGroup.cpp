#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace lc::engine {

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles_) {
        if (t->IsOn()) return t;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    bool keep = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : std::vector<Toggle*>(toggles_)) t->SetIsOn(false);
    allowSwitchOff = keep;
}

void ToggleGroup::Register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) != toggles_.end()) return;
    toggles_.push_back(t);
    // A second toggle arriving already on gives way to the one that was on.
    if (t->IsOn()) {
        for (Toggle* other : toggles_) {
            if (other != t && other->IsOn()) {
                t->SetIsOnWithoutNotify(false);
                break;
            }
        }
    }
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase(toggles_, t);
}

void ToggleGroup::NotifyToggleOn(Toggle* t) {
    for (Toggle* other : std::vector<Toggle*>(toggles_)) {
        if (other != t && other->IsOn()) other->SetIsOn(false);
    }
}

}  // namespace lc::engine
