#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace lc::engine {

// Something drawn in the node's rectangle: an Image or a Text.
class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;    // whether pointer raycasts hit this node
    Color tint = Color::White();  // set by buttons and toggles (pressed, disabled); multiplies color

    void SetAlpha(float a) { color.a = a; }
};

}  // namespace lc::engine
