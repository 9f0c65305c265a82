#pragma once

#include "engine/ui/SpriteCatalog.h"

namespace lc::engine {

// The sprite catalog over the game's atlases (AtlasRegistry): what templates are
// validated against and what native sizes come from.
class AtlasSpriteCatalog : public SpriteCatalog {
  public:
    std::optional<SpriteInfo> Find(std::string_view atlasSlashName) const override;

    // Installs one shared instance as SpriteCatalog::Current().
    static void Install();
};

}  // namespace lc::engine
