#include "debug/DebugOnly.h"

#include <cmath>
#include <cstdlib>

#include "core/GameSettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace lc {

bool DebugOnly::RemoveOutsideDebug(engine::Component& panel) {
    if (GameSettings::Instance().IsDebug()) return false;
    engine::Node* node = panel.GetNode();
    node->SetActive(false);
    node->Destroy();
    return true;
}

double DebugOnly::ReadNumber(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(v)) return 0.0;
    while (*end == ' ') ++end;
    return *end == '\0' ? v : 0.0;
}

void DebugOnly::OnClick(engine::Button* button, std::function<void()> handler) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(handler));
}

}  // namespace lc
