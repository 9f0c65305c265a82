#include "engine/ui/RectTransform.h"

#include "engine/scene/Node.h"

namespace lc::engine {

RectTransform& RectTransform::operator=(const RectTransform& o) {
    anchorMin = o.anchorMin;
    anchorMax = o.anchorMax;
    pivot = o.pivot;
    anchoredPosition = o.anchoredPosition;
    sizeDelta = o.sizeDelta;
    localScale = o.localScale;
    localRotation = o.localRotation;
    return *this;
}

Vec2 RectTransform::ParentSize() const {
    const Node* parent = owner_ ? owner_->Parent() : nullptr;
    return parent ? parent->Rect().Size() : Vec2{};
}

Vec2 RectTransform::ParentRectMin() const {
    const Node* parent = owner_ ? owner_->Parent() : nullptr;
    return parent ? parent->Rect().LocalRect().Min() : Vec2{};
}

RectTransform::Frame RectTransform::ChildFrame(const Frame& parent) const {
    Vec2 base = parent.pivot * parent.size * -1.0f;
    Vec2 aMin = base + anchorMin * parent.size;
    Vec2 aMax = base + anchorMax * parent.size;
    Frame f;
    f.size = (anchorMax - anchorMin) * parent.size + sizeDelta;
    f.pivot = pivot;
    f.origin = parent.origin + parent.scale * (aMin + (aMax - aMin) * pivot + anchoredPosition);
    f.scale = parent.scale * localScale;
    return f;
}

RectTransform::Frame RectTransform::WorldFrame() const {
    const Node* parent = owner_ ? owner_->Parent() : nullptr;
    Frame p = parent ? parent->Rect().WorldFrame() : Frame{};
    return ChildFrame(p);
}

Rect RectTransform::Frame::WorldRect() const {
    Vec2 a = origin + scale * (pivot * size * -1.0f);
    Vec2 b = a + scale * size;
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                            {std::max(a.x, b.x), std::max(a.y, b.y)});
}

Vec2 RectTransform::Size() const {
    const Vec2 span = anchorMax - anchorMin;
    // Anchors at one point: the parent's size does not count, so it is not walked up for.
    if (span.x == 0.0f && span.y == 0.0f) return sizeDelta;
    return span * ParentSize() + sizeDelta;
}

Rect RectTransform::LocalRect() const {
    Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::LocalPosition() const {
    Vec2 parentSize = ParentSize();
    Vec2 base = ParentRectMin();
    Vec2 aMin = base + anchorMin * parentSize;
    Vec2 aMax = base + anchorMax * parentSize;
    return aMin + (aMax - aMin) * pivot + anchoredPosition;
}

void RectTransform::SetLocalPosition(Vec2 p) {
    anchoredPosition += p - LocalPosition();
}

Vec2 RectTransform::WorldScale() const {
    Vec2 s = localScale;
    for (const Node* n = owner_ ? owner_->Parent() : nullptr; n; n = n->Parent())
        s = s * n->Rect().localScale;
    return s;
}

Vec2 RectTransform::LocalToWorld(Vec2 local) const {
    Vec2 p = LocalPosition() + localScale * local;
    const Node* parent = owner_ ? owner_->Parent() : nullptr;
    return parent ? parent->Rect().LocalToWorld(p) : p;
}

Vec2 RectTransform::WorldToLocal(Vec2 world) const {
    const Node* parent = owner_ ? owner_->Parent() : nullptr;
    Vec2 inParent = parent ? parent->Rect().WorldToLocal(world) : world;
    Vec2 s{localScale.x == 0 ? 1e-6f : localScale.x, localScale.y == 0 ? 1e-6f : localScale.y};
    return (inParent - LocalPosition()) / s;
}

Vec2 RectTransform::WorldPosition() const {
    return LocalToWorld({0, 0});
}

void RectTransform::SetWorldPosition(Vec2 p) {
    const Node* parent = owner_ ? owner_->Parent() : nullptr;
    SetLocalPosition(parent ? parent->Rect().WorldToLocal(p) : p);
}

Rect RectTransform::WorldRect() const {
    return WorldFrame().WorldRect();
}

void RectTransform::SetSize(Vec2 size) {
    sizeDelta = size - (anchorMax - anchorMin) * ParentSize();
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

}  // namespace lc::engine
