#pragma once

#include <functional>
#include <string>

namespace lc::engine {
class Button;
class Component;
}  // namespace lc::engine

namespace lc {

// Developer panels exist only in the Debug build mode: outside it they take themselves out of
// the scene as soon as they are created.
class DebugOnly {
  public:
    // True (and the component's node hidden and queued for removal) outside Debug.
    static bool RemoveOutsideDebug(engine::Component& panel);
    // The number a developer typed; 0 when the text is not a finite number.
    static double ReadNumber(const std::string& text);
    // The button's only click handler: listeners copied along with a cloned template go.
    static void OnClick(engine::Button* button, std::function<void()> handler);
};

}  // namespace lc
