#include "core/scene/AssetManager.h"

#include "core/GameSettings.h"
#include "core/scene/Util.h"
#include "engine/res/ResourceCache.h"
#include "engine/res/Template.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace lc {

void AssetManager::Awake() {
    CreateCanvas();
}

void AssetManager::CreateCanvas() {
    engine::Node* root = GetNode()->Parent();
    while (root && root->Parent()) root = root->Parent();
    if (!root) return;
    for (size_t i = 0; i < root->ChildCount(); ++i) {
        engine::Node* old = root->Child(i);
        if (old->Name() == "Canvas" && !old->IsDestroyed()) old->Destroy();
    }
    engine::Node* canvasNode = Util::CreateFullscreenUI("Canvas", root);
    canvasNode->SetKeepOnSceneChange(true);
    UICamera = canvasNode->CreateChild("UICamera");
    UIRoot = Util::CreateFullscreenUI("UIRoot", canvasNode);
    canvas_ = canvasNode->AddComponent<engine::Canvas>();
    const auto& res = GameSettings::Instance().DesignResolution;
    canvas_->referenceResolution = {res.x, res.y};
    canvas_->match = 0.5f;
    canvas_->SetScreenSize(canvas_->ScreenSize());
    for (UILayer layer : kAllUILayers)
        _layers[layer] = Util::CreateFullscreenUI(std::string(ToString(layer)) + "Layer", UIRoot);
    _uiInScene.clear();
    canvasNode_ = canvasNode->Ref();
}

engine::Node* AssetManager::LayerNode(UILayer layer) const {
    auto it = _layers.find(layer);
    return it == _layers.end() ? nullptr : it->second;
}

UIBase* AssetManager::Instantiate(const std::string& name) {
    if (!engine::ResourceCache::IsSafeName(name)) return nullptr;
    TemplateProps::ApplyPending();
    const std::string path = GameSettings::Instance().PrefabPath + "/" + name;
    const engine::Template* tpl = engine::ResourceCache::Instance().GetTemplate(path);
    if (!tpl) return nullptr;
    std::unique_ptr<engine::Node> node = tpl->Instantiate();
    UIBase* screen = node ? node->GetComponent<UIBase>() : nullptr;
    if (!screen) return nullptr;  // the copy is dropped here, before it ever joined the scene
    if (auto layer = UILayerFromName(tpl->Layer())) screen->Layer = *layer;
    node->SetName(name);
    node->SetActive(false);  // shown by ShowScreen, so OnEnable runs right before OnShow
    engine::Node* container = LayerNode(screen->Layer);
    if (!container) return nullptr;
    container->AddChild(std::move(node));
    _uiInScene[name] = screen;
    return screen;
}

UIBase* AssetManager::Open(const std::string& name, const UIArgs& args) {
    if (!canvasNode_.Get()) CreateCanvas();
    UIBase* screen = GetUI(name);
    if (!screen) screen = Instantiate(name);
    if (!screen) return nullptr;
    ShowScreen(screen, args);
    return screen;
}

void AssetManager::ShowScreen(UIBase* screen, const UIArgs& args) {
    if (screen->Layer == UILayer::Normal) {
        for (auto& [n, other] : _uiInScene) other->GetNode()->SetActive(false);
    }
    engine::Node* node = screen->GetNode();
    engine::Node* container = LayerNode(screen->Layer);
    if (node->Parent() != container) node->SetParent(container);
    node->SetAsLastSibling();
    node->SetActive(true);
    screen->OnShow(args);
}

UIBase* AssetManager::GetUI(const std::string& name) const {
    auto it = _uiInScene.find(name);
    return it == _uiInScene.end() ? nullptr : it->second;
}

void AssetManager::Close(const std::string& name) {
    if (UIBase* screen = GetUI(name)) screen->GetNode()->SetActive(false);
}

}  // namespace lc
