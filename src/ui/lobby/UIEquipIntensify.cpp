#include "ui/lobby/UIEquipIntensify.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/MsgKey.h"
#include "core/scene/AssetManager.h"
#include "core/scene/AudioPaths.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/SoundManager.h"
#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "profile/PlayerData.h"
#include "ui/lobby/LobbyStyle.h"
#include "ui/widgets/ButtonLongPress.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc {

LC_REGISTER_SCREEN(UIEquipIntensify)

namespace {
using LobbyStyle::Prompt;
std::string Signed(int v) {
    return v >= 0 ? "+" + std::to_string(v) : std::to_string(v);
}
}  // namespace

void UIEquipIntensify::InitFind() {
    if (found_) return;
    found_ = true;
    engine::Node* root = GetNode();
    targetSlot_.InitFind(UIFind::NodeAt(root, "view/equipSlot"));
    params_.InitFind(UIFind::NodeAt(root, "view/equipParamsUI"));
    FindEach<engine::Image>(root, {{&imgStarExp_, "view/starExpBg/imgStarExp"},
                                   {&imgStarExpPreview_, "view/starExpBg/imgStarExpPreview"}});
    FindEach<UIText>(root, {{&textEquipName_, "view/textEquipName"},
                            {&textEquipExp_, "view/starExpBg/textEquipExp"},
                            {&textCurrentStarLv_, "view/starExpBg/textEquipCurrentStarLv"},
                            {&textNextStarLv_, "view/starExpBg/textEquipNextStarLv"},
                            {&textConsumablesExp_, "view/textConsumablesExp"},
                            {&textCostExp_, "view/costLayout/textExp"},
                            {&textCostCoin_, "view/costLayout/textCoin"},
                            {&textCostDiamond_, "view/costLayout/textDiamond"}});
    slots_ = std::make_shared<ItemAry<EquipSlot>>(
        UIFind::NodeAt(root, "view/consumablesBg/Scroll View/Viewport/equipSlotParent"));
    btnConfirm_ = UIFind::NodeAt(root, "view/opLayout/btnEquipIntensify");
    btnReset_ = UIFind::NodeAt(root, "view/opLayout/btnReset");
    if (textConsumablesExp_) textConsumablesExp_->SetText(LobbyStyle::Text("intensify_material_zero"));
    const std::pair<const char*, void (UIEquipIntensify::*)()> buttons[] = {
        {"view/opLayout/btnEquipIntensify", &UIEquipIntensify::OnClick_btnEquipIntensify},
        {"view/opLayout/btnReset", &UIEquipIntensify::OnClick_btnReset},
        {"MainTop/btnClose", &UIEquipIntensify::OnClick_btnClose},
        {"btnCloseBg", &UIEquipIntensify::OnClick_btnClose},
    };
    for (const auto& [path, handler] : buttons)
        if (auto* b = Find<UIButton>(root, path))
            b->onClick.AddListener([this, h = handler] { (this->*h)(); });
}

void UIEquipIntensify::OnEnable() {
    Msg::UpdateTopAssetUI.AddListener(this, &UIEquipIntensify::OnCurrencyChanged);
}

void UIEquipIntensify::OnDisable() {
    Msg::UpdateTopAssetUI.RemoveListener(this, &UIEquipIntensify::OnCurrencyChanged);
}

void UIEquipIntensify::OnShow(const UIArgs& args) {
    InitFind();
    auto* target = args.empty() ? nullptr : args[0].Pointer<PlayerData_Equip>();
    if (!target) {
        OnClick_btnClose();
        return;
    }
    const IntensifyTargetType type = args.size() > 1 && args[1].IsNumber()
                                         ? static_cast<IntensifyTargetType>(args[1].AsInt())
                                         : intensify.TargetType();
    intensify.SetTarget(*target, type);
    ShowTarget(false);
    ClearChoice();
    ShowConsumables();
}

