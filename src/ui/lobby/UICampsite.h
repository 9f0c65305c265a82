#pragma once

#include <memory>

#include "core/scene/UIBase.h"
#include "ui/lobby/CampsiteItem.h"
#include "ui/widgets/ItemAry.h"

namespace lc {

class UIText;

// The camp tab of the lobby: every building of the camp table as a row that raises one
// attribute of all heroes for coins (and, higher up, experience); a hint when nothing can be paid.
class UICampsite : public UIBase {
  public:
    std::shared_ptr<ItemAry<CampsiteItem>> itemAry_Buildings;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;
    void Refresh();
    CampsiteItem* Row(int buildingId) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void InitFind();
    void OnUpgrade(bool upgraded);
    void OnCurrencyChanged() { Refresh(); }

    bool found_ = false;
    UIText* textHint_ = nullptr;
};

}  // namespace lc
