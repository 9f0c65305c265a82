#pragma once

#include <memory>
#include <string>

namespace lc::engine {
class Node;
class Template;
}  // namespace lc::engine

namespace lc {

// Fighter pictures and skill effects by resource path ("Battle/SkillStyles/1011"): templates of
// the template folder (<resource root>/<PrefabPath>/<path>.json) through the shared resource
// cache, which reads each once and refuses names that leave the folder.
class BattleResources {
  public:
    static const engine::Template* Find(const std::string& path);
    static bool Exists(const std::string& path) { return Find(path) != nullptr; }
    // A fresh copy of the template's tree, named after the last part of the path; null when absent.
    static std::unique_ptr<engine::Node> Instantiate(const std::string& path);
    // The resource cache's name of a path ("ui/Battle/...").
    static std::string NameOf(const std::string& path);
};

}  // namespace lc
