#pragma once

#include "engine/scene/Rect.h"
#include "engine/scene/Vec2.h"

namespace lc::engine {

class Node;

// Placement of a node inside its parent's rectangle. Coordinates are canvas units with y up;
// anchors and pivot are fractions of the parent's / own rectangle, (0, 0) = lower left.
// Every node has one (Node::Rect()). The fields are behind setters: a change marks this node's
// cached geometry (and its subtree's) stale and tells the layout pass which groups and fitters
// have to look again; setting the value already there does nothing.
class RectTransform {
  public:
    explicit RectTransform(Node* owner = nullptr) : owner_(owner) {}
    RectTransform(const RectTransform& o);
    RectTransform& operator=(const RectTransform& o);  // keeps the owner

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }  // pivot relative to the anchors
    Vec2 SizeDelta() const { return sizeDelta_; }                // size beyond the anchors' span
    Vec2 LocalScale() const { return localScale_; }
    float LocalRotation() const { return localRotation_; }  // degrees, counter-clockwise; this node only

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max) {
        SetAnchorMin(min);
        SetAnchorMax(max);
    }
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetLocalScale(Vec2 v);
    void SetLocalRotation(float degrees);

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

    // The cached geometry of this subtree is stale (the node moved to another parent).
    void MarkGeometryStale() const;

  private:
    friend class Node;
    enum class Change { Place, Size };
    void Changed(Change change);
    // Cached geometry, valid while !stale_: own size, position in the parent and world frame.
    void Refresh() const;
    Vec2 ParentSize() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0.0f, 0.0f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    Vec2 localScale_{1.0f, 1.0f};
    float localRotation_ = 0.0f;
    Node* owner_;
    mutable bool stale_ = true;
    mutable Vec2 size_;
    mutable Vec2 localPosition_;
    mutable Frame world_;
};

}  // namespace lc::engine
