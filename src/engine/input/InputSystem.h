#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Vec2.h"

namespace lc::engine {

class Canvas;

// Turns abstract pointer events (canvas units, y up) into handler calls on the canvas's nodes:
// down, up, click, enter, exit, begin-drag, drag, end-drag, long press, wheel, and typed text
// for the selected input field. The window backend feeds mouse and touch; scripts and tests
// inject clicks, holds and drags on nodes, which go through the same raycast so a covered or
// hidden node cannot be clicked.
class InputSystem {
  public:
    explicit InputSystem(Canvas* canvas = nullptr) : canvas_(canvas) {}
    void SetCanvas(Canvas* canvas) { canvas_ = canvas; }
    Canvas* GetCanvas() const { return canvas_; }

    float dragThreshold = 10.0f;    // canvas units before a press becomes a drag
    double longPressSeconds = 0.5;  // hold time for OnLongPress

    void PointerDown(Vec2 position, int pointerId = 0);
    void PointerMove(Vec2 position, int pointerId = 0);
    void PointerUp(Vec2 position, int pointerId = 0);
    void Wheel(Vec2 position, Vec2 delta);  // delta.y > 0: wheel turned away from the user
    void TextInput(std::string_view utf8);
    void Backspace();
    void Submit();
    // Once per frame with real seconds: long presses and scripted holds.
    void Update(double unscaledDt);

    void Select(Node* node);  // the node whose TextInputHandler receives typing
    Node* Selected() const { return selected_.Get(); }
    bool WantsTextInput() const { return Selected() != nullptr; }

    // Scripted input at the centre of a node; false and a reason when it cannot be reached.
    [[nodiscard]] bool Click(Node* target, std::string* error = nullptr);
    [[nodiscard]] bool Press(Node* target, double seconds, std::string* error = nullptr);  // released by Update
    [[nodiscard]] bool Drag(Node* from, Node* to, std::string* error = nullptr, int steps = 8);
    [[nodiscard]] bool Type(Node* target, std::string_view text, std::string* error = nullptr);
    bool Busy() const { return holdLeft_ > 0.0; }  // a scripted hold is still down

    std::vector<Node*> Raycast(Vec2 position) const;
    double Now() const { return now_; }

  private:
    struct Pointer {
        bool down = false;
        bool dragging = false;
        bool longFired = false;
        Vec2 position;
        Vec2 pressPosition;
        double pressTime = 0.0;
        NodeRef pressed;  // got OnPointerDown (and gets OnPointerUp)
        NodeRef clicked;  // click handler at press
        NodeRef dragged;  // drag handler at press
        NodeRef longPress;
        std::vector<NodeRef> hovered;
    };
    PointerEvent MakeEvent(const Pointer& p, int id, Node* hit);
    Node* TopHit(Vec2 position) const;
    void UpdateHover(Pointer& p, int id, Node* hit);
    [[nodiscard]] bool Reachable(Node* target, Vec2& center, std::string* error) const;

    Canvas* canvas_;
    std::map<int, Pointer> pointers_;
    NodeRef selected_;
    double now_ = 0.0;
    double holdLeft_ = 0.0;
    Vec2 holdPosition_;
};

}  // namespace lc::engine
