#pragma once

#include <memory>

#include "core/scene/UIBase.h"
#include "ui/lobby/MapCardItem.h"
#include "ui/lobby/ViewMapDetails.h"
#include "ui/widgets/ItemAry.h"

namespace lc {

// The map screen: one card per map of the table; viewing an unlocked map selects it, a locked
// one offers its unlock, and the details lead to the first-clear award.
class UIMapSelect : public UIBase {
  public:
    std::shared_ptr<ItemAry<MapCardItem>> itemCards;
    MapCardItem* currentCard = nullptr;
    ViewMapDetails viewMapDetails;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;

    void OnClick_btnSelectMap();
    void OnClick_btnChooseMap();  // the select button: select, then back to the lobby
    void OnClick_btnLeft() { Step(-1); }
    void OnClick_btnRight() { Step(1); }
    void OnClick_btnClose();
    void SelectCard(MapCardItem& card);
    void RebuildCards();
    MapCardItem* CardOf(int mapId) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void InitFind();
    void Step(int delta);
    void OnAssetsChanged();

    bool found_ = false;
    engine::Node* btnSelectMap_ = nullptr;
};

}  // namespace lc
