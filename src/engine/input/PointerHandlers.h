#pragma once

#include "engine/input/PointerEvent.h"

namespace lc::engine {

// Interfaces a component implements to receive pointer events. An event goes to the nearest
// active, enabled component implementing it, starting at the front-most node under the pointer
// and walking up its ancestors (so a button gets presses on its label and icon).

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& e) = 0;
};

// Goes to the component that got the press, wherever the pointer is released.
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& e) = 0;
};

// Press and release over the same handler, with no drag in between.
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& e) = 0;
};

class PointerEnterHandler {
  public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& e) = 0;
};

class PointerExitHandler {
  public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& e) = 0;
};

// Begin/Drag/End go to the nearest drag handler of the pressed node once the pointer has
// moved beyond the drag threshold.
class BeginDragHandler {
  public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& e) = 0;
};

class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEvent& e) = 0;
};

class EndDragHandler {
  public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& e) = 0;
};

// Fired once when a press is held in place for LongPressSeconds (no drag).
class LongPressHandler {
  public:
    virtual ~LongPressHandler() = default;
    virtual void OnLongPress(PointerEvent& e) = 0;
};

class ScrollHandler {
  public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEvent& e) = 0;
};

// Receives typed text while selected (InputSystem::Select).
class TextInputHandler {
  public:
    virtual ~TextInputHandler() = default;
    virtual void OnTextInput(const char* utf8) = 0;
    virtual void OnBackspace() = 0;
    virtual void OnSubmit() = 0;
    virtual void OnDeselect() = 0;
};

}  // namespace lc::engine
