#include "ui/battle/UIBattleOverResult.h"

#include <algorithm>
#include <cmath>

#include "battle/map/BattleDataManager.h"
#include "battle/map/BattleSettlement.h"
#include "core/MsgKey.h"
#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/TemplateProps.h"
#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "profile/PlayerData.h"
#include "ui/widgets/UIText.h"

namespace lc {

LC_REGISTER_SCREEN(UIBattleOverResult,
                   {{"color_CanGetFirstAward",
                     TemplateProps::Col(&UIBattleOverResult::color_CanGetFirstAward)},
                    {"color_Prompt", TemplateProps::Col(&UIBattleOverResult::color_Prompt)}})

namespace {
bool RateIs(float rate, float value) {
    return std::fabs(rate - value) < 1e-4f;
}
}  // namespace

void UIBattleOverResult::InitFind() {
    engine::Node* root = GetNode();
    textTitle_ = Find<UIText>(root, "bg/textTitle");
    textPrompt_ = Find<UIText>(root, "bg/textPrompt");
    imgEndTitle_ = UIFind::NodeAt(root, "bg/imgEndTitle");
    loot_.InitFind(root);
    if (auto* btn = Find<engine::Button>(root, "bg/btnOk")) {
        btn->onClick.RemoveAllListeners();
        btn->onClick.AddListener([this] { OnClick_btnOk(); });
    }
}

void UIBattleOverResult::OnShow(const UIArgs&) {
    if (!found_) {
        found_ = true;
        InitFind();
    }
    const auto& run = BattleDataManager::Instance;
    if (!run) return;
    ShowTitleAndPrompt(*run);
    last_coin = run->GetLast_coin();
    last_exp = run->GetLast_exp();
    last_diamond = run->GetLast_diamond();
    loot_.ShowAmounts(last_coin, last_exp, last_diamond);
    ShowSlots(*run);
}

void UIBattleOverResult::ShowTitleAndPrompt(const BattleDataManager& run) {
    if (textTitle_) {
        textTitle_->SetKey(run.isEnd ? "result_congratulations" : "result_loot");
        textTitle_->GetNode()->SetActive(!run.isEnd);
    }
    if (imgEndTitle_) imgEndTitle_->SetActive(run.isEnd);
    StopPulse();
    if (!textPrompt_) return;
    engine::Node* prompt = textPrompt_->GetNode();
    prompt->SetActive(false);
    if (!run.isEnd) return;
    if (RateIs(run.assetGetRate, 0.6f) || RateIs(run.assetGetRate, 0.3f)) {
        textPrompt_->SetKey(RateIs(run.assetGetRate, 0.6f) ? "result_share_no_boss" : "result_share_dead");
        textPrompt_->color = color_Prompt;
        prompt->SetActive(true);
        return;
    }
    const PlayerData_MapLevel* map = run.currentMapLayer;
    if (map && map->succeedLevelCount > 0 && !map->isGetFirstFinishAward) {
        textPrompt_->SetKey("result_first_clear_hint");
        textPrompt_->color = color_CanGetFirstAward;
        prompt->SetActive(true);
        pulse_ = engine::Tweens::Scale(prompt, 1.1f, 0.4f);
        pulse_->SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void UIBattleOverResult::ShowSlots(BattleDataManager& run) {
    size_t previous = run.last_battleGetEquips.equips.size() + run.last_battleGetItems.items.size();
    loot_.ClearSlots(std::max(maxSlotCount, previous));
    run.UpdateLastEquipAndItems();
    loot_.FillSlots(run.last_battleGetEquips, run.last_battleGetItems);
}

void UIBattleOverResult::StopPulse() {
    if (pulse_) pulse_->Kill();
    pulse_.reset();
    if (textPrompt_) textPrompt_->GetNode()->Rect().SetLocalScale({1.0f, 1.0f});
}

void UIBattleOverResult::OnClick_btnOk() {
    const auto run = BattleDataManager::Instance;
    bool alreadySettled = run && !settledRun_.expired() && settledRun_.lock() == run;
    if (!run || !run->isEnd || alreadySettled) {
        AssetManager::Instance().Close<UIBattleOverResult>();
        return;
    }
    Settle(*run);
    settledRun_ = run;
    StopPulse();
    AssetManager::Instance().Close<UIBattleOverResult>();
    Msg::Battle_EndReturnMain.Broadcast();
    AssetManager::Instance().Open("UIMain");
}

void UIBattleOverResult::Settle(BattleDataManager& run) {
    BattleSettlement::SettleIntoProfile(run, last_coin, last_exp, last_diamond);
}

}  // namespace lc
