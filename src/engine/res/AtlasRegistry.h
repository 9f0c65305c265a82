#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/res/SpriteAtlas.h"

namespace lc::engine {

// Every sprite atlas of the game by name, each read once. Code and templates
// name a sprite "AtlasName/spriteName".
class AtlasRegistry {
  public:
    struct Found {
        SpriteAtlas* atlas = nullptr;
        const SpriteRect* rect = nullptr;
    };

    static AtlasRegistry& Instance();

    // <folder>/<name>.json (+ .png); nullptr when absent or broken (logged once).
    SpriteAtlas* Atlas(const std::string& atlasName);
    std::optional<Found> FindSprite(std::string_view ref);
    // For template validation: false with a reason naming the atlas and sprite.
    [[nodiscard]] bool HasSprite(std::string_view ref, std::string* why = nullptr);

    // Splits "Atlas/sprite" at the first slash; false when either side is empty.
    static bool SplitRef(std::string_view ref, std::string& atlas, std::string& sprite);

    // Default: <resource root>/atlas. Changing it forgets every loaded atlas.
    void SetFolder(std::filesystem::path folder);
    std::filesystem::path Folder() const;
    void Clear();

  private:
    std::optional<std::filesystem::path> folder_;
    std::map<std::string, std::unique_ptr<SpriteAtlas>> atlases_;  // nullptr = known missing
    std::map<std::string, std::string> errors_;
};

}  // namespace lc::engine
