#pragma once

#include <string>

#include "engine/scene/NodeRef.h"
#include "engine/scene/Vec2.h"

namespace lc::engine {
class Node;
class Text;
}  // namespace lc::engine

namespace lc {

// The cards of a notice screen: the template card "promptItem" under the screen root, and its
// copies. A card still on screen is never taken over; a finished card goes back to the front
// (hidden) and is reused by the next opening. Copies stay under the root, never destroyed.
class PromptCards {
  public:
    static constexpr const char* kTemplatePath = "promptItem";
    static constexpr const char* kTextPath = "textPrompt";

    // The card for the next message, placed at the template's position, drawn on top (last
    // child) and shown; null when the screen has no template card.
    engine::Node* Next(engine::Node* screenRoot);
    // The card is done: first child, hidden.
    static void Finish(engine::Node* card);
    engine::Vec2 StartPosition() const { return startPosition_; }
    static engine::Text* TextOf(engine::Node* card);

  private:
    bool Init(engine::Node* screenRoot);
    engine::NodeRef template_;
    engine::Vec2 startPosition_;
    bool initialised_ = false;
    int copies_ = 0;
};

}  // namespace lc
