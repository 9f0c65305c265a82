#pragma once

#include <SDL.h>

#include <filesystem>

struct ImGuiContext;

namespace lc::engine {

// The immediate-mode developer windows (ImmediateGui passes) drawn over the game through
// SDL_Renderer with Dear ImGui. With a window it reads the mouse and keyboard from the window's
// events; without one (headless pictures) it draws at the surface's size with no input.
class ImGuiLayer {
  public:
    ImGuiLayer(SDL_Window* window, SDL_Renderer* renderer, std::filesystem::path fontFile, int faceIndex);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // True when a developer window takes this event (the game must not see it).
    bool ProcessEvent(const SDL_Event& e);
    // One toolkit frame over the current picture: every pass, then drawn into the renderer.
    // Nothing happens while no pass is added. `draw` false builds the frame without drawing it
    // (the first frame of a headless picture, which only lays the windows out).
    void Frame(int pixelWidth, int pixelHeight, float dt, bool draw = true);

  private:
    void RebuildFontIfNeeded();

    ImGuiContext* context_ = nullptr;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    int faceIndex_;
    unsigned fontGeneration_ = ~0u;
    bool fontTexture_ = false;
};

}  // namespace lc::engine
