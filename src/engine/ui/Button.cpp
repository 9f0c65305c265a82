#include "engine/ui/Button.h"

namespace lc::engine {

void Button::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace lc::engine
