#pragma once

#include <map>
#include <memory>
#include <string>

namespace lc::engine {
class Node;
class Template;
}  // namespace lc::engine

namespace lc {

// Fighter pictures and skill effects by resource path ("Battle/SkillStyles/1011"): the template
// file <resource root>/<PrefabPath>/<path>.json, read once. A missing or invalid file is
// remembered as absent (an invalid one is logged with its errors).
class BattleResources {
  public:
    static const engine::Template* Find(const std::string& path);
    static bool Exists(const std::string& path) { return Find(path) != nullptr; }
    // A fresh copy of the template's tree, named after the last part of the path; null when absent.
    static std::unique_ptr<engine::Node> Instantiate(const std::string& path);
    static void Clear();

  private:
    static std::map<std::string, std::unique_ptr<engine::Template>>& Cache();
};

}  // namespace lc
