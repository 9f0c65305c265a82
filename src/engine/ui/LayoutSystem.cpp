#include "engine/ui/LayoutSystem.h"

#include "engine/scene/Node.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace lc::engine {

namespace {

// Subtrees without a group or a fitter have nothing to lay out.
bool Skip(const Node& n) {
    return !n.ActiveSelf() || n.IsDestroyed() || n.LayoutComponentCount() == 0;
}

void FitUp(Node& n) {
    if (Skip(n)) return;
    for (size_t i = 0; i < n.ChildCount(); ++i) FitUp(*n.Child(i));
    if (auto* f = n.GetComponent<ContentSizeFitter>(); f && f->Enabled()) f->FitIfChanged();
}

void ArrangeDown(Node& n) {
    if (Skip(n)) return;
    if (auto* g = n.GetComponent<LayoutGroup>(); g && g->Enabled()) g->ArrangeIfChanged();
    for (size_t i = 0; i < n.ChildCount(); ++i) ArrangeDown(*n.Child(i));
}

}  // namespace

void LayoutSystem::Run(Node& root) {
    FitUp(root);
    ArrangeDown(root);
}

}  // namespace lc::engine
