#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Node.h"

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
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.sizeDelta = size;
    rt.anchoredPosition = {x + rt.pivot.x * size.x, -yDown - (1.0f - rt.pivot.y) * size.y};
}

Vec2 LayoutGroup::InnerSize() const {
    Vec2 s = GetNode()->Rect().Size();
    return {s.x - padding.left - padding.right, s.y - padding.top - padding.bottom};
}

}  // namespace lc::engine
