#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace lc::engine {
class Node;
class Scene;
}  // namespace lc::engine

namespace lc::app {

// Every open screen's node tree as JSON: name, full path, active in hierarchy,
// tag, text and world rectangle (canvas units, y up) of each node, with the
// path a script uses ("UIMain/center/btnStartGame").
class SceneDump {
  public:
    static nlohmann::ordered_json Node(const engine::Node& node, const std::string& scriptPath);
    static nlohmann::ordered_json Screens(const engine::Scene& scene);
    // "" on success, else the reason.
    static std::string Write(const engine::Scene& scene, const std::string& file);
};

}  // namespace lc::app
