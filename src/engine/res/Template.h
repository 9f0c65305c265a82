#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lc::engine {

class Node;
class SpriteCatalog;

// A node tree read from a template file (assets/ui/<Name>.json, format in assets/ui/README.md),
// validated as it is read: every unknown key, widget type, property, sprite or node reference
// is an error naming the file and the node path. Instantiate() gives fresh copies.
class Template {
  public:
    ~Template();
    // Null when the file has any error; every problem is appended to errors.
    static std::unique_ptr<Template> Load(const std::filesystem::path& file, std::vector<std::string>& errors,
                                          const SpriteCatalog* sprites);
    // Same from text; fileName only names the source in messages.
    static std::unique_ptr<Template> Parse(std::string_view json, const std::string& fileName,
                                           std::vector<std::string>& errors, const SpriteCatalog* sprites);

    std::unique_ptr<Node> Instantiate() const;
    const Node& Prototype() const { return *prototype_; }
    // The screen's layer ("Normal", "Pop", "Top"); empty when the template names none.
    const std::string& Layer() const { return layer_; }

  private:
    Template() = default;
    std::unique_ptr<Node> prototype_;
    std::string layer_;
};

}  // namespace lc::engine
