#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace lc::engine {

// One sprite's place in its atlas, in atlas pixels; border holds the nine-slice
// insets left, top, right, bottom (all 0 for a plain sprite).
struct SpriteRect {
    int x = 0, y = 0, w = 0, h = 0;
    int border[4] = {0, 0, 0, 0};
    bool IsSliced() const { return border[0] || border[1] || border[2] || border[3]; }
};

// A packed picture sheet: <Name>.png with a <Name>.json describing its sprites.
// The pixels are decoded on first use only, so validating templates stays cheap.
class SpriteAtlas {
  public:
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Reads the json description; the png beside it is only located. nullptr + error on failure.
    static std::unique_ptr<SpriteAtlas> Load(const std::filesystem::path& jsonPath, std::string* error);

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::filesystem::path& ImagePath() const { return imagePath_; }
    const SpriteRect* Find(const std::string& sprite) const;
    std::vector<std::string> SpriteNames() const;

    // The decoded sheet (RGBA), loaded on first use; nullptr after a logged failure.
    SDL_Surface* Surface();
    // Frees the decoded pixels once a renderer holds them as a texture; a later Surface() call
    // decodes the sheet again.
    void ReleaseSurface();
    bool HasSurface() const { return surface_ != nullptr; }

  private:
    SpriteAtlas() = default;

    std::string name_;
    int width_ = 0, height_ = 0;
    std::filesystem::path imagePath_;
    std::map<std::string, SpriteRect> sprites_;
    SDL_Surface* surface_ = nullptr;
    bool surfaceTried_ = false;
};

}  // namespace lc::engine
