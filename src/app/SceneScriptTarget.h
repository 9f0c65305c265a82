#pragma once

#include <functional>
#include <string>

#include "app/ScriptTarget.h"

namespace lc::engine {
class InputSystem;
class Node;
class Scene;
}  // namespace lc::engine

namespace lc::app {

// Scripts acting on the real scene: paths resolve from the open screens,
// pointer actions go through the input system's raycast like a finger would.
class SceneScriptTarget : public ScriptTarget {
  public:
    using ShotFn = std::function<std::string(const std::string& file)>;

    SceneScriptTarget(engine::Scene& scene, engine::InputSystem& input, ShotFn shot)
        : scene_(scene), input_(input), shot_(std::move(shot)) {}

    std::string Click(const std::string& path) override;
    std::string Press(const std::string& path, double seconds) override;
    std::string Drag(const std::string& from, const std::string& to) override;
    std::string Type(const std::string& path, const std::string& text) override;
    bool IsVisible(const std::string& path, std::string* found) override;
    bool ReadText(const std::string& path, std::string* text, std::string* found) override;
    std::string Shot(const std::string& file) override;
    std::string Dump(const std::string& file) override;

  private:
    engine::Node* Resolve(const std::string& path, std::string* found);

    engine::Scene& scene_;
    engine::InputSystem& input_;
    ShotFn shot_;
};

}  // namespace lc::app
