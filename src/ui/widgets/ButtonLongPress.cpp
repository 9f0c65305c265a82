#include "ui/widgets/ButtonLongPress.h"

#include "core/scene/TemplateProps.h"
#include "engine/platform/GameTime.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace lc {

ButtonLongPress::ButtonLongPress(const ButtonLongPress& other)
    : UIButton(other), notifyEventIntervalTime(other.notifyEventIntervalTime) {}

void ButtonLongPress::OnPointerDown(engine::PointerEvent& e) {
    UIButton::OnPointerDown(e);
    repeating_ = true;
    steppedSincePress_ = false;
    untilStep_ = kFirstStepDelay;
}

void ButtonLongPress::OnPointerUp(engine::PointerEvent& e) {
    UIButton::OnPointerUp(e);
    // Press and release in one frame's events: the tap still counts as one step.
    if (repeating_ && !steppedSincePress_) Step();
    LC_LOG_INFO(Ui, "Up");
    repeating_ = false;
    onClickLongPress.Invoke(false);
}

void ButtonLongPress::Update(float) {
    if (!repeating_) return;
    untilStep_ -= engine::GameTime::UnscaledDeltaTime();
    while (repeating_ && untilStep_ <= 0) {
        untilStep_ += notifyEventIntervalTime > 0 ? notifyEventIntervalTime : 0.2f;
        Step();
    }
}

void ButtonLongPress::Step() {
    if (!GetNode()->ActiveInHierarchy()) {
        repeating_ = false;
        return;
    }
    steppedSincePress_ = true;
    LC_LOG_INFO(Ui, "Down");
    onClickLongPress.Invoke(true);
}

// A hidden button gets no more frames: its repeat ends here, with no false step.
void ButtonLongPress::OnDisable() {
    UIButton::OnDisable();
    repeating_ = false;
}

namespace {
[[maybe_unused]] const bool registered = TemplateProps::RegisterLazy<ButtonLongPress>("ButtonLongPress", [] {
    TemplateProps::Props base = UIButton::TemplateProperties();
    base["notifyEventIntervalTime"] = TemplateProps::Num(&ButtonLongPress::notifyEventIntervalTime);
    return base;
});
}

}  // namespace lc
