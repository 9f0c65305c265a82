#pragma once

#include <memory>
#include <string>

#include "engine/sdl/RenderSurface.h"

struct SDL_Surface;

namespace lc::engine {

// A software renderer drawing into a plain picture: no display, no window.
// Headless runs and tests take their screenshots from it.
class OffscreenSurface : public RenderSurface {
  public:
    // nullptr with a reason when the picture cannot be made.
    static std::unique_ptr<OffscreenSurface> Create(int width, int height, std::string* error);
    ~OffscreenSurface() override;

    SDL_Renderer* Renderer() const override { return renderer_; }
    int PixelWidth() const override;
    int PixelHeight() const override;
    SDL_Surface* Pixels() const { return surface_; }

  private:
    OffscreenSurface() = default;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace lc::engine
