#include "ui/lobby/UICampsite.h"

#include "config/ConfigManager.h"
#include "core/MsgKey.h"
#include "core/scene/AudioPaths.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/SoundManager.h"
#include "core/scene/UIFind.h"
#include "profile/PlayerData.h"
#include "ui/lobby/LobbyStyle.h"
#include "ui/lobby/LobbyText.h"
#include "ui/widgets/UIText.h"

namespace lc {

LC_REGISTER_SCREEN(UICampsite)

void UICampsite::InitFind() {
    if (found_) return;
    found_ = true;
    engine::Node* root = GetNode();
    textHint_ = Find<UIText>(root, "panel/textHint");
    itemAry_Buildings = std::make_shared<ItemAry<CampsiteItem>>(
        UIFind::NodeAt(root, "panel/buildingList/Viewport/buildingParent"));
}

void UICampsite::OnEnable() {
    Msg::UpdateTopAssetUI.AddListener(this, &UICampsite::OnCurrencyChanged);
}

void UICampsite::OnDisable() {
    Msg::UpdateTopAssetUI.RemoveListener(this, &UICampsite::OnCurrencyChanged);
}

void UICampsite::OnShow(const UIArgs&) {
    InitFind();
    Refresh();
}

void UICampsite::Refresh() {
    if (!itemAry_Buildings) return;
    itemAry_Buildings->UpdateItemCount(ConfigManager::Campsites.size());
    bool anyAffordable = false;
    size_t row = 0;
    for (const auto& e : ConfigManager::Campsites) {
        CampsiteItem* item = itemAry_Buildings->GetItem(row++);
        if (!item) break;
        item->onUpgrade = [this](bool upgraded) { OnUpgrade(upgraded); };
        anyAffordable = item->SetData(*e.record) || anyAffordable;
        item->SetActive(true);
    }
    // Rows are only hidden past the table's end: a row's button may be the one being pressed.
    for (; row < itemAry_Buildings->Count(); ++row) itemAry_Buildings->items[row]->SetActive(false);
    if (textHint_)
        textHint_->SetText(LobbyText::Get(anyAffordable ? "campsite_intro" : "campsite_nothing_affordable"));
}

CampsiteItem* UICampsite::Row(int buildingId) const {
    if (!itemAry_Buildings) return nullptr;
    for (const auto& item : itemAry_Buildings->items) {
        if (item->buildingId == buildingId) return item.get();
    }
    return nullptr;
}

void UICampsite::OnUpgrade(bool upgraded) {
    if (!upgraded) return;
    LobbyStyle::Prompt("hero_upgrade_ok");
    SoundManager::Instance().PlaySound(AudioPaths::yingXiongShengJi);
    PlayerData::Save(true);
    Refresh();
}

}  // namespace lc
