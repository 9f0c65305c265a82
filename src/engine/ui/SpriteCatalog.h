#pragma once

#include <optional>
#include <string_view>

namespace lc::engine {

struct SpriteInfo {
    int width = 0;
    int height = 0;
    int border[4] = {0, 0, 0, 0};  // nine-slice insets: left, top, right, bottom (pixels)
};

// Looks sprites up by "AtlasName/spriteName". The SDL backend implements it over the loaded
// atlases; tests use a fake. Template loading and Image::SetNativeSize go through Current().
class SpriteCatalog {
  public:
    virtual ~SpriteCatalog() = default;
    virtual std::optional<SpriteInfo> Find(std::string_view atlasSlashName) const = 0;

    static SpriteCatalog* Current();  // null when none is installed
    static void SetCurrent(SpriteCatalog* catalog);
};

}  // namespace lc::engine
