#pragma once

#include <functional>
#include <memory>

#include "ui/widgets/ItemBaseUI.h"

namespace lc::engine {
class Image;
class Toggle;
}  // namespace lc::engine

namespace lc {

class BattleSkillData;
class UIText;

// A small skill card: icon and level, a toggle of its row's choice group.
class BattleSkillMiniCard : public ItemBaseUI {
  public:
    engine::Toggle* toggle = nullptr;
    engine::Image* imgSkill_Icon = nullptr;
    UIText* textSkillLv = nullptr;
    std::shared_ptr<BattleSkillData> skillData;
    std::function<void(BattleSkillMiniCard*, bool)> onClick_ToggleItem;

    void InitFind(engine::Node* root) override;
    void Show(std::shared_ptr<BattleSkillData> skill);
};

}  // namespace lc
