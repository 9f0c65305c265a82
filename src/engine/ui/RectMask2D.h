#pragma once

#include "engine/scene/Component.h"

namespace lc::engine {

// Clips drawing and pointer hits of everything below this node to its rectangle
// (the viewport of a scroll view).
class RectMask2D : public Component {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    DrawPart DrawRole() const override { return DrawPart::Mask; }
};

}  // namespace lc::engine
