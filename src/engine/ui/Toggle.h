#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace lc::engine {

class ToggleGroup;

// An on/off switch. Its graphic (the check mark) is drawn only while on. In a group, turning
// one on turns the others off.
class Toggle : public Selectable, public PointerClickHandler {
  public:
    NodeRef graphic;  // check mark node; its Graphic is enabled while on
    NodeRef group;    // node holding the ToggleGroup, if any
    Event<bool> onValueChanged;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(PointerEvent& e) override;
    ToggleGroup* Group() const;

  protected:
    // Called whenever the state is drawn anew (changed, with or without notice, or enabled).
    virtual void OnStateShown() {}
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

  private:
    void Set(bool on, bool notify);
    void ApplyGraphic();
    bool isOn_ = false;
};

}  // namespace lc::engine
