#include "engine/sdl/AtlasTextures.h"

#include <SDL.h>

#include "engine/res/SpriteAtlas.h"

namespace lc::engine {

AtlasTextures::~AtlasTextures() {
    for (auto& [atlas, texture] : textures_) {
        if (texture) SDL_DestroyTexture(texture);
    }
}

SDL_Texture* AtlasTextures::Get(SpriteAtlas* atlas) {
    if (!atlas) return nullptr;
    auto it = textures_.find(atlas);
    if (it != textures_.end()) return it->second;
    SDL_Surface* pixels = atlas->Surface();
    SDL_Texture* texture = pixels ? SDL_CreateTextureFromSurface(renderer_, pixels) : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        atlas->ReleaseSurface();  // the renderer has its own copy of the pixels
    }
    textures_[atlas] = texture;
    return texture;
}

}  // namespace lc::engine
