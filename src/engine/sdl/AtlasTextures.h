#pragma once

#include <map>

struct SDL_Renderer;
struct SDL_Texture;

namespace lc::engine {

class SpriteAtlas;

// The textures of the atlases on one renderer, made on first use.
class AtlasTextures {
  public:
    explicit AtlasTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~AtlasTextures();
    AtlasTextures(const AtlasTextures&) = delete;
    AtlasTextures& operator=(const AtlasTextures&) = delete;

    SDL_Texture* Get(SpriteAtlas* atlas);  // nullptr when the sheet cannot be decoded

  private:
    SDL_Renderer* renderer_;
    std::map<SpriteAtlas*, SDL_Texture*> textures_;
};

}  // namespace lc::engine
