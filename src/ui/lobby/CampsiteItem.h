#pragma once

#include <functional>

#include "config/ConfigsLobby.h"
#include "ui/widgets/ItemBase.h"

namespace lc::engine {
class Image;
class Node;
}  // namespace lc::engine

namespace lc {

class UIText;

// One camp building: its picture, name and level, the bonus now and after the next level, the
// price of that level (or the top-level mark) and the upgrade button ("btnUpgrade").
class CampsiteItem : public ItemBase {
  public:
    engine::Image* imgIcon = nullptr;
    UIText* textName = nullptr;
    UIText* textBonus = nullptr;
    UIText* textCoin = nullptr;
    UIText* textExp = nullptr;
    engine::Node* costLayout = nullptr;
    engine::Node* textMaxLevel = nullptr;  // in the price's place at the top level
    engine::Node* btnUpgrade = nullptr;
    int buildingId = 0;
    // Told after every press; true when a level was bought.
    std::function<void(bool)> onUpgrade;

    void InitFind(engine::Node* root) override;
    // Shows the building; true when its next level can be paid now.
    bool SetData(const Configs::Campsite& building);
    void OnClick_btnUpgrade();
};

}  // namespace lc
