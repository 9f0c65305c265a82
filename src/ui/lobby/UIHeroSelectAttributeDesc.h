#pragma once

#include <memory>

#include "core/scene/UIBase.h"
#include "ui/lobby/ItemAttribute.h"
#include "ui/widgets/ItemAry.h"

namespace lc {

class UIText;

class SkillDescItem;

// Every attribute of the current hero (indices 1 to 13), or a note when no hero is owned; the
// skill tab lists the hero's skills with the levels that open them instead.
class UIHeroSelectAttributeDesc : public UIBase {
  public:
    static constexpr int kFirstIndex = 1;
    static constexpr int kLastIndex = 13;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;
    void OnClick_btnClose();
    int ShownRows() const;
    // The skill tab (true) or the attribute tab; the opened tab is drawn raised.
    void ShowView(bool skills);

  private:
    void InitFind();

    bool found_ = false;
    std::shared_ptr<ItemAry<ItemAttribute>> rows_;
    std::shared_ptr<ItemAry<SkillDescItem>> skillRows_;
    UIText* textHeroName_ = nullptr;
};

}  // namespace lc
