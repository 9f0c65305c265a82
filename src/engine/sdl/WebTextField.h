#pragma once

#include <SDL.h>

#include <string>

namespace lc::engine {

class InputSystem;

// The browser build's text entry: a phone shows its keyboard only for a real HTML input, so
// one is placed over the game's field while it is edited (the page's shell.js holds it). Its
// value comes back each frame as plain text and replaces the field's text; the game still draws
// the field. On the desktop nothing is shown and Poll does nothing.
class WebTextField {
  public:
    static bool InBrowser();
    // `points` is the field's rectangle in the page's CSS pixels.
    static void Show(const SDL_Rect& points, const std::string& value, int characterLimit);
    static void Hide();
    // Brings the input's value into the selected field, and ends the edit on Enter.
    static void Poll(InputSystem& input);
    // What Poll does with what the page holds (separate so it is tested without a browser).
    static void Apply(InputSystem& input, std::string value, bool submitted);
};

}  // namespace lc::engine
