#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace lc {

// Outline around the glyphs of the text on the same node, in screen pixels (the renderer
// draws it with the text; 0 = none).
class OutlineEx : public engine::Component {
  public:
    engine::Color color = engine::Color::Black();
    float width = 1.0f;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void Refresh(engine::Color newColor, float newWidth);
};

}  // namespace lc
