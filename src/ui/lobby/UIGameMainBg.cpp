#include "ui/lobby/UIGameMainBg.h"

#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "engine/platform/Application.h"
#include "ui/lobby/PictureCredits.h"
#include "ui/lobby/SignInGate.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc {

LC_REGISTER_SCREEN(UIGameMainBg)

void UIGameMainBg::Awake() {
    if (auto* b = Find<UIButton>(GetNode(), "btnEnterGame"))
        b->onClick.AddListener([this] { OnClick_btnEnterGame(); });
    if (auto* b = Find<UIButton>(GetNode(), "btnCredits"))
        b->onClick.AddListener([this] { OnClick_btnCredits(); });
}

void UIGameMainBg::OnShow(const UIArgs&) {
    if (auto* t = Find<UIText>(GetNode(), "textVersion"))
        t->SetKey("ui_version_line", {std::string(engine::Application::Version())});
}

void UIGameMainBg::OnClick_btnCredits() {
    AssetManager::Instance().Open("UIPromptConfirm", {PictureCredits::Text()});
}

void UIGameMainBg::OnClick_btnEnterGame() {
    SignInGate::Enter();
}

}  // namespace lc
