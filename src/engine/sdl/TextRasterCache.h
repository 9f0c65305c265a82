#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace lc::engine {

// One run of text as it is rasterised: sizes are physical pixels (the design
// size times the window's scale), so the same run at another scale is another raster.
struct TextRasterKey {
    std::string text;  // UTF-8, one line, no mark-up
    int pixelSize = 28;
    std::uint32_t rgb = 0xFFFFFF;
    bool bold = false;
    int outlinePx = 0;
    std::uint32_t outlineRgb = 0;

    auto Tie() const { return std::tie(text, pixelSize, rgb, bold, outlinePx, outlineRgb); }
    bool operator<(const TextRasterKey& o) const { return Tie() < o.Tie(); }
};

// Rasterised text runs as textures of one renderer. A run is drawn from its
// texture every frame and rasterised again only when its key changes, so a
// static screen rasterises nothing. Alpha is applied at draw time, so fades
// never rasterise either. Runs unused for a while are dropped.
class TextRasterCache {
  public:
    struct Raster {
        SDL_Texture* texture = nullptr;  // nullptr when nothing could be drawn (no font, empty run)
        int width = 0, height = 0;       // pixels, outline included
        int outlinePx = 0;
        int ascent = 0;  // pixels from the top of the glyphs' box (outline excluded) to the baseline
        long long lastUsed = 0;
    };

    explicit TextRasterCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextRasterCache();
    TextRasterCache(const TextRasterCache&) = delete;
    TextRasterCache& operator=(const TextRasterCache&) = delete;

    const Raster& Get(const TextRasterKey& key);
    // Call once per drawn frame: drops runs unused for `keepFrames` frames when the cache is large.
    void EndFrame(int keepFrames = 300, size_t softLimit = 512);
    void Clear();

    long long RasterCount() const { return rasterCount_; }  // rasterisations so far
    size_t Size() const { return rasters_.size(); }

  private:
    Raster Rasterise(const TextRasterKey& key);

    SDL_Renderer* renderer_;
    std::map<TextRasterKey, Raster> rasters_;
    long long frame_ = 0;
    long long rasterCount_ = 0;
};

}  // namespace lc::engine
