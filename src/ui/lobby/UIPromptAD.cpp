#include "ui/lobby/UIPromptAD.h"

#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"

namespace lc {

void UIPromptAD::CloseSelf() {
    AssetManager::Instance().Close<UIPromptAD>();
}

LC_REGISTER_SCREEN(UIPromptAD)

}  // namespace lc
