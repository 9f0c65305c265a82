#include "engine/ui/LayoutSystem.h"

#include <cstdint>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"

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
    void MarkAll() const {
        for (ContentSizeFitter* f : fitters) f->LayoutInputsChanged();
        for (LayoutGroup* g : groups) g->LayoutInputsChanged();
    }
    void Run() const {
        for (ContentSizeFitter* f : fitters) {
            if (f->Enabled() && f->LayoutDirty()) f->FitIfChanged();
        }
        for (LayoutGroup* g : groups) {
            if (g->Enabled() && g->LayoutDirty()) g->ArrangeIfChanged();
        }
    }
    // Marked after their turn in this pass (or always looked at): next pass looks again.
    size_t StillDirty() const {
        size_t n = 0;
        for (ContentSizeFitter* f : fitters) n += f->Enabled() && f->LayoutDirty();
        for (LayoutGroup* g : groups) n += g->Enabled() && g->LayoutDirty();
        return n;
    }
};

// What a text's size depends on beyond the text itself.
struct TextGlobals {
    float sizeScale = 0;
    unsigned generation = 0;
    bool operator==(const TextGlobals&) const = default;
    static TextGlobals Now() { return {Text::SizeScale(), TextMeasurer::Generation()}; }
};

// The frame root's order, with the tree version it was made at.
struct CachedOrder {
    const Node* root = nullptr;
    std::uint64_t version = 0;
    std::uint64_t marks = 0;  // dirty marks seen by the last pass
    size_t stillDirty = 0;
    TextGlobals globals;
    PassOrder order;
};

CachedOrder& Cached() {
    static CachedOrder cached;
    return cached;
}

}  // namespace

void LayoutSystem::Run(Node& root) {
    CachedOrder& c = Cached();
    const TextGlobals globals = TextGlobals::Now();
    if (c.root != &root || c.version != Node::LayoutListVersion() || !(c.globals == globals)) {
        c.order = {};
        c.order.Collect(root);
        c.root = &root;
        c.version = Node::LayoutListVersion();
        c.globals = globals;
        // What changed while a subtree was out of the list, or the text size, is not known.
        c.order.MarkAll();
    } else if (c.marks == dirtyMarks_ && c.stillDirty == 0) {
        return;
    }
    c.order.Run();
    c.marks = dirtyMarks_;
    c.stillDirty = c.order.StillDirty();
}

void LayoutSystem::ForceRebuild(Node& root) {
    PassOrder order;
    order.Collect(root);
    order.MarkAll();
    order.Run();
}

}  // namespace lc::engine
