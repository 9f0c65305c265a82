#include "ui/lobby/SignInGate.h"

#include "compliance/SignInService.h"
#include "core/scene/AssetManager.h"
#include "core/scene/Util.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

namespace lc {

void SignInGate::Enter() {
    SignInService& signIn = SignInService::Instance();
    const SignInService::Account* account = signIn.CurrentAccount();
    if (!account) {
        AssetManager::Instance().Open(
            "UIPromptConfirm",
            {Util::LangText(kNoAccountText), UIArg::Action([] { engine::Application::RequestQuit(); })});
        return;
    }
    if (account->status != SignInStatus::Account) {
        AssetManager::Instance().Open("UIPromptConfirm", {Util::LangText(kGuestText)});
        return;
    }
    if (signIn.HasStatusWidget()) signIn.HideStatusWidget();
    AssetManager::Instance().Open("UIMain");
    AssetManager::Instance().Close("UIGameMainBg");
    LC_LOG_INFO(Ui, account->userId);
}

}  // namespace lc
