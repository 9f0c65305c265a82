#include "engine/sdl/GameWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace lc::engine {
namespace {

// SDL's dummy video driver has no screen but makes real windows with a software renderer.
TEST(GameWindow, OpensPortraitAndTakesScreenshots) {
    std::string error;
    auto window = GameWindow::Open(WindowOptions{}, &error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->PixelWidth(), 450);
    EXPECT_EQ(window->PixelHeight(), 800);
    EXPECT_GT(window->PixelsPerPoint(), 0.0f);
    Uint32 flags = SDL_GetWindowFlags(window->Window());
    EXPECT_TRUE(flags & SDL_WINDOW_RESIZABLE);
    SDL_SetRenderDrawColor(window->Renderer(), 10, 200, 30, 255);
    SDL_RenderClear(window->Renderer());
    std::string file = std::string(LC_BINARY_DIR) + "/test-output/window.png";
    EXPECT_EQ(window->SavePng(file), "");
    window->Present();
    EXPECT_TRUE(std::filesystem::exists(file));
}

// Opens a window with SDL_VIDEODRIVER set to `driver` (unset when empty) and DISPLAY unset.
std::string OpenWithDriver(const char* driver) {
    std::string saved = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    if (driver)
        setenv("SDL_VIDEODRIVER", driver, 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    std::string error;
    auto window = GameWindow::Open(WindowOptions{}, &error);
    if (saved.empty())
        unsetenv("SDL_VIDEODRIVER");
    else
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    return window ? "" : error;
}

TEST(GameWindow, NoDisplayIsAClearError) {
    for (const char* driver : {"no-such-display", static_cast<const char*>(nullptr)}) {
        std::string error = OpenWithDriver(driver);
        SCOPED_TRACE(driver ? driver : "(no driver named)");
        EXPECT_NE(error.find("no display to open a window on"), std::string::npos) << error;
        EXPECT_NE(error.find("--headless"), std::string::npos);
    }
}

}  // namespace
}  // namespace lc::engine
