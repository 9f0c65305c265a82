#include "engine/sdl/TextRasterCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/res/FontCache.h"

namespace lc::engine {

namespace {

SDL_Color ToSdl(std::uint32_t rgb) {
    return SDL_Color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
                     255};
}

// The glyphs in `rgb`, over their outline in `outlineRgb` when an outline is asked for.
SDL_Surface* RenderRun(const TextRasterKey& key) {
    TTF_Font* fill = FontCache::Instance().Get(key.pixelSize, key.bold);
    if (!fill) return nullptr;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(fill, key.text.c_str(), ToSdl(key.rgb));
    if (!glyphs || key.outlinePx <= 0) return glyphs;
    TTF_Font* outline = FontCache::Instance().Get(key.pixelSize, key.bold, key.outlinePx);
    SDL_Surface* back =
        outline ? TTF_RenderUTF8_Blended(outline, key.text.c_str(), ToSdl(key.outlineRgb)) : nullptr;
    if (!back) return glyphs;
    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
    SDL_Rect at{key.outlinePx, key.outlinePx, glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs, nullptr, back, &at);
    SDL_FreeSurface(glyphs);
    return back;
}

}  // namespace

TextRasterCache::~TextRasterCache() {
    Clear();
}

void TextRasterCache::Clear() {
    for (auto& [key, r] : rasters_) {
        if (r.texture) SDL_DestroyTexture(r.texture);
    }
    rasters_.clear();
}

TextRasterCache::Raster TextRasterCache::Rasterise(const TextRasterKey& key) {
    Raster r;
    r.outlinePx = key.outlinePx;
    if (key.text.empty()) return r;
    ++rasterCount_;
    if (TTF_Font* font = FontCache::Instance().Get(key.pixelSize, key.bold)) r.ascent = TTF_FontAscent(font);
    SDL_Surface* surface = RenderRun(key);
    if (!surface) return r;
    r.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    r.width = surface->w;
    r.height = surface->h;
    SDL_FreeSurface(surface);
    if (r.texture) SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
    return r;
}

const TextRasterCache::Raster& TextRasterCache::Get(const TextRasterKey& key) {
    auto it = rasters_.find(key);
    if (it == rasters_.end()) it = rasters_.emplace(key, Rasterise(key)).first;
    it->second.lastUsed = frame_;
    return it->second;
}

void TextRasterCache::EndFrame(int keepFrames, size_t softLimit) {
    ++frame_;
    if (rasters_.size() <= softLimit) return;
    for (auto it = rasters_.begin(); it != rasters_.end();) {
        if (frame_ - it->second.lastUsed > keepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = rasters_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace lc::engine
