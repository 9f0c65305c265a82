#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace lc::engine {

Vec2 LinearLayoutGroup::ChildSize(const Node& child, Vec2 inner, size_t count) const {
    Vec2 s = child.Rect().Size();
    float mainShare = count ? ((axis_ ? inner.y : inner.x) - spacing * (count - 1)) / count : 0.0f;
    if (childControlWidth) s.x = axis_ == 0 ? mainShare : inner.x;
    if (childControlHeight) s.y = axis_ == 1 ? mainShare : inner.y;
    return s;
}

bool LinearLayoutGroup::AppendSettings(LayoutKey& key) const {
    key.Add(childControlWidth);
    key.Add(childControlHeight);
    key.Add(axis_);
    return true;
}

void LinearLayoutGroup::Arrange() {
    auto children = LayoutChildren();
    if (children.empty()) return;
    Vec2 inner = InnerSize();
    float total = 0.0f;
    for (Node* c : children) {
        Vec2 s = ChildSize(*c, inner, children.size());
        total += axis_ ? s.y : s.x;
    }
    total += spacing * (children.size() - 1);
    float cursor =
        axis_ ? (inner.y - total) * AnchorY(childAlignment) : (inner.x - total) * AnchorX(childAlignment);
    for (Node* c : children) {
        Vec2 s = ChildSize(*c, inner, children.size());
        if (axis_ == 0) {
            float y = (inner.y - s.y) * AnchorY(childAlignment);
            Place(*c, padding.left + cursor, padding.top + y, s);
            cursor += s.x + spacing;
        } else {
            float x = (inner.x - s.x) * AnchorX(childAlignment);
            Place(*c, padding.left + x, padding.top + cursor, s);
            cursor += s.y + spacing;
        }
    }
}

Vec2 LinearLayoutGroup::PreferredSize() const {
    auto children = LayoutChildren();
    float main = 0.0f, cross = 0.0f;
    for (Node* c : children) {
        Vec2 s = c->Rect().Size();
        main += axis_ ? s.y : s.x;
        cross = std::max(cross, axis_ ? s.x : s.y);
    }
    if (!children.empty()) main += spacing * (children.size() - 1);
    float padX = padding.left + padding.right, padY = padding.top + padding.bottom;
    return axis_ ? Vec2{cross + padX, main + padY} : Vec2{main + padX, cross + padY};
}

}  // namespace lc::engine
