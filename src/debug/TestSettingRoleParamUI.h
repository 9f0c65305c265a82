#pragma once

#include <functional>
#include <memory>

#include "config/ConfigsRole.h"
#include "engine/scene/Component.h"
#include "ui/widgets/ItemAry.h"
#include "ui/widgets/ItemBase.h"

namespace lc::engine {
class Button;
class InputField;
class Toggle;
}  // namespace lc::engine

namespace lc {

class BaseRoleData;
class BattleActor;
class BattlePlayPK;
class LevelEnemyData;
class TestSetBossSkills;
class UIText;

// Developer panel of the battle screen (Debug only): changes any attribute of the hero or of
// the current opponent during a fight, and opens the boss skill panel once the boss cell opens.
class TestSettingRoleParamUI : public engine::Component {
  public:
    // One attribute of the shown fighter: its name and value, an amount and the +/- buttons.
    class ParamItem : public ItemBase {
      public:
        UIText* textType = nullptr;
        UIText* textValue = nullptr;
        engine::InputField* inputField = nullptr;
        engine::Button* btnAdd = nullptr;
        engine::Button* btnReduce = nullptr;
        BattleActor* battleActor = nullptr;
        std::shared_ptr<const Configs::Attribute> configA;
        std::function<void(ParamItem&, double)> onClickChange;  // (row, signed amount)

        void InitFind(engine::Node* root) override;
        void SetData(BattleActor* actor, std::shared_ptr<const Configs::Attribute> attribute, double value);
        // The typed amount as +|n| or -|n|; 0 when it does not parse.
        double Amount(bool add) const;
    };

    engine::Node* paramParent = nullptr;
    engine::Toggle* togHero = nullptr;
    engine::Toggle* togMonster = nullptr;
    engine::Node* testView = nullptr;
    engine::Node* btnOpenSetBossSkiil = nullptr;
    engine::Node* btnOpen = nullptr;
    TestSetBossSkills* debugSetBossSkills = nullptr;
    BattlePlayPK* battlePlayPK = nullptr;
    const BaseRoleData* current_Data = nullptr;
    BattleActor* current_battleActor = nullptr;
    std::unique_ptr<ItemAry<ParamItem>> itemAry;

    TestSettingRoleParamUI() = default;
    TestSettingRoleParamUI(const TestSettingRoleParamUI& other) : engine::Component(other) {}
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void OnClick_btnOpen();
    void OnClick_btnOpenSetBossSkill();
    void ShowHero();
    void ShowMonster();
    // One row per attribute id 0 to 13 that the Attribute table holds.
    void ShowParams(BattleActor* actor, const BaseRoleData* data);
    // Applies a signed amount to the row's attribute of its fighter, recomputes and redraws.
    void ChangeParam(ParamItem& row, double amount);
    void HideAll();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void InitFind();
    void BindButton(const char* path, void (TestSettingRoleParamUI::*handler)());
    void OnSetAttackGrid(std::shared_ptr<LevelEnemyData> enemy);
    void OnKillMonster(std::shared_ptr<LevelEnemyData> enemy);
    void OnOpenSetBossSkill();
    void PlaceButtons();
    void OnClearBossSkillIds();
    void Redraw();

    bool found_ = false;
    bool listening_ = false;
};

}  // namespace lc
