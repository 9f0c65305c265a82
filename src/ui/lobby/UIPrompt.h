#pragma once

#include <map>
#include <memory>

#include "core/scene/UIBase.h"
#include "ui/lobby/PromptCards.h"

namespace lc {

// A floating notice: [message] (any value; its text form is shown as written). The card rises
// moveHeight over move_anmTime and hides; several notices rise together as separate cards,
// at least one card height apart.
class UIPrompt : public UIBase {
  public:
    float moveHeight = 256.0f;
    float move_anmTime = 1.0f;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;
    engine::Vec2 promptItem_StartLPosition() const { return cards_.StartPosition(); }

  private:
    void MakeRoomAtStart();
    void Rise(engine::Node* card, float toY, float seconds);
    PromptCards cards_;
    std::map<const engine::Node*, float> riseTo_;  // where each card's rise ends (cards live on)
};

}  // namespace lc
