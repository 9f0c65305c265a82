#include "engine/sdl/RenderSurface.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

namespace lc::engine {

void RenderSurface::Clear(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    SDL_SetRenderDrawColor(Renderer(), r, g, b, 255);
    SDL_RenderClear(Renderer());
}

std::string RenderSurface::SavePng(const std::string& file) const {
    int w = PixelWidth(), h = PixelHeight();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return std::string("cannot make a picture: ") + SDL_GetError();
    std::string error;
    if (SDL_RenderReadPixels(Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
    } else {
        std::filesystem::path parent = std::filesystem::path(file).parent_path();
        std::error_code ec;
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        if (IMG_SavePNG(shot, file.c_str()) != 0) error = "cannot write " + file + ": " + IMG_GetError();
    }
    SDL_FreeSurface(shot);
    return error;
}

}  // namespace lc::engine
