#pragma once

#include <string>

namespace lc::engine {
class Scene;
}

namespace lc::app {

// The first scene: the launch object runs the start-up sequence (configuration, splash
// advert, sound, profile) and opens the sign-in background or the lobby. Returns "" or why the
// game cannot start (the configuration cannot be loaded).
std::string OpenFirstScreen(engine::Scene& scene);

}  // namespace lc::app
