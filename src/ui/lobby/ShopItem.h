#pragma once

#include <functional>

#include "config/Configs.h"
#include "profile/PlayerData_Shop.h"
#include "profile/ShopResultData.h"
#include "ui/widgets/ItemBaseUI.h"

namespace lc::engine {
class Image;
class Node;
}  // namespace lc::engine

namespace lc {

class UIText;

// One good of the daily shop: what it pays, today's count and the chance of a multiple; its
// button asks to watch an advert and takes the good on the reward.
class ShopItem : public ItemBaseUI {
  public:
    engine::Image* imgShopIcon = nullptr;
    UIText* textShopContent = nullptr;
    engine::Node* btnAdGet = nullptr;
    UIText* textGetCount = nullptr;
    UIText* textShopBonusPrompt = nullptr;

    const Configs::Shop* shopItemConfig = nullptr;
    int shopItemId = 0;  // the profile record is looked up by it: the daily reset rebuilds the list
    bool isUnavailable = false;
    ShopResultData shopResultData;
    // Told the result screen's node each time this row opens it.
    std::function<void(engine::Node*)> onResultShown;

    void InitFind(engine::Node* root) override;
    void SetData(const Configs::Shop& shop);
    void Refresh();
    void OnClick_btnAdGet();
    // The advert's reward: count it, recount the achievements, take the good and show it.
    void OnReward();
    PlayerData_Shop* Record() const;
    // A good of equipment whose pool names pieces the equipment table lacks cannot be taken.
    static bool NamesMissingEquipment(const Configs::Shop& shop);

  private:
    void LookAd();
};

}  // namespace lc
