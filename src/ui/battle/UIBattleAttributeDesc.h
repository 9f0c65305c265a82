#pragma once

#include <memory>
#include <string>

#include "core/scene/UIBase.h"
#include "ui/battle/BattleAttributeLine.h"
#include "ui/widgets/ItemAry.h"

namespace lc {

class BaseRoleData;
class UIText;

// The current numbers of the hero and of the monster being fought, one line per attribute.
class UIBattleAttributeDesc : public UIBase {
  public:
    static constexpr int kFirstShownId = 2;  // HP and HP max are on the fighters' bars
    static constexpr int kLastId = 13;

    UIText* textHeroName = nullptr;
    UIText* textMonsterName = nullptr;
    std::shared_ptr<ItemAry<BattleAttributeLine>> heroLines;
    std::shared_ptr<ItemAry<BattleAttributeLine>> monsterLines;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;

  private:
    void InitFind();
    static void ShowSide(ItemAry<BattleAttributeLine>* lines, UIText* name, const BaseRoleData* numbers,
                         const std::string& roleName, const std::string& noRoleKey);
    bool found_ = false;
};

}  // namespace lc
