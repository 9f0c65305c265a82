#include "ui/lobby/UIPromptBool.h"

#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"

namespace lc {

void UIPromptBool::CloseSelf() {
    AssetManager::Instance().Close<UIPromptBool>();
}

LC_REGISTER_SCREEN(UIPromptBool)

}  // namespace lc
