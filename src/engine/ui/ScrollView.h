#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"
#include "engine/ui/Event.h"

namespace lc::engine {

// Scrolls its content (a child of the viewport) by dragging and by the wheel, kept inside
// the viewport's bounds; content smaller than the viewport sits at the top (left). The
// viewport should carry a RectMask2D so rows outside it are neither drawn nor hit.
class ScrollView : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
  public:
    NodeRef content;
    NodeRef viewport;  // empty = this node
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept per second
    float scrollSensitivity = 60.0f;  // canvas units per wheel step
    Event<> onValueChanged;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

    // 0 = bottom (left) end, 1 = top (right) end of the scrollable range.
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float t) { SetNormalizedPosition(1, t); }
    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float t) { SetNormalizedPosition(0, t); }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    void OnScroll(PointerEvent& e) override;

  protected:
    void Update(float dt) override;

  private:
    struct Range {
        float min = 0, max = 0;  // allowed content offsets on one axis
    };
    Node* Viewport() const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float t);
    Range AxisRange(int axis) const;
    void MoveBy(Vec2 delta);
    void Clamp();
    // What the clamp reads: content and view rectangles and the content's place.
    struct Placement {
        Vec2 position, size, pivot, scale, viewSize, viewPivot;
        bool operator==(const Placement&) const = default;
    };
    Placement CurrentPlacement() const;
    Placement clamped_{};
    bool clampedValid_ = false;
    Vec2 velocity_{};
    bool dragging_ = false;
};

}  // namespace lc::engine
