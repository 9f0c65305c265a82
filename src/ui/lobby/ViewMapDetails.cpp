#include "ui/lobby/ViewMapDetails.h"

#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/MsgKey.h"
#include "core/scene/AssetManager.h"
#include "core/scene/AudioPaths.h"
#include "core/scene/SoundManager.h"
#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "profile/MapProgress.h"
#include "profile/PlayerData.h"
#include "ui/lobby/LobbyText.h"
#include "ui/lobby/MapCardItem.h"
#include "ui/lobby/UIFirstFinishAward.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc {

namespace {
constexpr engine::Color kAffordable = engine::Color::White();
constexpr engine::Color kRefused{224 / 255.0f, 69 / 255.0f, 69 / 255.0f, 1};  // #E04545
}  // namespace

void ViewMapDetails::InitFind(engine::Node* root) {
    gameObject = root;
    imgMapIcon = Find<engine::Image>(root, "imgMapIcon");
    btnLookAward = Find<UIButton>(root, "btnLookAward");
    btnLookAward_redDot = UIFind::NodeAt(root, "btnLookAward/redDot");
    textMapName = Find<UIText>(root, "textMapName");
    textMapInfo = Find<UIText>(root, "textMapInfo");
    lockStyleBg = UIFind::NodeAt(root, "lockStyleBg");
    btnUnlock = Find<UIButton>(root, "lockStyleBg/btnUnlock");
    textUnlockDiamond = Find<UIText>(root, "lockStyleBg/textUnlockDiamond");
    textUnlockPreMapId = Find<UIText>(root, "lockStyleBg/textUnlockPreMapId");
    if (btnUnlock) btnUnlock->onClick.AddListener([this] { OnClick_btnUnlock(); });
    if (btnLookAward) btnLookAward->onClick.AddListener([this] { OnClick_btnLookAward(); });
}

void ViewMapDetails::SetData(const Configs::Map& map, PlayerData_MapLevel* record) {
    mapData = &map;
    playerMapData = record;
    Refresh();
}

void ViewMapDetails::Refresh() {
    if (!mapData) return;
    // The record may have been created since (an unlock or a gift code).
    playerMapData = PlayerData::allMapLevel.GetMap(mapData->mapId);
    isUnlock = playerMapData != nullptr;
    if (textMapName) textMapName->SetText(ConfigNames::Map(*mapData));
    if (textMapInfo) textMapInfo->SetText(ConfigManager::LanguageMag.Get(mapData->desc));
    if (imgMapIcon) imgMapIcon->sprite = MapCardItem::MapPicture(mapData->mapId);
    if (lockStyleBg) lockStyleBg->SetActive(!isUnlock);
    if (btnLookAward) btnLookAward->GetNode()->SetActive(isUnlock);
    if (btnLookAward_redDot)
        btnLookAward_redDot->SetActive(isUnlock && MapProgress::IsFirstClearAwardWaiting(*playerMapData));
    if (!isUnlock) ShowLockState();
}

void ViewMapDetails::ShowLockState() {
    hasDiamond = MapProgress::HasDiamondFor(*mapData);
    hasSucceedPreMap = MapProgress::HasSucceedPreMap(*mapData);
    const Configs::Map* pre = ConfigManager::Maps.Find(mapData->preMapId);
    promotStr = pre ? LobbyText::Get("map_need_pre", {ConfigNames::Map(*pre)}) : std::string();
    if (textUnlockDiamond) {
        textUnlockDiamond->SetText(std::to_string(mapData->unlockCostDiamond));
        textUnlockDiamond->color = hasDiamond ? kAffordable : kRefused;
    }
    if (textUnlockPreMapId) {
        textUnlockPreMapId->SetText(promotStr);
        textUnlockPreMapId->color = hasSucceedPreMap ? kAffordable : kRefused;
    }
}

void ViewMapDetails::OnClick_btnUnlock() {
    if (!mapData) return;
    switch (MapProgress::CheckUnlock(mapData->mapId)) {
        case MapProgress::UnlockRefusal::NotEnoughDiamond:
            LobbyText::Notice(LobbyText::Get("map_not_enough_diamond"));
            return;
        case MapProgress::UnlockRefusal::PreMapNotCleared:
            LobbyText::Notice(promotStr);
            return;
        case MapProgress::UnlockRefusal::None:
            break;
        default:
            return;
    }
    const int mapId = mapData->mapId;
    AssetManager::Instance().Open("UIPromptBool",
                                  {LobbyText::Get("map_unlock_ask", {mapData->unlockCostDiamond}),
                                   UIArg::BoolAction([this, mapId](bool yes) {
                                       if (yes && mapData && mapData->mapId == mapId) Unlock();
                                   })});
}

void ViewMapDetails::Unlock() {
    if (MapProgress::Unlock(mapData->mapId) != MapProgress::UnlockRefusal::None) return;
    PlayerData::Save(true);
    Msg::Lobby_UpdateSelectMap.Broadcast();
    if (onUnlocked) onUnlocked();
    LobbyText::Notice(LobbyText::Get("map_unlock_done"));
    SoundManager::Instance().PlaySound(AudioPaths::diTuJieSuo);
}

void ViewMapDetails::OnClick_btnLookAward() {
    if (!playerMapData) return;
    UIFirstFinishAward::onClose = [this] {
        Refresh();
        UIFirstFinishAward::onClose = nullptr;
    };
    AssetManager::Instance().Open("UIFirstFinishAward", {playerMapData});
}

}  // namespace lc
