#pragma once

#include <functional>
#include <memory>

#include "core/scene/UIBase.h"
#include "ui/lobby/PromptCards.h"

namespace lc {

// A notice card with a confirm button: [message] or [message, callback()]. The card scales in;
// confirming runs the callback given with that card (if any) and hides the card. While a card
// shows, the screen dims and catches presses, so nothing behind it can be pressed.
class UIPromptConfirm : public UIBase {
  public:
    static constexpr const char* kConfirmPath = "btnConfirm";
    static constexpr float kScaleInTime = 0.3f;

    std::function<void()> onClickConfirm;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;
    engine::Vec2 promptItem_StartLPosition() const { return cards_.StartPosition(); }

  private:
    void FitCard(engine::Node* card, const engine::Text& text);
    static void BlockWhileCardsShow(engine::Node* screenRoot);

    PromptCards cards_;
    float baseHeight_ = 0;  // the template card's height, the least a card is given
};

}  // namespace lc
