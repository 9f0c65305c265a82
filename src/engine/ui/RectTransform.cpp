#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace lc::engine {

RectTransform::RectTransform(const RectTransform& o)
    : anchorMin_(o.anchorMin_),
      anchorMax_(o.anchorMax_),
      pivot_(o.pivot_),
      anchoredPosition_(o.anchoredPosition_),
      sizeDelta_(o.sizeDelta_),
      localScale_(o.localScale_),
      localRotation_(o.localRotation_),
      owner_(o.owner_) {}

RectTransform& RectTransform::operator=(const RectTransform& o) {
    if (this == &o) return *this;
    SetAnchorMin(o.anchorMin_);
    SetAnchorMax(o.anchorMax_);
    SetPivot(o.pivot_);
    SetAnchoredPosition(o.anchoredPosition_);
    SetSizeDelta(o.sizeDelta_);
    SetLocalScale(o.localScale_);
    SetLocalRotation(o.localRotation_);
    return *this;
}

void RectTransform::SetAnchorMin(Vec2 v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    Changed(Change::Size);
}

void RectTransform::SetAnchorMax(Vec2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    Changed(Change::Size);
}

void RectTransform::SetPivot(Vec2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    Changed(Change::Place);
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    Changed(Change::Place);
}

void RectTransform::SetSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Changed(Change::Size);
}

void RectTransform::SetLocalScale(Vec2 v) {
    if (v == localScale_) return;
    localScale_ = v;
    MarkGeometryStale();  // no layout reads the scale
}

void RectTransform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;  // drawn only, nothing cached depends on it
}

void RectTransform::Changed(Change change) {
    MarkGeometryStale();
    if (owner_) owner_->RectChanged(change == Change::Size);
}

void RectTransform::MarkGeometryStale() const {
    // A stale node's whole subtree is stale already: a node is refreshed only after its parent.
    if (stale_) return;
    stale_ = true;
    if (!owner_) return;
    for (size_t i = 0; i < owner_->ChildCount(); ++i) owner_->Child(i)->Rect().MarkGeometryStale();
}

void RectTransform::Refresh() const {
    if (!stale_) return;
    const Node* parent = owner_ ? owner_->Parent() : nullptr;
    if (parent) parent->Rect().Refresh();
    const Vec2 parentSize = parent ? parent->Rect().size_ : Vec2{};
    const Vec2 span = anchorMax_ - anchorMin_;
    // Anchors at one point: the parent's size does not count.
    size_ = span.x == 0.0f && span.y == 0.0f ? sizeDelta_ : span * parentSize + sizeDelta_;
    const Vec2 parentPivot = parent ? parent->Rect().pivot_ : Vec2{};
    const Vec2 base = parent ? Vec2{-parentPivot.x * parentSize.x, -parentPivot.y * parentSize.y} : Vec2{};
    const Vec2 aMin = base + anchorMin_ * parentSize;
    const Vec2 aMax = base + anchorMax_ * parentSize;
    localPosition_ = aMin + (aMax - aMin) * pivot_ + anchoredPosition_;
    world_ = ChildFrame(parent ? parent->Rect().world_ : Frame{});
    stale_ = false;
}

Vec2 RectTransform::ParentSize() const {
    const Node* parent = owner_ ? owner_->Parent() : nullptr;
    return parent ? parent->Rect().Size() : Vec2{};
}

RectTransform::Frame RectTransform::ChildFrame(const Frame& parent) const {
    Vec2 base = parent.pivot * parent.size * -1.0f;
    Vec2 aMin = base + anchorMin_ * parent.size;
    Vec2 aMax = base + anchorMax_ * parent.size;
    Frame f;
    f.size = (anchorMax_ - anchorMin_) * parent.size + sizeDelta_;
    f.pivot = pivot_;
    f.origin = parent.origin + parent.scale * (aMin + (aMax - aMin) * pivot_ + anchoredPosition_);
    f.scale = parent.scale * localScale_;
    return f;
}

RectTransform::Frame RectTransform::WorldFrame() const {
    Refresh();
    return world_;
}

Rect RectTransform::Frame::WorldRect() const {
    Vec2 a = origin + scale * (pivot * size * -1.0f);
    Vec2 b = a + scale * size;
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                            {std::max(a.x, b.x), std::max(a.y, b.y)});
}

Vec2 RectTransform::Size() const {
    Refresh();
    return size_;
}

Rect RectTransform::LocalRect() const {
    Vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::LocalPosition() const {
    Refresh();
    return localPosition_;
}

void RectTransform::SetLocalPosition(Vec2 p) {
    SetAnchoredPosition(anchoredPosition_ + (p - LocalPosition()));
}

Vec2 RectTransform::WorldScale() const {
    Vec2 s = localScale_;
    for (const Node* n = owner_ ? owner_->Parent() : nullptr; n; n = n->Parent())
        s = s * n->Rect().localScale_;
    return s;
}

Vec2 RectTransform::LocalToWorld(Vec2 local) const {
    Vec2 p = LocalPosition() + localScale_ * local;
    const Node* parent = owner_ ? owner_->Parent() : nullptr;
    return parent ? parent->Rect().LocalToWorld(p) : p;
}

Vec2 RectTransform::WorldToLocal(Vec2 world) const {
    const Node* parent = owner_ ? owner_->Parent() : nullptr;
    Vec2 inParent = parent ? parent->Rect().WorldToLocal(world) : world;
    Vec2 s{localScale_.x == 0 ? 1e-6f : localScale_.x, localScale_.y == 0 ? 1e-6f : localScale_.y};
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
    SetSizeDelta(size - (anchorMax_ - anchorMin_) * ParentSize());
}

void RectTransform::Stretch() {
    SetAnchorMin({0, 0});
    SetAnchorMax({1, 1});
    SetAnchoredPosition({0, 0});
    SetSizeDelta({0, 0});
}

}  // namespace lc::engine
