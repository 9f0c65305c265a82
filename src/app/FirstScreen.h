#pragma once

#include <string>

namespace lc::engine {
class Scene;
}

namespace lc::app {

// THE FIRST SCREEN. Until the launch sequence exists, the game shows the
// engine's demo screen (assets/ui/UIDemo.json) on its own canvas. The launch
// code replaces this one function. Returns "" or why nothing could be shown.
std::string OpenFirstScreen(engine::Scene& scene);

}  // namespace lc::app
