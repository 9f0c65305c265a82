#include "ui/lobby/UIShop.h"

#include "config/ConfigManager.h"
#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "profile/PlayerData.h"
#include "ui/lobby/LobbyButtons.h"
#include "ui/lobby/LobbyText.h"
#include "ui/widgets/UIButton.h"

namespace lc {

LC_REGISTER_SCREEN(UIShop, {{"itemParent", TemplateProps::Ref(&UIShop::itemParent)},
                            {"btnClose", TemplateProps::Ref(&UIShop::btnClose)},
                            {"btnOpenCDKey", TemplateProps::Ref(&UIShop::btnOpenCDKey)}})

// The rows point into this copy's nodes, found again on first show.
void UIShop::InitFind() {
    if (found_) return;
    found_ = true;
    if (engine::Node* parent = itemParent.Get()) {
        for (size_t i = 0; i < parent->ChildCount(); ++i) {
            auto row = std::make_unique<ShopItem>();
            row->InitFind(parent->Child(i));
            row->onResultShown = [this](engine::Node* n) { result_ = n->Ref(); };
            dicItems[parent->Child(i)->Name()] = std::move(row);
        }
    }
    const std::pair<engine::NodeRef*, void (UIShop::*)()> buttons[] = {
        {&btnClose, &UIShop::OnClick_btnClose},
        {&btnOpenCDKey, &UIShop::OnClick_btnOpenCDKey},
    };
    for (const auto& [ref, handler] : buttons)
        LobbyButtons::Wire(*ref, [this, h = handler] { (this->*h)(); });
}

void UIShop::OnShow(const UIArgs&) {
    InitFind();
    // The daily reset's clock-back refusal reaches the player as a notice.
    if (!PlayerData_Shops::showPrompt)
        PlayerData_Shops::showPrompt = [](std::string_view text) { LobbyText::Notice(std::string(text)); };
    PlayerData::shops.Init();
    Refresh();
}

void UIShop::Refresh() {
    for (const auto& e : ConfigManager::Shops) {
        ShopItem* row = Row(e.key);
        if (row && PlayerData::shops.Get(e.key)) {
            row->SetData(*e.record);
            row->SetActive(true);
            continue;
        }
        if (row) row->SetActive(false);
        LC_LOG_WARNING(Ui, "shop item error: item " + std::to_string(e.key) +
                               (row ? " has no record for today" : " has no matching row"));
        LobbyText::Notice(LobbyText::Get("shop_item_error"));
    }
}

ShopItem* UIShop::Row(int shopItemId) const {
    auto it = dicItems.find(std::to_string(shopItemId));
    return it == dicItems.end() ? nullptr : it->second.get();
}

void UIShop::OnDisable() {
    if (engine::Node* n = result_.Get()) n->SetActive(false);
}

void UIShop::OnClick_btnClose() {
    AssetManager::Instance().Close("UIShop");
}

void UIShop::OnClick_btnOpenCDKey() {
    AssetManager::Instance().Open("UICDKey");
}

}  // namespace lc
