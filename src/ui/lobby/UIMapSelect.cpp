#include "ui/lobby/UIMapSelect.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "core/MsgKey.h"
#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/Node.h"
#include "profile/MapProgress.h"
#include "profile/PlayerData.h"
#include "ui/lobby/LobbyButtons.h"
#include "ui/widgets/UIButton.h"

namespace lc {

LC_REGISTER_SCREEN(UIMapSelect)

void UIMapSelect::InitFind() {
    if (found_) return;
    found_ = true;
    engine::Node* root = GetNode();
    itemCards = std::make_shared<ItemAry<MapCardItem>>(
        UIFind::NodeAt(root, "bottom/Scroll View/Viewport/mapCardParent"));
    btnSelectMap_ = UIFind::NodeAt(root, "bottom/btnSelectMap");
    if (engine::Node* details = UIFind::NodeAt(root, "viewMapDetails")) {
        viewMapDetails.InitFind(details);
        details->SetActive(false);
    }
    viewMapDetails.onUnlocked = [] { AssetManager::Instance().Open("UIMapSelect"); };
    const std::pair<const char*, void (UIMapSelect::*)()> buttons[] = {
        {"bottom/btnSelectMap", &UIMapSelect::OnClick_btnChooseMap},
        {"btnLeft", &UIMapSelect::OnClick_btnLeft},
        {"btnRight", &UIMapSelect::OnClick_btnRight},
        {"MainTop/btnClose", &UIMapSelect::OnClick_btnClose},
    };
    for (const auto& [path, handler] : buttons)
        LobbyButtons::Wire(root, path, [this, h = handler] { (this->*h)(); });
}

void UIMapSelect::OnEnable() {
    Msg::UpdateTopAssetUI.AddListener(this, &UIMapSelect::OnAssetsChanged);
    Msg::Lobby_OnGetMapFinishAward.AddListener(this, &UIMapSelect::RebuildCards);
}

void UIMapSelect::OnDisable() {
    Msg::UpdateTopAssetUI.RemoveListener(this, &UIMapSelect::OnAssetsChanged);
    Msg::Lobby_OnGetMapFinishAward.RemoveListener(this, &UIMapSelect::RebuildCards);
    // Hidden, not torn down at quit (the store is closed by then, after its last flush).
    if (engine::PrefsStore::Instance().IsOpen()) PlayerData::Save(true);
}

void UIMapSelect::OnShow(const UIArgs&) {
    InitFind();
    const int viewed = currentCard && currentCard->configMapData ? currentCard->configMapData->mapId : 0;
    RebuildCards();
    if (MapCardItem* card = viewed ? CardOf(viewed) : nullptr) SelectCard(*card);
}

void UIMapSelect::OnAssetsChanged() {
    OnShow({});
}

void UIMapSelect::RebuildCards() {
    if (!itemCards) return;
    itemCards->UpdateItemCount(ConfigManager::Maps.size());
    itemCards->SetActiveAll(false);
    MapCardItem* selected = nullptr;
    size_t at = 0;
    for (const auto& e : ConfigManager::Maps) {
        MapCardItem* card = itemCards->GetItem(at++);
        if (!card) break;
        card->SetData(*e.record, PlayerData::allMapLevel.GetMap(e.key));
        card->onClickCardItem = [this](MapCardItem& c) { SelectCard(c); };
        card->SetActive(true);
        if (e.key == PlayerData::currentSelectedMapID) selected = card;
    }
    if (selected) SelectCard(*selected);
}

MapCardItem* UIMapSelect::CardOf(int mapId) const {
    if (!itemCards) return nullptr;
    for (auto& card : itemCards->items)
        if (card->gameObject->ActiveSelf() && card->configMapData && card->configMapData->mapId == mapId)
            return card.get();
    return nullptr;
}

void UIMapSelect::SelectCard(MapCardItem& card) {
    if (currentCard && currentCard != &card) currentCard->SetViewed(false);
    card.SetViewed(true);
    currentCard = &card;
    if (!card.configMapData) return;
    viewMapDetails.SetData(*card.configMapData, card.playerMapData);
    if (viewMapDetails.gameObject) viewMapDetails.gameObject->SetActive(true);
    if (btnSelectMap_) btnSelectMap_->SetActive(card.isUnlock);
    if (card.isUnlock && card.configMapData->mapId != PlayerData::currentSelectedMapID)
        OnClick_btnSelectMap();
}

void UIMapSelect::OnClick_btnSelectMap() {
    if (!currentCard || !currentCard->configMapData) return;
    const int mapId = currentCard->configMapData->mapId;
    if (!MapProgress::Select(mapId)) return;
    PlayerData::Save(true);
    Msg::Lobby_UpdateSelectMap.Broadcast();
    RebuildCards();
    if (MapCardItem* card = CardOf(mapId)) SelectCard(*card);
}

void UIMapSelect::Step(int delta) {
    if (!itemCards || !currentCard) return;
    std::vector<MapCardItem*> shown;
    for (auto& card : itemCards->items)
        if (card->gameObject->ActiveSelf()) shown.push_back(card.get());
    // By position in the container, as the player sees them.
    std::sort(shown.begin(), shown.end(), [](MapCardItem* a, MapCardItem* b) {
        return a->gameObject->SiblingIndex() < b->gameObject->SiblingIndex();
    });
    auto it = std::find(shown.begin(), shown.end(), currentCard);
    if (it == shown.end()) return;
    const int n = static_cast<int>(shown.size());
    const int next = ((static_cast<int>(it - shown.begin()) + delta) % n + n) % n;
    SelectCard(*shown[next]);
}

// Viewing an unlocked map already selects it, so the button's part is to take the player back
// to the lobby with it; without this it did nothing the player could see.
void UIMapSelect::OnClick_btnChooseMap() {
    OnClick_btnSelectMap();
    OnClick_btnClose();
}

void UIMapSelect::OnClick_btnClose() {
    AssetManager::Instance().Close("UIMapSelect");
}

}  // namespace lc
