#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Node.h"
#include "engine/ui/Selectable.h"

namespace lc::engine {

namespace {
// Walks the enabled groups from node upwards until one ignores its parents.
template <class F>
void ForEachGroup(const Node* node, F&& f) {
    for (const Node* n = node; n; n = n->Parent()) {
        auto* g = n->GetComponent<CanvasGroup>();
        if (!g || !g->Enabled()) continue;
        if (!f(*g) || g->IgnoreParentGroups()) return;
    }
}
}  // namespace

void CanvasGroup::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    RetintBelow();
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
    if (ignoreParentGroups_ == on) return;
    ignoreParentGroups_ = on;
    RetintBelow();
}

void CanvasGroup::RetintBelow() {
    if (Node* n = GetNode(); n && n->ActiveInHierarchy()) Selectable::RefreshTintsBelow(*n);
}

float CanvasGroup::EffectiveAlpha(const Node* node) {
    float a = 1.0f;
    ForEachGroup(node, [&](const CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::IsInteractable(const Node* node) {
    bool ok = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { return ok = g.Interactable(); });
    return ok;
}

bool CanvasGroup::BlocksRaycasts(const Node* node) {
    bool ok = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

}  // namespace lc::engine
