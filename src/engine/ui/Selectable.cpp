#include "engine/ui/Selectable.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/NodeRefs.h"

namespace lc::engine {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractable(GetNode());
}

void Selectable::RemapReferences(const NodeMap& map) {
    RemapRef(targetGraphic, map);
}

Graphic* Selectable::TargetGraphic() const {
    Node* n = targetGraphic ? targetGraphic.Get() : GetNode();
    return n ? n->GetComponent<Graphic>() : nullptr;
}

void Selectable::ApplyTint() {
    if (Graphic* g = TargetGraphic())
        g->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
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
    if (Graphic* g = TargetGraphic()) g->tint = normalColor;
}

void Selectable::Update(float) {
    ApplyTint();
}

}  // namespace lc::engine
