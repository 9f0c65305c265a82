#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace lc::engine {

namespace {
bool Vertical(SliderDirection d) {
    return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
}  // namespace

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(v);
}

float Slider::NormalizedValue() const {
    return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::SetFromPointer(const PointerEvent& e) {
    if (!IsInteractable()) return;
    Rect r = GetNode()->Rect().LocalRect();
    Vec2 p = GetNode()->Rect().WorldToLocal(e.position);
    bool vertical = Vertical(direction);
    float span = vertical ? r.h : r.w;
    if (span <= 0) return;
    float t = vertical ? (p.y - r.y) / span : (p.x - r.x) / span;
    SetNormalizedValue(Reversed(direction) ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEvent& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e);
}

void Slider::OnDrag(PointerEvent& e) {
    SetFromPointer(e);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value_, false);
}

void Slider::Update(float) {
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = std::clamp(NormalizedValue(), 0.0f, 1.0f);
    int axis = Vertical(direction) ? 1 : 0;
    bool rev = Reversed(direction);
    auto withAxis = [axis](Vec2 v, float value) {
        (axis ? v.y : v.x) = value;
        return v;
    };
    if (Node* fill = fillRect.Get()) {
        RectTransform& rt = fill->Rect();
        rt.SetAnchors(withAxis({0, 0}, rev ? 1.0f - t : 0.0f), withAxis({1, 1}, rev ? 1.0f : t));
        rt.SetAnchoredPosition({0, 0});
        rt.SetSizeDelta({0, 0});
    }
    if (Node* handle = handleRect.Get()) {
        // The handle keeps its own size, centred across the bar at the value.
        RectTransform& rt = handle->Rect();
        float pos = rev ? 1.0f - t : t;
        const Vec2 at = axis ? Vec2{0.5f, pos} : Vec2{pos, 0.5f};
        rt.SetAnchors(at, at);
        rt.SetAnchoredPosition({0, 0});
    }
}

}  // namespace lc::engine