void UIEquipIntensify::ShowTarget(bool starGained) {
    const PlayerData_Equip* target = intensify.Target();
    if (!target) return;
    const Configs::Equip* config = target->GetConfig();
    if (textEquipName_) textEquipName_->SetText(config ? ConfigNames::Equip(*config) : "");
    params_.ShowParams(*target);
    targetSlot_.UpdateEquipUI(*target);
    targetSlot_.SetActive_textEquipCount(false);
    targetSlot_.SetIsCanClickEquip(false);
    if (starGained && targetSlot_.equipBaseUI) targetSlot_.equipBaseUI->LastStarScaleAnm();
    for (engine::Node* n : {btnConfirm_, btnReset_}) LobbyStyle::Show(n, false);
    for (UIText* t : {textCostExp_, textCostCoin_, textCostDiamond_}) LobbyStyle::Show(t, false);
    if (textCurrentStarLv_)
        textCurrentStarLv_->SetText(LobbyStyle::Text("intensify_current_lv", {target->starLv}));
    const bool capped = intensify.IsCapped();
    if (!capped) {
        const Configs::EquipStar* star = ConfigManager::EquipStars.Find(target->starLv);
        const bool last = star->upgradeCostEquipExp <= 0;
        if (textNextStarLv_)
            textNextStarLv_->SetText(last ? LobbyStyle::Text("intensify_max")
                                          : LobbyStyle::Text("intensify_next_lv", {target->starLv + 1}));
        for (UIText* t : {textCostExp_, textCostCoin_, textCostDiamond_}) {
            if (!t) continue;
            t->SetText("0");
            LobbyStyle::Show(t, true);
        }
        for (engine::Node* n : {btnConfirm_, btnReset_}) LobbyStyle::Show(n, true);
    } else if (textNextStarLv_) {
        textNextStarLv_->SetText(LobbyStyle::Text(target->starLv > 0 ? "intensify_max" : "intensify_cannot"));
    }
    if (textNextStarLv_) textNextStarLv_->color = capped ? LobbyStyle::kRefusal : LobbyStyle::kEnough;
}

void UIEquipIntensify::ClearChoice() {
    intensify.Clear();
}

void UIEquipIntensify::ShowConsumables() {
    if (!slots_) return;
    const auto& entries = intensify.Entries();
    slots_->UpdateItemCount(entries.size() + PlayerData::allItems.items.size());
    for (auto& slot : slots_->items) {
        slot->Clear();
        slot->SetActive(true);
    }
    ShowTotals();
    // Only the offered consumables have a frame; a capped target is offered none.
    const size_t offered = intensify.IsCapped() ? 0 : entries.size();
    for (size_t i = offered; i < slots_->Count(); ++i) slots_->items[i]->SetActive(false);
    for (size_t i = 0; i < offered; ++i) {
        EquipSlot* slot = slots_->GetItem(i);
        const IntensifyConsumablesEquipData& e = entries[i];
        if (PlayerData_Equip* equip = e.equipData()) {
            slot->UpdateEquipUI(*equip);
        } else if (PlayerData_Item* item = e.itemData()) {
            slot->UpdateEquipUI(*item);
        }
        ShowSlotCount(*slot, e);
        slot->SetIsCanClickEquip(false);
        if (ButtonLongPress* press = slot->getButtonLongPress()) {
            press->notifyEventIntervalTime = kFeedRepeatInterval;
            press->onClickLongPress.RemoveAllListeners();
            press->onClickLongPress.AddListener([this, i](bool down) {
                if (down) {
                    FeedStep(i);
                } else {
                    ReleaseFeed();
                }
            });
        }
    }
}

void UIEquipIntensify::ShowSlotCount(EquipSlot& slot, const IntensifyConsumablesEquipData& entry) {
    const PlayerData_Equip* equip = entry.equipData();
    const PlayerData_Item* item = entry.itemData();
    const int stack = equip ? equip->equipCount : item ? item->itemCount : 0;
    slot.Set_textEquipCount(std::to_string(entry.currentUseCount) + "/" + std::to_string(stack));
    slot.Set_textEquipCount_Color(entry.currentUseCount > 0 ? LobbyStyle::kChosen : LobbyStyle::kEnough);
}

