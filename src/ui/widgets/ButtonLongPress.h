#pragma once

#include <memory>

#include "engine/ui/Event.h"
#include "ui/widgets/UIButton.h"

namespace lc {

// A button that repeats while held: onClickLongPress(true) right after the press and then every
// notifyEventIntervalTime seconds (real time), onClickLongPress(false) once on release. Hiding
// the button stops the repeat without a false step. The normal click still happens.
class ButtonLongPress : public UIButton {
  public:
    engine::Event<bool> onClickLongPress;
    float notifyEventIntervalTime = 0.2f;
    static constexpr float kFirstStepDelay = 0.001f;

    ButtonLongPress() = default;
    ButtonLongPress(const ButtonLongPress& other);
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    bool Repeating() const { return repeating_; }

  protected:
    void Update(float dt) override;
    void OnDisable() override;

  private:
    void Step();
    bool repeating_ = false;
    bool steppedSincePress_ = false;
    double untilStep_ = 0;
};

}  // namespace lc
