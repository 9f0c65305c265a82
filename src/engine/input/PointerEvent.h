#pragma once

#include "engine/scene/Vec2.h"

namespace lc::engine {

class InputSystem;
class Node;

// One pointer's state as handlers see it. Positions in canvas units (y up).
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;              // since the previous event
    Vec2 pressPosition;      // where the press began
    Vec2 scrollDelta;        // wheel: +y scrolls content up (away from the user)
    double pressTime = 0.0;  // unscaled seconds at press
    Node* hit = nullptr;     // front-most node under the pointer
    InputSystem* system = nullptr;
};

}  // namespace lc::engine
