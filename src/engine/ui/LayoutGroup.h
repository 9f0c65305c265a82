#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"
#include "engine/ui/TextLayout.h"

namespace lc::engine {

class Node;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its node; run by LayoutSystem each frame. Children are put
// on top-left anchors; their pivots are respected.
class LayoutGroup : public Component {
  public:
    Padding padding;
    float spacing = 0.0f;  // horizontal/vertical groups; the grid has its own
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void Arrange() = 0;
    // Size the children need, padding included (what a content size fitter uses).
    virtual Vec2 PreferredSize() const = 0;

  protected:
    std::vector<Node*> LayoutChildren() const;
    // Puts a child's top-left corner at (x, yDown) from the node's top-left, with size.
    static void Place(Node& child, float x, float yDown, Vec2 size);
    Vec2 InnerSize() const;
    static float AlignX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
    static float AlignY(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }
};

}  // namespace lc::engine
