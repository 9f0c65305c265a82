#include "ui/lobby/UIHeroSelect.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "core/MsgKey.h"
#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "profile/PlayerData.h"
#include "roles/HeroLobbyData.h"
#include "ui/lobby/LobbySprites.h"
#include "ui/lobby/UIMain.h"
#include "ui/widgets/UIButton.h"

namespace lc {

LC_REGISTER_SCREEN(UIHeroSelect)

namespace {
constexpr float kCardScaleTime = 0.3f;
constexpr float kViewedCardScale = 1.2f;
}  // namespace

const std::map<int, std::string>& UIHeroSelect::dicQualityAndSpriteName() {
    return LobbySprites::QualityNames();
}

void UIHeroSelect::InitFind() {
    if (found_) return;
    found_ = true;
    engine::Node* root = GetNode();
    itemCards = std::make_shared<ItemAry<ItemHeroCard>>(
        UIFind::NodeAt(root, "bottom/Scroll View/Viewport/heroCardParent"));
    btnSelectHero_ = UIFind::NodeAt(root, "bottom/btnSelectHero");
    if (engine::Node* panel = UIFind::NodeAt(root, "viewHeroDetails")) {
        viewHeroDetailsCS.InitFind(panel);
        panel->SetActive(false);
    }
    viewHeroDetailsCS.onUnlocked = [this] {
        // Rebuilt around the new hero, in the lobby's centre view.
        UIBase* screen = AssetManager::Instance().Open("UIHeroSelect");
        if (UIMain* lobby = AssetManager::Instance().GetUI<UIMain>(); screen && lobby)
            lobby->PlaceInCenter(*screen);
        RebuildAndReselect();
    };
    const std::pair<const char*, void (UIHeroSelect::*)()> buttons[] = {
        {"bottom/btnSelectHero", &UIHeroSelect::OnClick_btnSelectHero},
        {"btnLeft", &UIHeroSelect::OnClick_btnLeft},
        {"btnRight", &UIHeroSelect::OnClick_btnRight},
        {"MainTop/btnClose", &UIHeroSelect::OnClick_btnClose},
    };
    for (const auto& [path, handler] : buttons)
        if (auto* b = Find<UIButton>(root, path))
            b->onClick.AddListener([this, h = handler] { (this->*h)(); });
}

void UIHeroSelect::OnEnable() {
    Msg::UpdateTopAssetUI.AddListener(this, &UIHeroSelect::RebuildAndReselect);
    Msg::Lobby_OnClose_UIEquipIntensify.AddListener(this, &UIHeroSelect::RefreshDetails);
}

void UIHeroSelect::OnDisable() {
    Msg::UpdateTopAssetUI.RemoveListener(this, &UIHeroSelect::RebuildAndReselect);
    Msg::Lobby_OnClose_UIEquipIntensify.RemoveListener(this, &UIHeroSelect::RefreshDetails);
    // At quit the store is closed before the screens go away.
    if (engine::PrefsStore::Instance().IsOpen()) PlayerData::Save(true);
}

void UIHeroSelect::OnShow(const UIArgs&) {
    InitFind();
    UIEquipInfo::onClickEvent = {};
    RebuildAndReselect();
}

void UIHeroSelect::RebuildAndReselect() {
    ItemHeroCard* viewed = currentCard;
    Rebuild();
    if (viewed) SelectCard(*viewed);
}

void UIHeroSelect::Rebuild() {
    if (!itemCards) return;
    itemCards->UpdateItemCount(ConfigManager::Heros.size());
    itemCards->SetActiveAll(false);
    ItemHeroCard* current = nullptr;
    for (const auto& [heroId, hero] : ConfigManager::Heros) {
        ItemHeroCard* card = itemCards->GetActiveFalseItem();
        if (!card) break;
        try {
            card->UpdateShow(heroId);
        } catch (const std::exception& e) {
            LC_LOG_WARNING(Ui, std::string("error: ") + e.what());
        }
        card->onClickHeroCard = [this](ItemHeroCard& c) { SelectCard(c); };
        card->SetActive(true);
        if (heroId == PlayerData::currentSelectedHeroID) current = card;
    }
    if (current) SelectCard(*current);
}

ItemHeroCard* UIHeroSelect::CardOf(int heroId) const {
    if (!itemCards) return nullptr;
    for (const auto& card : itemCards->items)
        if (card->gameObject->ActiveSelf() && card->HeroId() == heroId) return card.get();
    return nullptr;
}

void UIHeroSelect::SelectCard(ItemHeroCard& card) {
    // Re-selecting the viewed card (every rebuild does) leaves its running scale alone.
    if (currentCard != &card) {
        if (currentCard) engine::Tweens::Scale(currentCard->gameObject, 1.0f, kCardScaleTime);
        engine::Tweens::Scale(card.gameObject, kViewedCardScale, kCardScaleTime);
    }
    currentCard = &card;
    const int heroId = card.HeroId();
    std::shared_ptr<HeroLobbyData> data = PlayerData::GetHeroLobbyData(heroId);
    const bool owned = data != nullptr;
    if (!owned) {
        data = std::make_shared<HeroLobbyData>();
        data->UpdateLastData(heroId, 1);
    }
    viewHeroDetailsCS.UpdateShow(data, owned);
    if (engine::Node* panel = viewHeroDetailsCS.Root()) panel->SetActive(true);
    if (btnSelectHero_) btnSelectHero_->SetActive(owned);
    if (owned) OnClick_btnSelectHero();
}

void UIHeroSelect::OnClick_btnSelectHero() {
    if (!currentCard || !HeroUpgrade::Select(currentCard->HeroId())) return;
    // Written through: the card shows the hero as chosen, and a game closed on this screen
    // must start with it.
    PlayerData::Save(true);
    Msg::Lobby_UpdateSelectHero.Broadcast();
    RebuildAndReselect();
}

void UIHeroSelect::Step(int delta) {
    if (!itemCards) return;
    std::vector<ItemHeroCard*> shown;
    for (const auto& c : itemCards->items)
        if (c->gameObject->ActiveSelf()) shown.push_back(c.get());
    if (shown.empty()) return;
    int at = 0;
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == currentCard) at = static_cast<int>(i);
    const int n = static_cast<int>(shown.size());
    ItemHeroCard& next = *shown[static_cast<size_t>(((at + delta) % n + n) % n)];
    SelectCard(next);
    ScrollIntoView(next);
}

// The arrows step to cards off the strip's edge: the strip scrolls the new card to its middle.
void UIHeroSelect::ScrollIntoView(const ItemHeroCard& card) {
    auto* scroll = GetNode()->Find<engine::ScrollView>("bottom/Scroll View");
    engine::Node* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return;
    const engine::Rect view = GetNode()->Find("bottom/Scroll View")->Rect().WorldRect();
    const engine::Rect strip = content->Rect().WorldRect();
    const engine::Rect at = card.gameObject->Rect().WorldRect();
    if (strip.w <= view.w) return;
    const float centre = at.x + 0.5f * at.w - strip.x;
    scroll->StopMovement();
    scroll->SetHorizontalNormalizedPosition(
        std::clamp((centre - 0.5f * view.w) / (strip.w - view.w), 0.0f, 1.0f));
}

void UIHeroSelect::OnClick_btnClose() {
    AssetManager::Instance().Close("UIHeroSelect");
}

}  // namespace lc
