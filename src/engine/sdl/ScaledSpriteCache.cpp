#include "engine/sdl/ScaledSpriteCache.h"

namespace lc::engine {

namespace {
constexpr int kMaxSide = 4096;
}

ScaledSpriteCache::ScaledSpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        enabled_ = (info.flags & SDL_RENDERER_SOFTWARE) && (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

ScaledSpriteCache::~ScaledSpriteCache() {
    for (auto& [key, e] : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
}

SDL_Texture* ScaledSpriteCache::Get(const Key& key, const Painter& paint) {
    if (key.w <= 0 || key.h <= 0 || key.w > kMaxSide || key.h > kMaxSide) return nullptr;
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry e;
        e.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.w, key.h);
        if (e.texture) {
            SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
            SDL_Rect clip;
            SDL_RenderGetClipRect(renderer_, &clip);
            bool clipped = SDL_RenderIsClipEnabled(renderer_);
            SDL_SetRenderTarget(renderer_, e.texture);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
            SDL_RenderClear(renderer_);
            // Copy the sprite's own pixels, alpha included, instead of blending them onto nothing.
            SDL_SetTextureBlendMode(key.atlas, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(key.atlas, 255, 255, 255);
            SDL_SetTextureAlphaMod(key.atlas, 255);
            paint(renderer_, SDL_Rect{0, 0, key.w, key.h});
            SDL_SetTextureBlendMode(key.atlas, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderTarget(renderer_, previous);
            SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
            SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        }
        it = entries_.emplace(key, e).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

void ScaledSpriteCache::EndFrame(int keepFrames, size_t softLimit) {
    ++frame_;
    if (entries_.size() <= softLimit) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > keepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace lc::engine
