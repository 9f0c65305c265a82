#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"
#include "engine/ui/Color.h"

namespace lc::engine {

class Graphic;

// Base of the pressable widgets: interactable switch and colour tint of the target graphic
// (normal, pressed, disabled). A canvas group that is not interactable disables it too. The tint
// is written when what it shows changes (pressed, interactable, a group above, the colours, the
// target), never polled: a still screen's buttons cost nothing per frame.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
  public:
    struct Tints {
        Color normal = Color::White();
        Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // The node whose graphic is tinted; empty = this node. Templates fill it before the node
    // shows; a change at run time goes through SetTargetGraphic, so the tint follows.
    NodeRef targetGraphic;
    void SetTargetGraphic(NodeRef target);
    const Tints& Colors() const { return tints_; }
    void SetColors(const Tints& tints);

    // Interactable itself, enabled in an active node, and every canvas group above allows it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;

    // Re-tints the active selectables at and below node (a canvas group there changed).
    static void RefreshTintsBelow(Node& node);

  protected:
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    void OnParentChanged() override { ApplyTint(); }  // other groups may be above now
    Graphic* TargetGraphic() const;
    void ApplyTint();

  private:
    bool interactable_ = true;
    bool pressed_ = false;
    Tints tints_;
};

}  // namespace lc::engine
