#pragma once

#include <cairo.h>

#include <filesystem>
#include <vector>

#include "SpriteSpec.h"

namespace lc::artgen {

// Packs painted sprites onto one sheet and writes <name>.png and <name>.json.
class AtlasWriter {
  public:
    struct Result {
        int width = 0, height = 0;
        size_t sprites = 0;
    };
    // images[i] belongs to recipe.sprites[i]; they stay owned by the caller.
    static Result Write(const AtlasRecipe& recipe, const std::vector<cairo_surface_t*>& images,
                        const std::filesystem::path& outDir);
};

}  // namespace lc::artgen
