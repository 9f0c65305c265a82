#pragma once

#include <memory>
#include <string>

#include "engine/sdl/RenderSurface.h"

struct SDL_Window;

namespace lc::engine {

struct WindowOptions {
    std::string title = "Layer Crawl";
    int width = 450;  // logical window size; high-DPI screens get more pixels
    int height = 800;
    bool vsync = true;
};

// The game's portrait window with its renderer (accelerated when the system offers it,
// software otherwise, and when its OpenGL is itself a software rasteriser).
class GameWindow : public RenderSurface {
  public:
    // nullptr with a readable reason when there is no display.
    static std::unique_ptr<GameWindow> Open(const WindowOptions& options, std::string* error);
    ~GameWindow() override;

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const override { return renderer_; }
    int PixelWidth() const override;
    int PixelHeight() const override;
    void Present() override;
    bool Accelerated() const { return accelerated_; }
    // Physical pixels per window coordinate (mouse events come in window coordinates).
    float PixelsPerPoint() const;

  private:
    GameWindow() = default;
    [[nodiscard]] bool Create(const WindowOptions& options, bool accelerated);
    void Destroy();
    static bool HasGpuDevice();
    static std::string GlRendererName();
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool accelerated_ = false;
};

}  // namespace lc::engine
