#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <tuple>

namespace lc::engine {

// Sprites (plain or nine-sliced) already scaled to the size they are drawn at, for
// software renderers: there a scaled, blended copy costs many times a 1:1 copy,
// and a static screen draws the same sizes every frame. Unused entries are dropped.
class ScaledSpriteCache {
  public:
    struct Key {
        SDL_Texture* atlas = nullptr;
        SDL_Rect src{0, 0, 0, 0};
        int border[4] = {0, 0, 0, 0};  // 0s for a plain sprite
        int w = 0, h = 0;              // drawn size in pixels
        auto Tie() const {
            return std::tie(atlas, src.x, src.y, src.w, src.h, border[0], border[1], border[2], border[3], w,
                            h);
        }
        bool operator<(const Key& o) const { return Tie() < o.Tie(); }
    };
    // Draws the sprite at (0, 0, w, h) of whatever target is current.
    using Painter = std::function<void(SDL_Renderer*, const SDL_Rect& dst)>;

    explicit ScaledSpriteCache(SDL_Renderer* renderer);
    ~ScaledSpriteCache();
    ScaledSpriteCache(const ScaledSpriteCache&) = delete;
    ScaledSpriteCache& operator=(const ScaledSpriteCache&) = delete;

    // False when this renderer is accelerated (it scales for free) or has no render targets.
    bool Enabled() const { return enabled_; }
    // The scaled texture, painted on first use; nullptr when it cannot be made.
    SDL_Texture* Get(const Key& key, const Painter& paint);
    void EndFrame(int keepFrames = 300, size_t softLimit = 256);
    size_t Size() const { return entries_.size(); }

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        long long lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    bool enabled_ = false;
    std::map<Key, Entry> entries_;
    long long frame_ = 0;
};

}  // namespace lc::engine
