#include "startup/LaunchScene.h"

#include "ads/AdSettings.h"
#include "ads/LocalAdNetwork.h"
#include "compliance/ComplianceClient.h"
#include "compliance/SignInService.h"
#include "compliance/TestAntiAddiction.h"
#include "core/GameSettings.h"
#include "core/scene/AssetManager.h"
#include "core/scene/TemplateProps.h"
#include "core/scene/UIFind.h"
#include "engine/res/ResourceCache.h"
#include "engine/res/Template.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "startup/Launch.h"
#include "ui/ads/AdOverlayPresenter.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc {

Launch* LaunchScene::Build(engine::Scene& scene, bool isJumpPlayerIdV) {
    AssetManager& ui = AssetManager::Instance();
    if (engine::Canvas* canvas = ui.GetCanvas()) {
        const auto screen = canvas->ScreenSize();
        AdSettings::SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    LocalAdNetwork::Instance().SetPresenter(&AdOverlayPresenter::Instance());
    SignInService::Instance().SetPopup(
        [](const std::string& text) { AssetManager::Instance().Open("UIPromptConfirm", {text}); });

    engine::Node* node = scene.Root()->CreateChild("Launch");
    node->SetKeepOnSceneChange(true);
    auto* launch = node->AddComponent<Launch>();
    launch->isJumpPlayerIdV = isJumpPlayerIdV;
    node->AddComponent<ComplianceClient>();
    node->AddComponent<TestAntiAddiction>();
    BuildSignInWidgets(*launch);
    return launch;
}

// The sign-in service's widgets sit on the pop-up layer: over the sign-in background, under
// prompts and adverts.
void LaunchScene::BuildSignInWidgets(Launch& launch) {
    TemplateProps::ApplyPending();
    const std::string path = GameSettings::Instance().PrefabPath + "/" + kWidgetsTemplate;
    const engine::Template* tpl = engine::ResourceCache::Instance().GetTemplate(path);
    engine::Node* layer = AssetManager::Instance().LayerNode(UILayer::Pop);
    if (!tpl || !layer) return;
    engine::Node* widgets = layer->AddChild(tpl->Instantiate());
    widgets->SetName(kWidgetsTemplate);
    widgets->SetAsFirstSibling();
    SignInService& signIn = SignInService::Instance();
    signIn.SetStatusWidget(widgets->Ref());
    if (engine::Node* status = widgets->Find("playerIdObj_1")) {
        launch.playerIdObj_1 = status->Ref();
        if (auto* text = Find<UIText>(status, "textStatus")) text->SetText(signIn.StatusLine());
    }
    if (engine::Node* user = widgets->Find("playerIdObj_2")) {
        launch.playerIdObj_2 = user->Ref();
        if (auto* button = user->GetComponent<UIButton>()) {
            button->onClick.AddListener([] {
                SignInService& s = SignInService::Instance();
                s.ShowInfoPopup(s.AccountDescription());
            });
        }
    }
}

}  // namespace lc
