#include "engine/sdl/GameWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/platform/Log.h"

namespace lc::engine {

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<GameWindow> {
        if (error) *error = why;
        return nullptr;
    };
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
    w->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) return fail(std::string("cannot open the window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(w->window_, 225, 400);
    Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    w->accelerated_ = w->renderer_ != nullptr;
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) return fail(std::string("cannot create a renderer: ") + SDL_GetError());
    SDL_RendererInfo info;
    SDL_GetRendererInfo(w->renderer_, &info);
    Log::Info(std::string("window: ") + std::to_string(w->PixelWidth()) + "x" +
              std::to_string(w->PixelHeight()) + " pixels, renderer " + info.name +
              (w->accelerated_ ? "" : " (software)"));
    SDL_StopTextInput();  // the event pump starts it while a field is selected
    return w;
}

GameWindow::~GameWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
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
