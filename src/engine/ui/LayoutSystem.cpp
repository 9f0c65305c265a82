#include "engine/ui/LayoutSystem.h"

#include <cstdint>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace lc::engine {

namespace {

// Subtrees without a group or a fitter have nothing to lay out.
bool Skip(const Node& n) {
    return !n.ActiveSelf() || n.IsDestroyed() || n.LayoutComponentCount() == 0;
}

// The pass order: fitters after their subtree (leaves up), groups before theirs (top down).
struct PassOrder {
    std::vector<ContentSizeFitter*> fitters;
    std::vector<LayoutGroup*> groups;

    void Collect(Node& n) {
        if (Skip(n)) return;
        if (auto* g = n.GetComponent<LayoutGroup>()) groups.push_back(g);
        for (size_t i = 0; i < n.ChildCount(); ++i) Collect(*n.Child(i));
        if (auto* f = n.GetComponent<ContentSizeFitter>()) fitters.push_back(f);
    }
    void Run() const {
        for (ContentSizeFitter* f : fitters) {
            if (f->Enabled()) f->FitIfChanged();
        }
        for (LayoutGroup* g : groups) {
            if (g->Enabled()) g->ArrangeIfChanged();
        }
    }
};

// The frame root's order, with the tree version it was made at.
struct CachedOrder {
    const Node* root = nullptr;
    std::uint64_t version = 0;
    PassOrder order;
};

CachedOrder& Cached() {
    static CachedOrder cached;
    return cached;
}

}  // namespace

void LayoutSystem::Run(Node& root) {
    CachedOrder& c = Cached();
    if (c.root != &root || c.version != Node::LayoutListVersion()) {
        c.order = {};
        c.order.Collect(root);
        c.root = &root;
        c.version = Node::LayoutListVersion();
    }
    c.order.Run();
}

void LayoutSystem::ForceRebuild(Node& root) {
    PassOrder order;
    order.Collect(root);
    order.Run();
}

}  // namespace lc::engine
