#include "ui/lobby/UIPromptAttack.h"

#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"

namespace lc {

void UIPromptAttack::CloseSelf() {
    AssetManager::Instance().Close<UIPromptAttack>();
}

// The text is fixed by the template; only the callback comes from the caller.
void UIPromptAttack::TakeArgs(const UIArgs& args) {
    if (args.empty()) return;
    const auto* cb = args[0].GetBoolAction();
    onClickResult = cb ? *cb : nullptr;
}

LC_REGISTER_SCREEN(UIPromptAttack)

}  // namespace lc
