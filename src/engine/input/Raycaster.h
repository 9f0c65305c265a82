#pragma once

#include <vector>

#include "engine/scene/Vec2.h"

namespace lc::engine {

class Canvas;
class Node;

// Nodes under a canvas point, front-most first: nodes with an enabled graphic whose
// raycastTarget is on and whose rectangle holds the point, inside every RectMask2D above them,
// in active subtrees whose canvas groups block raycasts.
class Raycaster {
  public:
    static std::vector<Node*> Raycast(const Canvas& canvas, Vec2 point);
    // Whether node is hit at point (same rules, for one node).
    static bool IsHit(const Node& node, Vec2 point);
};

}  // namespace lc::engine
