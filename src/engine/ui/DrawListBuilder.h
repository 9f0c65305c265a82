#pragma once

#include "engine/ui/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace lc::engine {

class Canvas;

// Walks a canvas tree in draw order (parent before children, children in sibling order, so
// later siblings draw on top) and lists what to draw. Inactive nodes, disabled graphics and
// fully transparent ones are skipped; RectMask2D nodes clip their children.
class DrawListBuilder {
  public:
    static void Build(const Canvas& canvas, DrawList& out);

  private:
    struct Walk;
};

}  // namespace lc::engine
