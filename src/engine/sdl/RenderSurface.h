#pragma once

#include <cstdint>
#include <string>

struct SDL_Renderer;

namespace lc::engine {

// Something the scene is drawn onto: a window's renderer or an offscreen picture.
class RenderSurface {
  public:
    virtual ~RenderSurface() = default;
    virtual SDL_Renderer* Renderer() const = 0;
    // Size of the drawing area in physical pixels.
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
    // Shows the frame (a window presents; an offscreen picture keeps it).
    virtual void Present() {}
    // Fills the whole drawing area with one opaque colour.
    void Clear(std::uint8_t r, std::uint8_t g, std::uint8_t b);

    // Writes what was last drawn to a PNG file; "" on success, else the reason.
    std::string SavePng(const std::string& file) const;
};

}  // namespace lc::engine
