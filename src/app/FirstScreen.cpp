#include "app/FirstScreen.h"

#include "startup/Launch.h"
#include "startup/LaunchScene.h"
#include "startup/LaunchSettings.h"

namespace lc::app {

std::string OpenFirstScreen(engine::Scene& scene) {
    Launch* launch = LaunchScene::Build(scene, LaunchSettings::Instance().isJumpPlayerIdV);
    std::string error;
    if (!launch->Run(&error)) return error;
    return "";
}

}  // namespace lc::app
