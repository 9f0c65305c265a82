#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lc::engine {

class Node;
class Template;

// Templates by resource name ("ui/UIMain", "Battle/BattleHero/BattleHero_1"): the file
// <root>/<name>.json, read and validated once. A failed load is remembered too (a broken file's
// errors are logged once; a missing file is not an error), so it costs one lookup.
class ResourceCache {
  public:
    static ResourceCache& Instance();

    // Null when the template is missing or broken.
    const Template* GetTemplate(std::string_view name);
    // A fresh copy of the template's tree, or null.
    std::unique_ptr<Node> Instantiate(std::string_view name);
    // The errors of the last load of name (empty when it loaded).
    const std::vector<std::string>& Errors(std::string_view name) const;
    bool Exists(std::string_view name) const;

    // Default: the resource root.
    void SetRoot(std::filesystem::path root);
    std::filesystem::path Root() const;
    void Clear();

    // Names must stay inside the root: no absolute paths, no "..", no backslashes.
    static bool IsSafeName(std::string_view name);

  private:
    struct Entry {
        std::unique_ptr<Template> tpl;
        std::vector<std::string> errors;
    };
    std::filesystem::path FileFor(std::string_view name) const;
    std::optional<std::filesystem::path> root_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace lc::engine
