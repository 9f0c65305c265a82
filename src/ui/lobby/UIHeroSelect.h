#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/scene/UIBase.h"
#include "ui/lobby/ItemHeroCard.h"
#include "ui/lobby/ViewHeroDetails.h"
#include "ui/widgets/ItemAry.h"

namespace lc {

// The hero screen: every hero of the table as a card; an owned card becomes the current hero
// at once, a locked one is previewed at level 1 and can be unlocked; the panel levels heroes up
// and reaches their equipment slots.
class UIHeroSelect : public UIBase {
  public:
    static const std::map<int, std::string>& dicQualityAndSpriteName();

    std::shared_ptr<ItemAry<ItemHeroCard>> itemCards;
    ItemHeroCard* currentCard = nullptr;
    ViewHeroDetails viewHeroDetailsCS;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;

    void SelectCard(ItemHeroCard& card);
    ItemHeroCard* CardOf(int heroId) const;
    void OnClick_btnSelectHero();
    void OnClick_btnLeft() { Step(-1); }
    void OnClick_btnRight() { Step(1); }
    void OnClick_btnClose();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void InitFind();
    void Rebuild();
    void RebuildAndReselect();
    void RefreshDetails() { viewHeroDetailsCS.Refresh(); }
    void Step(int delta);
    void ScrollIntoView(const ItemHeroCard& card);

    bool found_ = false;
    engine::Node* btnSelectHero_ = nullptr;
};

}  // namespace lc
