#include "app/GameLoop.h"

#include "app/ScreenPaths.h"
#include "core/MainThreadQueue.h"
#include "engine/platform/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutSystem.h"

namespace lc::app {

void GameLoop::Advance(double unscaledDt) {
    MainThreadQueue::Current().Update();
    engine::GameTime::Advance(unscaledDt);
    scene_.Update(static_cast<float>(engine::GameTime::DeltaTime()));
    engine::TweenManager::Instance().Advance(engine::GameTime::DeltaTime(),
                                             engine::GameTime::UnscaledDeltaTime());
    if (engine::Canvas* canvas = ScreenPaths::FindCanvas(scene_))
        engine::LayoutSystem::Run(*canvas->GetNode());
}

void GameLoop::EndFrame() {
    scene_.EndFrame();
}

}  // namespace lc::app
