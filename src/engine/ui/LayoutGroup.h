#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/LayoutKey.h"
#include "engine/ui/TextLayout.h"

namespace lc::engine {

class Node;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its node; run by LayoutSystem when its size, settings or
// children changed since it last ran. Children are put on top-left anchors; their pivots are
// respected.
class LayoutGroup : public Component {
  public:
    Padding padding;
    float spacing = 0.0f;  // horizontal/vertical groups; the grid has its own
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    LayoutGroup() { SetLaysOut(); }
    virtual void Arrange() = 0;
    // Size the children need, padding included (what a content size fitter uses).
    virtual Vec2 PreferredSize() const = 0;

    // Arranges unless nothing it reads or writes changed since the last time; true when it ran.
    bool ArrangeIfChanged();
    void LayoutInputsChanged() override;
    bool LayoutDirty() const { return cache_.Dirty(); }
    // The settings and the layout children (their placement too when `placement`): what
    // Arrange and PreferredSize read. False when a group type does not describe its settings.
    bool AppendKey(LayoutKey& key, bool placement) const;

  protected:
    // The settings of a group type beyond the base ones; a type that keeps the default (false)
    // is arranged every pass.
    virtual bool AppendSettings(LayoutKey&) const { return false; }
    std::vector<Node*> LayoutChildren() const;
    // Puts a child's top-left corner at (x, yDown) from the node's top-left, with size.
    static void Place(Node& child, float x, float yDown, Vec2 size);
    Vec2 InnerSize() const;

  private:
    LayoutCache cache_;
};

}  // namespace lc::engine
