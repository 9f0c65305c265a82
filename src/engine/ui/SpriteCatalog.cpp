#include "engine/ui/SpriteCatalog.h"

namespace lc::engine {

namespace {
SpriteCatalog* gCatalog = nullptr;
}

SpriteCatalog* SpriteCatalog::Current() {
    return gCatalog;
}
void SpriteCatalog::SetCurrent(SpriteCatalog* catalog) {
    gCatalog = catalog;
}

}  // namespace lc::engine
