#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace lc::engine {

ToggleGroup* Toggle::Group() const {
    return group ? group->GetComponent<ToggleGroup>() : nullptr;
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) {
        ApplyGraphic();
        return;
    }
    ToggleGroup* g = IsActiveAndEnabled() ? Group() : nullptr;
    if (g) g->Register(this);  // before the change, so it is not taken for a second one on
    isOn_ = on;
    if (g && on) g->NotifyToggleOn(this);
    ApplyGraphic();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    ToggleGroup* g = Group();
    if (isOn_ && g && !g->allowSwitchOff) return;  // the group keeps one on
    SetIsOn(!isOn_);
}

void Toggle::ApplyGraphic() {
    if (Node* n = graphic.Get()) {
        if (auto* gr = n->GetComponent<Graphic>()) gr->SetEnabled(isOn_);
    }
    OnStateShown();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = Group()) g->Register(this);
    ApplyGraphic();
}

void Toggle::Update(float) {
    // The group may be assigned after the toggle was enabled.
    if (ToggleGroup* g = Group()) g->Register(this);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = Group()) g->Unregister(this);
}

}  // namespace lc::engine
