#include "ui/battle/BattleLootView.h"

#include <algorithm>

#include "core/scene/UIFind.h"
#include "profile/PlayerData_Equips.h"
#include "profile/PlayerData_Items.h"
#include "ui/widgets/UIText.h"

namespace lc {

void BattleLootView::InitFind(engine::Node* screen) {
    textCoin = Find<UIText>(screen, "bg/AssetUI/Coin/textCoin");
    textExp = Find<UIText>(screen, "bg/AssetUI/Exp/textExp");
    textDiamond = Find<UIText>(screen, "bg/AssetUI/Diamond/textDiamond");
    slots = std::make_shared<ItemAry<BattleLootSlot>>(
        UIFind::NodeAt(screen, "bg/Scroll View/Viewport/equipSlotParent"));
    noLoot = UIFind::NodeAt(screen, "bg/Scroll View/textNoLoot");
}

void BattleLootView::ShowAmounts(int coin, int exp, int diamond) {
    if (textCoin) textCoin->SetText(std::to_string(coin));
    if (textExp) textExp->SetText(std::to_string(exp));
    if (textDiamond) textDiamond->SetText(std::to_string(diamond));
}

void BattleLootView::ClearSlots(size_t minSlots) {
    if (!slots) return;
    slots->UpdateItemCount(minSlots);
    for (auto& slot : slots->items) {
        slot->Clear();
        slot->SetActive(true);
    }
}

size_t BattleLootView::FillSlots(const PlayerData_Equips& equips, const PlayerData_Items& items) {
    if (!slots) return 0;
    size_t at = 0;
    auto next = [&]() -> BattleLootSlot* {
        BattleLootSlot* slot = slots->GetItem(at++);
        if (slot) slot->SetActive(true);
        return slot;
    };
    for (const auto& e : equips.equips)
        if (BattleLootSlot* slot = next()) slot->ShowEquip(e);
    for (const auto& i : items.items)
        if (BattleLootSlot* slot = next()) slot->ShowItem(i);
    // No empty frames beyond the loot; a line says when there is none at all.
    for (auto& slot : slots->items)
        if (!slot->equip && !slot->item) {
            slot->Clear();
            slot->SetActive(false);
        }
    const size_t filled = std::min(at, slots->items.size());
    if (noLoot) noLoot->SetActive(filled == 0);
    return filled;
}

void BattleLootView::ShowEmptyFrames(size_t count) {
    if (!slots) return;
    slots->UpdateItemCount(count);
    for (size_t i = 0; i < slots->Count() && i < count; ++i) slots->items[i]->SetActive(true);
    if (noLoot) noLoot->SetActive(false);
}

}  // namespace lc
