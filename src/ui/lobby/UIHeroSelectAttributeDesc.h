#pragma once

#include <memory>

#include "core/scene/UIBase.h"
#include "ui/lobby/ItemAttribute.h"
#include "ui/widgets/ItemAry.h"

namespace lc {

class UIText;

// Every attribute of the current hero (indices 1 to 13), or a note when no hero is owned.
class UIHeroSelectAttributeDesc : public UIBase {
  public:
    static constexpr int kFirstIndex = 1;
    static constexpr int kLastIndex = 13;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;
    void OnClick_btnClose();
    int ShownRows() const;

  private:
    void InitFind();

    bool found_ = false;
    std::shared_ptr<ItemAry<ItemAttribute>> rows_;
    UIText* textHeroName_ = nullptr;
};

}  // namespace lc
