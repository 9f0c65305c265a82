#pragma once

#include <SDL.h>

#include <functional>

#include "engine/scene/Vec2.h"

namespace lc::engine {

class Canvas;
class GameWindow;
class InputSystem;
class Node;

// Turns the window's SDL events into the input system's pointer and text
// events: the mouse is pointer 0, each finger its own pointer (a touch is a press).
class EventPump {
  public:
    explicit EventPump(GameWindow& window) : window_(window) {}

    // Drains the event queue. `viewport` is where the canvas sits in the window's
    // pixels (SceneRenderer::LastViewport). False once the window is closed.
    bool Pump(InputSystem& input, Canvas* canvas, const SDL_Rect& viewport);
    // True once after an event that may have cleared or resized the window's picture.
    bool TakePictureLost();
    // Sleeps until an event is waiting (left in the queue for Pump) or `seconds` passed.
    static void WaitForEvent(double seconds);

    // Sees every event first; an event it takes (true) does not reach the game.
    void SetFilter(std::function<bool(const SDL_Event&)> filter) { filter_ = std::move(filter); }

    // Window pixels (y down) -> canvas units; exposed for tests.
    static Vec2 PixelToCanvas(const Canvas& canvas, const SDL_Rect& viewport, float px, float py);

  private:
    static bool LosesPicture(const SDL_Event& e);
    void Handle(const SDL_Event& e, InputSystem& input, const Canvas& canvas, const SDL_Rect& vp);
    SDL_Rect FieldPoints(const Node& field, const Canvas& canvas, const SDL_Rect& vp) const;
    void StartTextInput(const Node& field, const Canvas* canvas, const SDL_Rect& vp);

    GameWindow& window_;
    std::function<bool(const SDL_Event&)> filter_;
    Vec2 mouse_;
    bool closed_ = false;
    bool pictureLost_ = false;
    bool textInputOn_ = false;
};

}  // namespace lc::engine
