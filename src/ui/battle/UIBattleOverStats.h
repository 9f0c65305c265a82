#pragma once

#include <memory>

#include "core/scene/UIBase.h"
#include "engine/scene/NodeRef.h"
#include "ui/battle/BattleAttributeLine.h"
#include "ui/battle/BattleSkillMiniCard.h"
#include "ui/widgets/ItemAry.h"

namespace lc::engine {
class Image;
}

namespace lc {

class UIText;

// What the run achieved: layers, revives, bosses, the hero with its skills and final numbers.
class UIBattleOverStats : public UIBase {
  public:
    int maxMapLayer = 10;
    engine::NodeRef skillLookInfoView;  // the detail card last opened from a skill card

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;
    void OnClick_btnOpenOverAward();
    const std::vector<std::unique_ptr<BattleSkillMiniCard>>& SkillCards() const;
    const std::vector<std::unique_ptr<BattleAttributeLine>>& AttributeLines() const;

  private:
    void InitFind();
    void ShowHero();
    void ShowSkills();
    void ShowAttributes();
    // A run that beat the map's final boss: the title says so and the hero pops up in turning rays.
    void ShowMapCleared(bool cleared);
    void OpenSkillDetails(const BattleSkillMiniCard& card);

    bool found_ = false;
    engine::Image* imgHeroIcon_ = nullptr;
    engine::Node* imgBurst_ = nullptr;
    UIText* textTitle_ = nullptr;
    engine::Image* imgQuality_ = nullptr;
    UIText* textHeroLv_ = nullptr;
    UIText* textHeroName_ = nullptr;
    UIText* textMapLayerInfo_ = nullptr;
    UIText* textReviveInfo_ = nullptr;
    UIText* textKillBossInfo_ = nullptr;
    std::shared_ptr<ItemAry<BattleSkillMiniCard>> skillCards_;
    std::shared_ptr<ItemAry<BattleAttributeLine>> attributeLines_;
    bool fillingCards_ = false;
};

}  // namespace lc
