#include "ui/battle/UIBattleErrorAward.h"
#include "core/LocalizationManager.h"

#include "battle/map/BattleDataManager.h"
#include "core/MsgKey.h"
#include "core/SaturatingMath.h"
#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "engine/platform/Log.h"
#include "engine/platform/RandomService.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "profile/PlayerData.h"
#include "ui/widgets/UIText.h"

namespace lc {

LC_REGISTER_SCREEN(UIBattleErrorAward)

namespace {
int AtRate(double total) {
    return SaturatingMath::FromDouble<int>(total * UIBattleErrorAward::getRate);
}
void Wire(engine::Button* button, std::function<void()> fn) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(fn));
}
}  // namespace

void UIBattleErrorAward::InitFind() {
    engine::Node* root = GetNode();
    Find<UIText>(root, "bg/textTitle");
    Find<UIText>(root, "bg/textPrompt");
    btnReceiveAward_ = Find<engine::Button>(root, "bg/btnReceiveAward");
    btnReceiveAward_Text_ = Find<UIText>(root, "bg/btnReceiveAward/btnReceiveAward_Text");
    loot_.InitFind(root);
    Wire(btnReceiveAward_, [this] { OnClick_btnReceiveAward(); });
    Wire(Find<engine::Button>(root, "btnCloseBg"), [this] { OnClick_btnCloseBg(); });
    Wire(Find<engine::Button>(root, "bg/btnClose"),
         [this] { OnClick_btnCloseBg(); });  // the same as a tap beside
}

void UIBattleErrorAward::OnShow(const UIArgs&) {
    if (!found_) {
        found_ = true;
        InitFind();
    }
    playerData_Equips = {};
    playerData_Items = {};
    last_GetEquips = {};
    last_GetItems = {};
    cacheBattleAwardDatas = PlayerData::cacheBattleAwardDatas;
    if (!cacheBattleAwardDatas.isCanGet) {
        AssetManager::Instance().Close<UIBattleErrorAward>();
        return;
    }
    last_exp = AtRate(cacheBattleAwardDatas.exp);
    last_coin = AtRate(cacheBattleAwardDatas.coin);
    last_diamond = AtRate(cacheBattleAwardDatas.diamond);
    loot_.ShowAmounts(last_coin, last_exp, last_diamond);
    Unpack();
    Convert(playerData_Equips, playerData_Items, last_GetEquips, last_GetItems);
    loot_.ClearSlots(maxSlotCount);
    loot_.FillSlots(last_GetEquips, last_GetItems);
    if (btnReceiveAward_) btnReceiveAward_->SetInteractable(true);
    if (btnReceiveAward_Text_) btnReceiveAward_Text_->SetKey("map_receive");
}

void UIBattleErrorAward::Unpack() {
    for (auto [id, count] : BattleDataManager::UnpackStacks(cacheBattleAwardDatas.equipIds)) {
        PlayerData_Equip e;
        e.equipID = id;
        e.equipCount = count;
        playerData_Equips.equips.push_back(e);
    }
    for (auto [id, count] : BattleDataManager::UnpackStacks(cacheBattleAwardDatas.itemIds)) {
        PlayerData_Item i;
        i.itemID = id;
        i.itemCount = count;
        playerData_Items.items.push_back(i);
    }
}

void UIBattleErrorAward::Convert(const PlayerData_Equips& equips, const PlayerData_Items& items,
                                 PlayerData_Equips& keptEquips, PlayerData_Items& keptItems) {
    for (const auto& stack : items.items) {
        int kept = static_cast<int>(getRate * stack.itemCount);
        if (kept > 0) keptItems.AddItem(stack.itemID, kept);
    }
    double budget = getRate;
    auto& random = engine::RandomService::Instance();
    for (const auto& stack : equips.equips) {
        if (budget <= 0) break;
        if (!(budget > random.Value01())) continue;
        PlayerData_Equip piece = stack;
        piece.equipCount = 1;
        keptEquips.equips.push_back(piece);
        budget -= 1.0;
    }
}

void UIBattleErrorAward::OnClick_btnReceiveAward() {
    LC_LOG_INFO(Ui, "interrupted run award claimed");
    BattleAwardDatas& bundle = PlayerData::cacheBattleAwardDatas;
    if (!bundle.isCanGet) {
        AssetManager::Instance().Open("UIPrompt",
                                      {LocalizationManager::Instance().GetText("recover_expired")});
        return;
    }
    PlayerData::allMapLevel.lastGetFindErrorAwardTime = bundle.lastTime;
    PlayerData::cacheBattleAwardDatas = BattleAwardDatas{};
    if (btnReceiveAward_) btnReceiveAward_->SetInteractable(false);
    PlayerData::coin.Add(last_coin, false);
    PlayerData::exp.Add(last_exp, false);
    PlayerData::diamond.Add(last_diamond, false);
    if (btnReceiveAward_Text_) btnReceiveAward_Text_->SetKey("recover_taken");
    for (const auto& stack : last_GetEquips.equips) {
        PlayerData_Equip& piece = PlayerData::allEquips.AddEquip(stack.equipID, 0, 0);
        piece.AddEquipNum(stack.equipCount - 1);
    }
    for (const auto& stack : last_GetItems.items) PlayerData::allItems.AddItem(stack.itemID, stack.itemCount);
    Msg::UpdateTopAssetUI.Broadcast();
    PlayerData::Save(true);
    AssetManager::Instance().Open("UIPrompt", {LocalizationManager::Instance().GetText("recover_done")});
}

void UIBattleErrorAward::OnClick_btnCloseBg() {
    AssetManager::Instance().Close<UIBattleErrorAward>();
    if (onClose) onClose();
}

}  // namespace lc
