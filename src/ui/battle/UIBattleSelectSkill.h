#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "config/ConfigsSkill.h"
#include "ui/battle/BattleChoiceCard.h"
#include "ui/battle/BattleChoiceScreen.h"
#include "ui/widgets/ItemAry.h"
#include "ui/widgets/ItemBaseUI.h"

namespace lc {

class UIText;

// After a small or big boss: three award skills of the map as cards; the hero takes one.
class UIBattleSelectSkill : public BattleChoiceScreen {
  public:
    // One card.
    class SkillItemUI : public BattleChoiceCard {
      public:
        UIText* textSkill_Name = nullptr;
        std::shared_ptr<const Configs::Skill> skillConfig;

        void InitFind(engine::Node* root) override;
        // heldLevel < 0: a skill the hero does not hold yet.
        void Show(std::shared_ptr<const Configs::Skill> skill, int heldLevel);
    };
    // One line of the developer list of every generic skill.
    class DebugSkillItem : public ItemBaseUI {
      public:
        UIText* text = nullptr;
        std::shared_ptr<const Configs::Skill> configSkill;
        std::function<void(DebugSkillItem*)> onClickDebugSkillItem;

        void InitFind(engine::Node* root) override;
        void OnClick_btnItem() override;
        void Show(std::shared_ptr<const Configs::Skill> skill);
    };

    // Runs once after the next choice, then is cleared; the opener sets it.
    static inline std::function<void()> onClose;

    std::vector<int> listRandomSkillIDs;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    // Draws up to three different award skills the hero can still take or raise.
    void RandomSkills();
    void UpdateShowSkillItems();
    void OnSelectSkill(std::shared_ptr<const Configs::Skill> skill);
    const std::vector<std::unique_ptr<SkillItemUI>>& SkillItems() const;

  protected:
    void InitFind() override;
    void OnFirstShow() override;
    void DrawAndFill() override;
    int DrawnCount() const override { return static_cast<int>(listRandomSkillIDs.size()); }
    BattleChoiceCard* Card(int index) const override;
    std::string AdRewardName() const override { return "ad_reward_skill"; }

  private:
    void FillDebugList();
    static int HeldLevel(int skillId);

    std::shared_ptr<ItemAry<SkillItemUI>> skillItems_;
    std::shared_ptr<ItemAry<DebugSkillItem>> debugItems_;
    engine::Node* debugView_ = nullptr;
};

}  // namespace lc
