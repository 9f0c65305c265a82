#pragma once

#include <SDL.h>

#include "engine/sdl/ScaledSpriteCache.h"
#include "engine/ui/DrawList.h"

namespace lc::engine {

class AtlasTextures;
struct SpriteRect;

// Draws one image command: plain colour, sprite, nine-slice, and the
// horizontal, vertical and radial fills.
class ImageDrawer {
  public:
    ImageDrawer(SDL_Renderer* renderer, AtlasTextures& textures)
        : renderer_(renderer), textures_(textures), scaled_(renderer) {}

    // `dst` is the command's rectangle in pixels; `pixelsPerUnit` scales nine-slice borders.
    void Draw(const DrawCommand& cmd, const SDL_FRect& dst, float pixelsPerUnit);
    void EndFrame() { scaled_.EndFrame(); }

  private:
    struct Source {
        SDL_Texture* texture = nullptr;
        SDL_FRect rect{0, 0, 1, 1};  // in texture pixels
        float texW = 1, texH = 1;
        const SpriteRect* sprite = nullptr;
    };
    bool Resolve(const DrawCommand& cmd, Source& src);
    void Quad(const Source& src, const SDL_FRect& from, const SDL_FRect& to, SDL_Color tint);
    void Sliced(const Source& src, const SDL_FRect& dst, float pixelsPerUnit, SDL_Color tint);
    // Plain and sliced sprites from the pre-scaled cache; false when it does not serve.
    bool DrawPrescaled(const Source& src, const SDL_FRect& dst, float pixelsPerUnit, bool sliced,
                       SDL_Color tint);
    void Filled(const DrawCommand& cmd, const Source& src, const SDL_FRect& dst, SDL_Color tint);
    void Radial(const DrawCommand& cmd, const Source& src, const SDL_FRect& dst, SDL_Color tint);

    SDL_Renderer* renderer_;
    AtlasTextures& textures_;
    ScaledSpriteCache scaled_;
};

}  // namespace lc::engine
