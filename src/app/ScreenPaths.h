#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lc::engine {
class Node;
class Scene;
class Canvas;
}  // namespace lc::engine

namespace lc::app {

// Where the open screens live: the screen manager's layers
// (Canvas/UIRoot/NormalLayer|PopLayer|TopLayer/<Screen>) or, before it exists,
// the children of the canvas.
class ScreenPaths {
  public:
    // The first child of the scene root with a Canvas, or null.
    static engine::Canvas* FindCanvas(const engine::Scene& scene);
    // Open (active) screens, back to front.
    static std::vector<engine::Node*> OpenScreens(const engine::Scene& scene);
    // "UIMain/center/btnStartGame": the screen by its name, then the path below it.
    // Null with `found` saying how far the path went when it does not resolve.
    static engine::Node* Resolve(const engine::Scene& scene, std::string_view path, std::string* found);
};

}  // namespace lc::app
