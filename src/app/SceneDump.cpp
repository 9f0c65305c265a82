#include "app/SceneDump.h"

#include <filesystem>
#include <fstream>

#include "app/ScreenPaths.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace lc::app {

nlohmann::ordered_json SceneDump::Node(const engine::Node& node, const std::string& scriptPath) {
    nlohmann::ordered_json j;
    j["name"] = node.Name();
    j["path"] = node.Path();
    j["scriptPath"] = scriptPath;
    j["active"] = node.ActiveInHierarchy();
    j["tag"] = node.Tag();
    if (auto* text = node.GetComponent<engine::Text>())
        j["text"] = text->text;
    else
        j["text"] = nullptr;
    engine::Rect r = node.Rect().WorldRect();
    j["rect"] = {{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}};
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        const engine::Node* c = node.Child(i);
        if (!c->IsDestroyed()) children.push_back(Node(*c, scriptPath + "/" + c->Name()));
    }
    j["children"] = std::move(children);
    return j;
}

nlohmann::ordered_json SceneDump::Screens(const engine::Scene& scene) {
    nlohmann::ordered_json screens = nlohmann::ordered_json::array();
    for (engine::Node* s : ScreenPaths::OpenScreens(scene)) screens.push_back(Node(*s, s->Name()));
    return nlohmann::ordered_json{{"screens", std::move(screens)}};
}

std::string SceneDump::Write(const engine::Scene& scene, const std::string& file) {
    std::filesystem::path parent = std::filesystem::path(file).parent_path();
    std::error_code ec;
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::ofstream out(file, std::ios::binary);
    if (!out) return "cannot write " + file;
    // A text with broken UTF-8 (typed or cut mid-character) is shown with U+FFFD, not refused.
    out << Screens(scene).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    return out ? "" : "cannot write " + file;
}

}  // namespace lc::app
