#include "app/FirstScreen.h"

#include <vector>

#include "engine/platform/Paths.h"
#include "engine/res/Template.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteCatalog.h"

namespace lc::app {

namespace {
constexpr const char* kDemoTemplate = "ui/UIDemo.json";
}

std::string OpenFirstScreen(engine::Scene& scene) {
    engine::Node* canvasNode = scene.Root()->CreateChild("Canvas");
    canvasNode->AddComponent<engine::Canvas>();
    std::vector<std::string> errors;
    auto demo = engine::Template::Load(engine::Paths::ResourceRoot() / kDemoTemplate, errors,
                                       engine::SpriteCatalog::Current());
    if (!demo) {
        std::string all;
        for (const auto& e : errors) all += (all.empty() ? "" : "; ") + e;
        return all.empty() ? std::string(kDemoTemplate) + " cannot be loaded" : all;
    }
    engine::Node* screen = canvasNode->AddChild(demo->Instantiate());
    // The demo's pulse: scale 1.1 over 0.3 s, back and forth.
    if (engine::Node* pulse = screen->Find("panel/pulseTarget"))
        engine::Tweens::Scale(pulse, 1.1f, 0.3f)
            ->SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
    return "";
}

}  // namespace lc::app
