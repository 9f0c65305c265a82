#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/SpriteCatalog.h"

namespace lc::engine {

bool Image::SetNativeSize(const SpriteCatalog* catalog) {
    if (!catalog) catalog = SpriteCatalog::Current();
    if (!catalog || !GetNode()) return false;
    auto info = catalog->Find(sprite);
    if (!info) return false;
    GetNode()->Rect().SetSize({static_cast<float>(info->width), static_cast<float>(info->height)});
    return true;
}

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace lc::engine
