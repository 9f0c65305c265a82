#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/widgets/ItemBaseUI.h"

namespace lc::engine {
class Button;
class Image;
}  // namespace lc::engine

namespace lc {

class UIText;

// One card of a choice screen: its text, its icon and the take button.
class BattleChoiceCard : public ItemBaseUI {
  public:
    UIText* textSkill_Info = nullptr;
    engine::Image* imgSkill_Icon = nullptr;
    engine::Button* btnSelectGet = nullptr;
    // Takes this card.
    std::function<void()> onClickItem;

    void InitFind(engine::Node* root) override;
    // Shows the card with its text and the icon (native size).
    void ShowCard(const std::string& info, const std::optional<std::string>& iconSprite);
};

}  // namespace lc
