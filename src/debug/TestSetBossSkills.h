#pragma once

#include <memory>
#include <vector>

#include "config/ConfigsSkill.h"
#include "engine/scene/Component.h"
#include "ui/widgets/ItemAry.h"
#include "ui/widgets/ItemBase.h"

namespace lc::engine {
class Button;
class InputField;
class Toggle;
}  // namespace lc::engine

namespace lc {

class UIText;

// Developer panel of the battle screen (Debug only): chooses the skills the next boss gets.
// The chosen ids live in BattleActorMonster::testSkillIds, which the boss skill loading reads.
class TestSetBossSkills : public engine::Component {
  public:
    // One candidate skill: its name and id, and a switch.
    class DebugBossSkillItem : public ItemBase {
      public:
        UIText* textSkill = nullptr;
        engine::Toggle* toggle = nullptr;
        std::shared_ptr<const Configs::Skill> configSkill;

        void InitFind(engine::Node* root) override;
        void SetData(std::shared_ptr<const Configs::Skill> skill);
    };

    engine::Button* btnSetBossSkillOK = nullptr;
    engine::Button* btnClearSelect = nullptr;
    engine::Button* btnClose = nullptr;
    engine::InputField* inputFieldSumSkillLv = nullptr;
    engine::Node* debugSkillParent = nullptr;
    std::unique_ptr<ItemAry<DebugBossSkillItem>> itemAry;
    // The number typed in the total-level field at the last confirm; nothing else reads it.
    static inline int skillSumLv = 0;

    TestSetBossSkills() = default;
    TestSetBossSkills(const TestSetBossSkills& other) : engine::Component(other) {}
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    // Candidates: every skill with an id from 900 up that belongs to no hero, in table order.
    static std::vector<std::shared_ptr<const Configs::Skill>> Candidates();
    void OnClick_SetBossSkillOK();
    // Empties the chosen ids and switches every row off.
    void ClearSelect();
    void Close();

  protected:
    void Awake() override;

  private:
    void InitFind();
    void BuildRows();

    bool found_ = false;
};

}  // namespace lc
