#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"
#include "engine/ui/Color.h"

namespace lc::engine {

class CanvasGroup;
class Graphic;

// Base of the pressable widgets: interactable switch and colour tint of the target graphic
// (normal, pressed, disabled). A canvas group that is not interactable disables it too. The
// tint is written only when what it shows changed (pressed, interactable, a group, the colours).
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
    struct TintState {
        Graphic* graphic = nullptr;
        bool interactable = false;
        bool pressed = false;
        Color normal, pressedTint, disabled;
        bool operator==(const TintState&) const = default;
    };
    TintState CurrentTint() const;
    // The canvas groups above, found again only when the tree changed.
    bool GroupsAllowInteraction() const;

    // What was last written and found; a copy starts without, as it tints another graphic.
    struct Caches {
        TintState tinted;
        bool tintValid = false;
        std::vector<const CanvasGroup*> groups;
        std::uint64_t groupsVersion = 0;
        bool groupsValid = false;
        Caches() = default;
        Caches(const Caches&) {}
        Caches& operator=(const Caches&) = delete;
    };

    bool pressed_ = false;
    mutable Caches caches_;
};

}  // namespace lc::engine
