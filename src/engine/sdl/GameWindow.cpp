#include "engine/sdl/GameWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/Log.h"
#include "engine/sdl/RendererChoice.h"

namespace lc::engine {

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<GameWindow> {
        if (error) *error = why;
        return nullptr;
    };
#ifdef __EMSCRIPTEN__
    // Keys go to the canvas only: typing into the page's text field (WebTextField) must reach
    // the field, backspace included, which SDL would otherwise take for the whole page.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail(std::string("no display to open a window on (") + SDL_GetError() +
                    "); run with --headless, or under a display server such as Xvfb");
    // Without a display SDL falls back to drivers that draw nowhere; unless one was asked
    // for by name, that is "no display", not a window nobody can see.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(
            "no display to open a window on (only the '" + driver +
            "' video driver is available); run with --headless, or under a display server such as Xvfb");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::unique_ptr<GameWindow> w(new GameWindow());
    RendererChoice choice;
    choice.rendererAsked = std::getenv("SDL_RENDER_DRIVER") != nullptr;
    choice.gpuDevice = HasGpuDevice();
    if (!choice.FramebufferAcceleration()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!(choice.TryAcceleratedFirst() && w->Create(options, true)) && !w->Create(options, false))
        return fail(std::string("cannot open the window: ") + SDL_GetError());
    if (w->accelerated_ && choice.SwitchToSoftware(GlRendererName())) {
        LC_LOG_INFO(General,
                    "window: the OpenGL driver is a software rasteriser; using SDL's software renderer");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        w->Destroy();
        if (!w->Create(options, false)) return fail(std::string("cannot open the window: ") + SDL_GetError());
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(w->renderer_, &info);
    LC_LOG_INFO(General, std::string("window: ") + std::to_string(w->PixelWidth()) + "x" +
                             std::to_string(w->PixelHeight()) + " pixels, renderer " + info.name +
                             (w->accelerated_ ? "" : " (software)"));
    SDL_StopTextInput();  // the event pump starts it while a field is selected
    return w;
}

bool GameWindow::Create(const WindowOptions& options, bool accelerated) {
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    SDL_SetWindowMinimumSize(window_, 225, 400);
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    const Uint32 flags = accelerated ? SDL_RENDERER_ACCELERATED | vsync : Uint32(SDL_RENDERER_SOFTWARE);
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (renderer_) {
        SDL_RendererInfo info;  // a renderer named in SDL_RENDER_DRIVER may be software whatever was asked
        accelerated_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED);
        return true;
    }
    Destroy();
    return false;
}

void GameWindow::Destroy() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
}

// Desktop Linux exposes GPUs under /dev/dri; without one, Mesa's GL is a software rasteriser.
bool GameWindow::HasGpuDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    return std::filesystem::exists("/dev/dri", ec);
#else
    return true;
#endif
}

// Asked of the renderer's current GL context; empty without one.
std::string GameWindow::GlRendererName() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString && SDL_GL_GetCurrentContext() ? getString(kGlRenderer) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

GameWindow::~GameWindow() {
    Destroy();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int GameWindow::PixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int GameWindow::PixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void GameWindow::Present() {
    SDL_RenderPresent(renderer_);
}

float GameWindow::PixelsPerPoint() const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    return ww > 0 ? static_cast<float>(PixelWidth()) / ww : 1.0f;
}

}  // namespace lc::engine
