#include "engine/sdl/OffscreenSurface.h"

#include <SDL.h>

namespace lc::engine {

std::unique_ptr<OffscreenSurface> OffscreenSurface::Create(int width, int height, std::string* error) {
    std::unique_ptr<OffscreenSurface> s(new OffscreenSurface());
    s->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (s->surface_) s->renderer_ = SDL_CreateSoftwareRenderer(s->surface_);
    if (!s->renderer_) {
        if (error) *error = std::string("cannot create the software renderer: ") + SDL_GetError();
        return nullptr;
    }
    return s;
}

OffscreenSurface::~OffscreenSurface() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

int OffscreenSurface::PixelWidth() const {
    return surface_->w;
}
int OffscreenSurface::PixelHeight() const {
    return surface_->h;
}

}  // namespace lc::engine
