#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/scene/UIBase.h"
#include "engine/scene/BoundFields.h"
#include "engine/scene/NodeRef.h"
#include "ui/lobby/ShopItem.h"

namespace lc {

// The daily shop: free goods for a watched advert, a few times a day each; it leads to the
// gift-code screen. Opened in the lobby's centre view, or over everything from the currency bar.
class UIShop : public UIBase {
  public:
    // Bound by the template.
    engine::NodeRef itemParent;  // rows, each named by its shop item id
    engine::NodeRef btnClose;
    engine::NodeRef btnOpenCDKey;

    std::map<std::string, std::unique_ptr<ShopItem>> dicItems;

    UIShop() = default;
    // A copy takes the template settings over, never the running state.
    std::unique_ptr<engine::Component> Clone() const override { return engine::BoundFields::Clone(*this); }
    void OnShow(const UIArgs& args) override;
    void Refresh();
    ShopItem* Row(int shopItemId) const;

    void OnClick_btnClose();
    void OnClick_btnOpenCDKey();

  protected:
    void OnDisable() override;

  private:
    void InitFind();
    bool found_ = false;
    engine::NodeRef result_;  // a weak reference: at the scene's end the result may go first
};

}  // namespace lc
