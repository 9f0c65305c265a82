#include "engine/ui/Selectable.h"

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace lc::engine {

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    ApplyTint();
}

void Selectable::SetTargetGraphic(NodeRef target) {
    // The graphic left behind shows its plain colour again.
    if (IsActiveAndEnabled()) {
        if (Graphic* old = TargetGraphic()) old->tint = tints_.normal;
    }
    targetGraphic = std::move(target);
    ApplyTint();
}

void Selectable::SetColors(const Tints& tints) {
    tints_ = tints;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::IsInteractable(GetNode());
}

void Selectable::RefreshTintsBelow(Node& node) {
    std::vector<Selectable*> below;
    node.GetComponentsInChildren(below);
    for (Selectable* s : below) s->ApplyTint();
}

Graphic* Selectable::TargetGraphic() const {
    Node* n = targetGraphic ? targetGraphic.Get() : GetNode();
    return n ? n->GetComponent<Graphic>() : nullptr;
}

void Selectable::ApplyTint() {
    if (!IsActiveAndEnabled()) return;  // OnEnable tints it when it shows again
    Graphic* g = TargetGraphic();
    if (!g) return;
    g->tint = !IsInteractable() ? tints_.disabled : pressed_ ? tints_.pressed : tints_.normal;
}

void Selectable::OnPointerDown(PointerEvent&) {
    pressed_ = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEvent&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    if (Graphic* g = TargetGraphic()) g->tint = tints_.normal;
}

}  // namespace lc::engine
