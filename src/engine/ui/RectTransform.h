#pragma once

#include "engine/scene/Rect.h"
#include "engine/scene/Vec2.h"

namespace lc::engine {

class Node;

// Placement of a node inside its parent's rectangle. Coordinates are canvas units with y up;
// anchors and pivot are fractions of the parent's / own rectangle, (0, 0) = lower left.
// Every node has one (Node::Rect()).
class RectTransform {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};  // pivot relative to the anchors' reference point
    Vec2 sizeDelta{100.0f, 100.0f};     // size beyond the anchors' span
    Vec2 localScale{1.0f, 1.0f};
    float localRotation = 0.0f;  // degrees, counter-clockwise; affects drawing of this node only

    explicit RectTransform(Node* owner = nullptr) : owner_(owner) {}
    RectTransform(const RectTransform&) = default;
    RectTransform& operator=(const RectTransform& o);  // keeps the owner

    Vec2 Size() const;           // actual width and height in local units
    Rect LocalRect() const;      // own rectangle, origin at the pivot
    Vec2 LocalPosition() const;  // pivot position in the parent's local space
    void SetLocalPosition(Vec2 p);
    Vec2 WorldPosition() const;  // pivot position in canvas units
    void SetWorldPosition(Vec2 p);
    Vec2 WorldScale() const;  // product of local scales up to the root
    Rect WorldRect() const;   // rectangle in canvas units (y up)
    // Canvas point -> this node's local space (origin at the pivot) and back.
    Vec2 WorldToLocal(Vec2 world) const;
    Vec2 LocalToWorld(Vec2 local) const;

    // Where a node sits in canvas space; walked down the tree by the drawer and the raycaster.
    struct Frame {
        Vec2 origin;       // pivot in canvas units
        Vec2 scale{1, 1};  // world scale
        Vec2 size;         // own size in local units
        Vec2 pivot;
        Rect WorldRect() const;
    };
    // This node's frame given its parent's frame.
    Frame ChildFrame(const Frame& parent) const;
    Frame WorldFrame() const;

    // Helpers for code that builds screens.
    void SetSize(Vec2 size);  // sets sizeDelta so that Size() == size under the current anchors
    void Stretch();           // anchors (0,0)-(1,1), zero offsets: fills the parent

  private:
    friend class Node;
    Vec2 ParentSize() const;
    Vec2 ParentRectMin() const;
    Node* owner_;
};

}  // namespace lc::engine
