#include "app/FirstScreen.h"

#include "core/scene/Launch.h"
#include "core/scene/LaunchScene.h"
#include "core/scene/LaunchSettings.h"

namespace lc::app {

std::string OpenFirstScreen(engine::Scene& scene) {
    Launch* launch = LaunchScene::Build(scene, LaunchSettings::Instance().isJumpPlayerIdV);
    std::string error;
    if (!launch->Run(&error)) return error;
    return "";
}

}  // namespace lc::app
