#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace lc::engine {

// Text files by resource path (relative to the resource root, with extension), read once.
class TextResources {
  public:
    static TextResources& Instance();

    // nullptr when the file does not exist or cannot be read.
    const std::string* Get(const std::string& resourcePath);

    void SetRoot(std::filesystem::path root);
    void Clear() { texts_.clear(); }

  private:
    std::optional<std::filesystem::path> root_;
    std::map<std::string, std::optional<std::string>> texts_;
};

}  // namespace lc::engine
