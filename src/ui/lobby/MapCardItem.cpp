#include "ui/lobby/MapCardItem.h"

#include "config/ConfigNames.h"
#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteCatalog.h"
#include "profile/MapProgress.h"
#include "profile/PlayerData.h"
#include "ui/widgets/UIText.h"

namespace lc {

std::string MapCardItem::MapPicture(int mapId) {
    const std::string ref = std::string("SA_MapAndHero/") + "map_" + std::to_string(mapId);
    const engine::SpriteCatalog* catalog = engine::SpriteCatalog::Current();
    return !catalog || catalog->Find(ref).has_value() ? ref : std::string();
}

void MapCardItem::InitFind(engine::Node* root) {
    ItemBaseUI::InitFind(root);
    imgMapIcon = Find<engine::Image>(root, "imgMapIcon");
    imgSelectedStyle = UIFind::NodeAt(root, "imgMapIcon/imgSelectedStyle");
    textSelectedStyle = UIFind::NodeAt(root, "textSelectedStyle");
    lockStyle = UIFind::NodeAt(root, "lockStyle");
    redDot = UIFind::NodeAt(root, "redDot");
    textMapName = Find<UIText>(root, "textMapName");
}

void MapCardItem::OnClick_btnItem() {
    if (onClickCardItem) onClickCardItem(*this);
}

void MapCardItem::SetData(const Configs::Map& map, PlayerData_MapLevel* record) {
    configMapData = &map;
    playerMapData = record;
    isUnlock = record != nullptr;
    isShow_redDot = record != nullptr && MapProgress::IsFirstClearAwardWaiting(*record);
    const bool selected = map.mapId == PlayerData::currentSelectedMapID;
    if (imgMapIcon) imgMapIcon->sprite = MapPicture(map.mapId);
    if (lockStyle) lockStyle->SetActive(!isUnlock);
    if (imgSelectedStyle) imgSelectedStyle->SetActive(selected);
    if (textSelectedStyle) textSelectedStyle->SetActive(selected);
    if (redDot) redDot->SetActive(isShow_redDot);
    if (textMapName) textMapName->SetText(ConfigNames::Map(map));
}

void MapCardItem::SetViewed(bool viewed) {
    if (!gameObject) return;
    engine::Tweens::Scale(gameObject, viewed ? kViewedScale : 1.0f, kScaleTime)
        ->SetUnscaled(true)
        .SetTarget(gameObject);
}

}  // namespace lc
