#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Node.h"
#include "engine/ui/LayoutSystem.h"

namespace lc::engine {

std::vector<Node*> LayoutGroup::LayoutChildren() const {
    std::vector<Node*> out;
    const Node* n = GetNode();
    for (size_t i = 0; n && i < n->ChildCount(); ++i) {
        Node* c = n->Child(i);
        if (c->ActiveSelf() && !c->IsDestroyed()) out.push_back(c);
    }
    return out;
}

void LayoutGroup::Place(Node& child, float x, float yDown, Vec2 size) {
    RectTransform& rt = child.Rect();
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetSizeDelta(size);
    const Vec2 pivot = rt.Pivot();
    rt.SetAnchoredPosition({x + pivot.x * size.x, -yDown - (1.0f - pivot.y) * size.y});
}

bool LayoutGroup::AppendKey(LayoutKey& key, bool placement) const {
    const Node* n = GetNode();
    key.Add(n->Rect().Size());
    key.Add(padding.left);
    key.Add(padding.right);
    key.Add(padding.top);
    key.Add(padding.bottom);
    key.Add(spacing);
    key.Add(static_cast<int>(childAlignment));
    const bool described = AppendSettings(key);
    for (size_t i = 0; i < n->ChildCount(); ++i) {
        const Node* c = n->Child(i);
        if (!c->ActiveSelf() || c->IsDestroyed()) continue;
        const RectTransform& rt = c->Rect();
        key.Add(static_cast<const void*>(c));
        key.Add(rt.AnchorMin());
        key.Add(rt.AnchorMax());
        key.Add(rt.SizeDelta());
        if (placement) {
            key.Add(rt.Pivot());
            key.Add(rt.AnchoredPosition());
        }
    }
    return described;
}

bool LayoutGroup::ArrangeIfChanged() {
    return cache_.RunIfChanged([this](LayoutKey& key) { return AppendKey(key, true); },
                               [this] { Arrange(); });
}

void LayoutGroup::LayoutInputsChanged() {
    if (cache_.MarkDirty()) LayoutSystem::NoteDirty();
}

Vec2 LayoutGroup::InnerSize() const {
    Vec2 s = GetNode()->Rect().Size();
    return {s.x - padding.left - padding.right, s.y - padding.top - padding.bottom};
}

}  // namespace lc::engine
