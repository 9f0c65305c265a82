#pragma once

#include "engine/scene/Vec2.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/combat/BattleSkillDatas.h"
#include "core/XTimer.h"
#include "core/scene/UIBase.h"
#include "ui/battle/BattleSkillMiniCard.h"
#include "ui/widgets/ItemAry.h"

namespace lc {

class LevelEnemyData;
class UIText;

// The skills of the hero and of the monster being fought, with the level and description of the
// chosen one; refreshed when the hero takes a skill or a new fight starts.
class UIBattleSkillDesc : public UIBase {
  public:
    // One side of the screen: the role's name, its skill cards and the chosen card's details.
    class SkillViewUI {
      public:
        UIText* textRoleName = nullptr;
        UIText* textSkillName = nullptr;
        UIText* textSkillDesc = nullptr;
        std::shared_ptr<ItemAry<BattleSkillMiniCard>> cards;
        std::map<int, BattleSkillDatas::SkillPtr> dicSkillIdAndSkillDatas;

        // `frame`, when given, is the panel around the view; it gives up what the view gives up.
        void InitFind(engine::Node* view, engine::Node* frame = nullptr);
        void Show(const BattleSkillDatas::SkillList& skills, const std::string& roleName);
        void ShowDetails(const BattleSkillData& skill);

      private:
        static constexpr float kCompactHeight = 168.0f;  // the name and "no skills" alone
        // Without skills the panel shrinks under its name (keeping its top edge) and the
        // "no skills" line moves up to where the cards would be; with skills it is as placed.
        void Fit(bool empty);
        bool filling_ = false;
        engine::Node* view_ = nullptr;
        engine::Node* frame_ = nullptr;
        engine::Vec2 placedPos_, placedSize_, placedDescPos_, framePos_, frameSize_;
    };

    SkillViewUI heroSkillView;
    SkillViewUI monsterSkillView;
    std::string heroName;
    std::string monsterName;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;
    void RefreshHeroView();
    void RefreshMonsterView();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void InitFind();
    void OnSelectLevelSkill(std::shared_ptr<const Configs::Skill>) { RefreshHeroView(); }
    void OnSetAttackGrid(std::shared_ptr<LevelEnemyData>);
    bool found_ = false;
    bool listening_ = false;
    XTimer::Timer monsterTimer_;
};

}  // namespace lc
