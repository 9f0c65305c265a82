#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace lc::engine {

// Something drawn in the node's rectangle: an Image or a Text.
class Graphic : public Component {
  public:
    enum class Kind { Image, Text };

    Color color = Color::White();
    bool raycastTarget = true;    // whether pointer raycasts hit this node
    Color tint = Color::White();  // set by buttons and toggles (pressed, disabled); multiplies color

    void SetAlpha(float a) { color.a = a; }
    // Which of the two it is: the draw walk asks every component each frame, without RTTI.
    Kind GraphicKind() const { return kind_; }
    const Graphic* AsGraphic() const override { return this; }

  protected:
    explicit Graphic(Kind kind) : kind_(kind) {}

  private:
    Kind kind_;
};

}  // namespace lc::engine
