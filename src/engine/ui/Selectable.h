#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"
#include "engine/ui/Color.h"

namespace lc::engine {

class Graphic;

// Base of the pressable widgets: interactable switch and colour tint of the target graphic
// (normal, pressed, disabled). A canvas group that is not interactable disables it too.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
  public:
    bool interactable = true;
    NodeRef targetGraphic;  // node whose graphic is tinted; empty = this node
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    void RemapReferences(const NodeMap& map) override;
    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;

  protected:
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    void Update(float dt) override;
    Graphic* TargetGraphic() const;
    void ApplyTint();

  private:
    bool pressed_ = false;
};

}  // namespace lc::engine
