#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/GameTime.h"
#include "engine/scene/Node.h"

namespace lc::engine {

namespace {
float Axis(const Vec2& v, int axis) {
    return axis ? v.y : v.x;
}
float& AxisRef(Vec2& v, int axis) {
    return axis ? v.y : v.x;
}
}  // namespace

Node* ScrollView::Viewport() const {
    return viewport ? viewport.Get() : GetNode();
}

// Offsets of the content's pivot (in the viewport's space) that keep it covering the view.
ScrollView::Range ScrollView::AxisRange(int axis) const {
    Node* c = content.Get();
    Node* v = Viewport();
    if (!c || !v) return {};
    Rect view = v->Rect().LocalRect();
    Vec2 pos = c->Rect().LocalPosition();
    Rect local = c->Rect().LocalRect();
    Vec2 scale = c->Rect().LocalScale();
    float cMin = Axis(pos, axis) + Axis(local.Min() * scale, axis);
    float cSize = Axis(local.Size() * scale, axis);
    float vMin = Axis(view.Min(), axis), vSize = Axis(view.Size(), axis);
    float offsetOfMin = Axis(pos, axis) - cMin;  // pivot minus content's low edge
    if (cSize <= vSize) {
        // Short content rests at the top (vertical) or the left (horizontal).
        float rest = axis ? vMin + vSize - cSize + offsetOfMin : vMin + offsetOfMin;
        return {rest, rest};
    }
    return {vMin + vSize - cSize + offsetOfMin, vMin + offsetOfMin};
}

void ScrollView::Clamp() {
    Node* c = content.Get();
    if (!c) return;
    Vec2 pos = c->Rect().LocalPosition();
    Vec2 target = pos;
    for (int axis = 0; axis < 2; ++axis) {
        Range r = AxisRange(axis);
        float& p = AxisRef(target, axis);
        float clamped = std::clamp(p, r.min, r.max);
        if (clamped != p) AxisRef(velocity_, axis) = 0.0f;
        p = clamped;
    }
    if (!(target == pos)) c->Rect().SetLocalPosition(target);
}

void ScrollView::MoveBy(Vec2 delta) {
    Node* c = content.Get();
    if (!c) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    Vec2 before = c->Rect().LocalPosition();
    c->Rect().SetLocalPosition(before + delta);
    Clamp();
    if (!(c->Rect().LocalPosition() == before)) onValueChanged.Invoke();
}

void ScrollView::OnBeginDrag(PointerEvent&) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollView::OnDrag(PointerEvent& e) {
    Node* v = Viewport();
    if (!v) return;
    Vec2 scale = v->Rect().WorldScale();
    Vec2 delta{e.delta.x / (scale.x == 0 ? 1 : scale.x), e.delta.y / (scale.y == 0 ? 1 : scale.y)};
    MoveBy(delta);
    double dt = GameTime::UnscaledDeltaTime();
    if (dt > 0) velocity_ = Vec2::Lerp(velocity_, delta * static_cast<float>(1.0 / dt), 0.5f);
}

void ScrollView::OnEndDrag(PointerEvent&) {
    dragging_ = false;
}

void ScrollView::OnScroll(PointerEvent& e) {
    velocity_ = {};
    // Wheel up (positive) shows what is above: content moves down.
    Vec2 d = e.scrollDelta * scrollSensitivity;
    // A horizontal-only list turns the ordinary wheel into sideways scrolling.
    float x = vertical ? d.x : d.x - d.y;
    MoveBy({x, -d.y});
}

ScrollView::Placement ScrollView::CurrentPlacement() const {
    Node* c = content.Get();
    Node* v = Viewport();
    if (!c || !v) return {};
    const RectTransform& cr = c->Rect();
    const RectTransform& vr = v->Rect();
    return {cr.LocalPosition(), cr.Size(), cr.Pivot(), cr.LocalScale(), vr.Size(), vr.Pivot()};
}

void ScrollView::Update(float) {
    // Clamped already unless the content or the view changed since.
    const Placement now = CurrentPlacement();
    if (!clampedValid_ || !(now == clamped_)) {
        Clamp();
        clamped_ = CurrentPlacement();
        clampedValid_ = true;
    }
    if (dragging_ || !inertia) return;
    float dt = static_cast<float>(GameTime::UnscaledDeltaTime());
    if (dt <= 0 || (std::abs(velocity_.x) < 1 && std::abs(velocity_.y) < 1)) {
        velocity_ = {};
        return;
    }
    MoveBy(velocity_ * dt);
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
}

// At the range's low end the content's top (right) edge meets the view's: that is position 1.
float ScrollView::NormalizedPosition(int axis) const {
    Node* c = content.Get();
    Range r = AxisRange(axis);
    if (!c || r.max <= r.min) return axis ? 1.0f : 0.0f;
    return 1.0f - (Axis(c->Rect().LocalPosition(), axis) - r.min) / (r.max - r.min);
}

void ScrollView::SetNormalizedPosition(int axis, float t) {
    Node* c = content.Get();
    if (!c) return;
    Range r = AxisRange(axis);
    Vec2 p = c->Rect().LocalPosition();
    AxisRef(p, axis) = r.min + (r.max - r.min) * (1.0f - std::clamp(t, 0.0f, 1.0f));
    c->Rect().SetLocalPosition(p);
}

}  // namespace lc::engine
