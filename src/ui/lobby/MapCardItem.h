#pragma once

#include <functional>
#include <string>

#include "config/Configs.h"
#include "profile/PlayerData_MapLevel.h"
#include "ui/widgets/ItemBaseUI.h"

namespace lc::engine {
class Image;
class Node;
}  // namespace lc::engine

namespace lc {

class UIText;

// One map of the map screen: its picture with the lock, selected and red-dot marks.
class MapCardItem : public ItemBaseUI {
  public:
    static constexpr float kViewedScale = 1.2f;
    static constexpr float kScaleTime = 0.3f;

    engine::Image* imgMapIcon = nullptr;
    engine::Node* imgSelectedStyle = nullptr;
    engine::Node* textSelectedStyle = nullptr;
    engine::Node* lockStyle = nullptr;
    engine::Node* redDot = nullptr;
    UIText* textMapName = nullptr;

    const Configs::Map* configMapData = nullptr;
    PlayerData_MapLevel* playerMapData = nullptr;
    bool isUnlock = false;
    bool isShow_redDot = false;
    std::function<void(MapCardItem&)> onClickCardItem;

    // The map's painted picture in the map-and-hero atlas ("map_" + id).
    static std::string MapPicture(int mapId);

    void InitFind(engine::Node* root) override;
    void OnClick_btnItem() override;
    void SetData(const Configs::Map& map, PlayerData_MapLevel* record);
    // Grows the card while it is the viewed one.
    void SetViewed(bool viewed);
};

}  // namespace lc