void UIEquipIntensify::FeedStep(size_t entry) {
    const auto& entries = intensify.Entries();
    if (entry >= entries.size()) return;
    intensify.FeedStep(entry);
    const IntensifyConsumablesEquipData& e = entries[entry];
    if (EquipSlot* slot = ConsumableSlot(entry)) {
        slot->Set_textEquipCount(std::to_string(e.currentUseCount) + "/" +
                                 std::to_string(intensify.MaxUse(e)));
        slot->Set_textEquipCount_Color(e.currentUseCount > 0 ? LobbyStyle::kChosen : LobbyStyle::kEnough);
    }
    ShowTotals();
}

void UIEquipIntensify::ReleaseFeed() {
    intensify.ReleaseFeed();
}

EquipSlot* UIEquipIntensify::ConsumableSlot(size_t index) {
    return slots_ && index < slots_->Count() ? slots_->items[index].get() : nullptr;
}

void UIEquipIntensify::ShowTotals() {
    const IntensifyTotals& t = intensify.Recompute();
    if (textConsumablesExp_)
        textConsumablesExp_->SetText(LobbyStyle::Text(
            "intensify_material", {t.sumConsumablesExp, t.sumConsumablesCoin, t.sumConsumablesDiamond}));
    const PlayerData_Equip* target = intensify.Target();
    if (!t.priced || !target) return;
    const float need = t.upgradeCostEquipExp_Max;
    if (imgStarExp_) imgStarExp_->SetFillAmount(need > 0 ? static_cast<float>(target->starExp) / need : 1.0f);
    if (imgStarExpPreview_)
        imgStarExpPreview_->SetFillAmount(need > 0 ? std::min(t.previewExp / need, 1.0f) : 1.0f);
    if (textCostCoin_) {
        textCostCoin_->SetText(Signed(t.lastCostOrGetCoin));
        textCostCoin_->color = LobbyStyle::Affordable(t.isCanCost_Coin);
    }
    if (textCostDiamond_) {
        textCostDiamond_->SetText(Signed(t.lastCostOrGetDiamond));
        textCostDiamond_->color = LobbyStyle::Affordable(t.isCanCost_Diamond);
    }
    if (textCostExp_) textCostExp_->SetText("0");
    if (textEquipExp_)
        textEquipExp_->SetText("(" + std::to_string(target->starExp) + "+" +
                               std::to_string(t.sumConsumablesExp) + ")/" +
                               std::to_string(static_cast<int>(need)));
}

void UIEquipIntensify::OnClick_btnEquipIntensify() {
    const int better = intensify.ChosenBetterPieces();
    if (better <= 0) {
        Confirm();
        return;
    }
    AssetManager::Instance().Open("UIPromptBool", {LobbyStyle::Text("intensify_feed_better_ask", {better}),
                                                   UIArg::BoolAction([this](bool yes) {
                                                       if (yes) Confirm();
                                                   })});
}

void UIEquipIntensify::Confirm() {
    const IntensifyOutcome out = intensify.Confirm();
    switch (out.result) {
        case IntensifyResult::NothingChosen:
            Prompt("intensify_need_material");
            return;
        case IntensifyResult::NotEnoughCoin:
            Prompt("intensify_no_coin");
            return;
        case IntensifyResult::NotEnoughDiamond:
            Prompt("intensify_no_diamond");
            return;
        case IntensifyResult::Capped:
            return;
        case IntensifyResult::StarGained:
            SoundManager::Instance().PlaySound(AudioPaths::chengJiuJiangLi);
            Prompt("intensify_ok", {out.returnedStones});
            ShowTarget(true);
            break;
        case IntensifyResult::Fed:
            ShowTarget(false);
            break;
    }
    LobbyStyle::RecountAchievements();
    PlayerData::Save(true);
    ShowConsumables();
}

void UIEquipIntensify::OnClick_btnReset() {
    Prompt("intensify_reset");
    ClearChoice();
    ShowConsumables();
}

void UIEquipIntensify::OnClick_btnClose() {
    AssetManager::Instance().Close("UIEquipIntensify");
    AssetManager::Instance().Close("UIEquipInfo");
    Msg::Lobby_OnClose_UIEquipIntensify.Broadcast();
}

}  // namespace lc
