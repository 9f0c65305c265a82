#include "engine/ui/Selectable.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/NodeRefs.h"

namespace lc::engine {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && GroupsAllowInteraction();
}

bool Selectable::GroupsAllowInteraction() const {
    if (!caches_.groupsValid || caches_.groupsVersion != Node::StructureVersion()) {
        caches_.groups.clear();
        for (const Node* n = GetNode(); n; n = n->Parent()) {
            if (auto* g = n->GetComponent<CanvasGroup>(); g && g->Enabled()) caches_.groups.push_back(g);
        }
        caches_.groupsVersion = Node::StructureVersion();
        caches_.groupsValid = true;
    }
    // As CanvasGroup::IsInteractable: upwards until a group refuses or ignores its parents.
    for (const CanvasGroup* g : caches_.groups) {
        if (!g->interactable) return false;
        if (g->ignoreParentGroups) break;
    }
    return true;
}

void Selectable::RemapReferences(const NodeMap& map) {
    RemapRef(targetGraphic, map);
}

Graphic* Selectable::TargetGraphic() const {
    Node* n = targetGraphic ? targetGraphic.Get() : GetNode();
    return n ? n->GetComponent<Graphic>() : nullptr;
}

Selectable::TintState Selectable::CurrentTint() const {
    return {TargetGraphic(), IsInteractable(), pressed_, normalColor, pressedColor, disabledColor};
}

void Selectable::ApplyTint() {
    caches_.tinted = CurrentTint();
    caches_.tintValid = true;
    if (Graphic* g = caches_.tinted.graphic)
        g->tint = !caches_.tinted.interactable ? disabledColor : pressed_ ? pressedColor : normalColor;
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
    caches_.tintValid = false;
    if (Graphic* g = TargetGraphic()) g->tint = normalColor;
}

void Selectable::Update(float) {
    if (!caches_.tintValid || !(CurrentTint() == caches_.tinted)) ApplyTint();
}

}  // namespace lc::engine
