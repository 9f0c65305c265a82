#include "engine/res/AtlasSpriteCatalog.h"

#include <algorithm>

#include "engine/res/AtlasRegistry.h"

namespace lc::engine {

std::optional<SpriteInfo> AtlasSpriteCatalog::Find(std::string_view atlasSlashName) const {
    auto found = AtlasRegistry::Instance().FindSprite(atlasSlashName);
    if (!found) return std::nullopt;
    SpriteInfo info;
    info.width = found->rect->w;
    info.height = found->rect->h;
    std::copy(std::begin(found->rect->border), std::end(found->rect->border), info.border);
    return info;
}

void AtlasSpriteCatalog::Install() {
    static AtlasSpriteCatalog catalog;
    SpriteCatalog::SetCurrent(&catalog);
}

}  // namespace lc::engine
