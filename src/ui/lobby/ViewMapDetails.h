#pragma once

#include <functional>
#include <string>

#include "config/Configs.h"
#include "profile/PlayerData_MapLevel.h"

namespace lc::engine {
class Image;
class Node;
}  // namespace lc::engine

namespace lc {

class UIButton;
class UIText;

// The details panel of the map screen: picture, name, description, the first-clear award
// button, and for a locked map its price and predecessor with the unlock button.
class ViewMapDetails {
  public:
    engine::Node* gameObject = nullptr;
    engine::Image* imgMapIcon = nullptr;
    UIButton* btnLookAward = nullptr;
    engine::Node* btnLookAward_redDot = nullptr;
    UIText* textMapName = nullptr;
    UIText* textMapInfo = nullptr;
    engine::Node* lockStyleBg = nullptr;
    UIButton* btnUnlock = nullptr;
    UIText* textUnlockDiamond = nullptr;
    UIText* textUnlockPreMapId = nullptr;

    const Configs::Map* mapData = nullptr;
    PlayerData_MapLevel* playerMapData = nullptr;
    bool isUnlock = false;
    bool hasDiamond = false;
    bool hasSucceedPreMap = false;
    std::string promotStr;
    // Runs after a successful unlock (the map screen rebuilds itself).
    std::function<void()> onUnlocked;

    void InitFind(engine::Node* root);
    void SetData(const Configs::Map& map, PlayerData_MapLevel* record);
    void Refresh();
    void OnClick_btnUnlock();
    void OnClick_btnLookAward();

  private:
    void ShowLockState();
    void Unlock();
};

}  // namespace lc
