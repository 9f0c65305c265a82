#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace lc::engine {
class Canvas;
class EventPump;
class InputSystem;
class GameWindow;
class ImGuiLayer;
class OffscreenSurface;
class RenderSurface;
class Scene;
class SceneRenderer;
}  // namespace lc::engine

namespace lc::app {

class GameLoop;
class ScriptRunner;
class SceneScriptTarget;

// One run of the game, in a window or headless, as the command line asks:
// sets up the services, opens the first screen, runs the frames, and takes the
// final screenshot. Returns the process exit code.
class GameSession {
  public:
    // The exit code of a run whose progress could not (all) be saved.
    static constexpr int kExitNotSaved = 3;

    explicit GameSession(const CommandLine& cl);
    ~GameSession();

    // The whole run: Begin, Step until it ends (paced to the display), End.
    int Run();
    // A frame loop driven from outside (the browser's): Begin once, Step once a frame while it
    // is true, then End. Begin false: the start failed (StartError, ExitCode say why).
    bool Begin();
    bool Step();
    int End();
    const std::string& StartError() const { return startError_; }
    int ExitCode() const { return exitCode_; }
    // Flushes and closes the store; false when any save of this run failed.
    bool CloseStore();

    // Draws the current scene into the window or the headless picture and saves
    // it as PNG: "" or the reason.
    std::string Screenshot(const std::string& file);

  private:
    [[nodiscard]] bool Setup(std::string* error);
    [[nodiscard]] bool OpenSurface(std::string* error);
    [[nodiscard]] bool OpenStore(std::string* error);
    // --scene: a developer screen over the first one.
    [[nodiscard]] bool OpenDeveloperScene(const std::string& scene, std::string* error);
    // One frame; false once the run should end.
    bool Frame(double dt);
    // False when the picture was unchanged and nothing was drawn or presented.
    bool DrawWindow();
    void PaceWindowFrame(std::uint64_t frameStart);
    engine::RenderSurface& ShotSurface();
    engine::SceneRenderer& RendererFor(engine::RenderSurface& surface);
    // The developer windows over a picture of the surface, when any is open.
    void DrawDeveloperWindows(engine::RenderSurface& surface, bool forPicture);

    CommandLine cl_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<GameLoop> loop_;
    std::unique_ptr<engine::GameWindow> window_;
    // The store did not open at start and a backup took its place.
    struct RestoredAtStart {
        std::string cause, keptAs, when;
    };
    std::optional<RestoredAtStart> restoredAtStart_;
    std::unique_ptr<engine::OffscreenSurface> offscreen_;
    std::unique_ptr<engine::SceneRenderer> windowRenderer_, offscreenRenderer_;
    std::unique_ptr<engine::ImGuiLayer> windowGui_, offscreenGui_;
    double lastDt_ = 1.0 / 60.0;
    bool stillFrame_ = false;    // the last window frame showed what was already presented
    double stillSeconds_ = 0.0;  // how long the window's picture has not changed
    std::unique_ptr<engine::InputSystem> input_;
    std::unique_ptr<engine::EventPump> pump_;
    std::unique_ptr<SceneScriptTarget> scriptTarget_;
    std::unique_ptr<ScriptRunner> script_;
    int exitCode_ = 0;
    std::string startError_;
    std::uint64_t lastCounter_ = 0;  // the performance counter at the last frame's start
};

// Entry for play and headless runs.
int RunGame(const CommandLine& cl);

}  // namespace lc::app
