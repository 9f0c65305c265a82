#include "ui/lobby/AwardRevealView.h"

#include "config/ConfigManager.h"
#include "core/scene/AudioPaths.h"
#include "core/scene/SoundManager.h"
#include "core/scene/UIFind.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "ui/lobby/LobbyText.h"
#include "ui/widgets/UIText.h"

namespace lc {

namespace {
constexpr int kStoneItemId = 1;
constexpr float kMultiplierPeak = 1.3f;

void Grow(engine::Node* node, float seconds) {
    if (!node) return;
    node->Rect().SetLocalScale({0, 0});
    engine::Tweens::Scale(node, 1.0f, seconds)->SetUnscaled(true).SetTarget(node);
}
}  // namespace

void AwardRevealView::InitFind(engine::Node* screen, const Paths& paths) {
    textDiamond = Find<UIText>(screen, "bg/AssetUI/diamondBg/textDiamond");
    textCoin = Find<UIText>(screen, "bg/AssetUI/coinBg/textCoin");
    textExp = Find<UIText>(screen, "bg/AssetUI/expBg/textExp");
    diamondBg = UIFind::NodeAt(screen, "bg/AssetUI/diamondBg");
    coinBg = UIFind::NodeAt(screen, "bg/AssetUI/coinBg");
    expBg = UIFind::NodeAt(screen, "bg/AssetUI/expBg");
    light = UIFind::NodeAt(screen, paths.light);
    panel = UIFind::NodeAt(screen, paths.panel);
    slotParent = UIFind::NodeAt(screen, paths.slots);
    textAwardMultiplyingPower = Find<UIText>(screen, "bg/textAwardMultiplyingPower");
    slots = std::make_shared<ItemAry<BattleLootSlot>>(slotParent);
}

void AwardRevealView::ShowAmounts(int exp, int coin, int diamond) {
    if (textExp) textExp->SetText(std::to_string(exp));
    if (textCoin) textCoin->SetText(std::to_string(coin));
    if (textDiamond) textDiamond->SetText(std::to_string(diamond));
}

void AwardRevealView::ShowPanels(bool exp, bool coin, bool diamond, bool slotArea) {
    if (expBg) expBg->SetActive(exp);
    if (coinBg) coinBg->SetActive(coin);
    if (diamondBg) diamondBg->SetActive(diamond);
    if (slotParent) slotParent->SetActive(slotArea);
}

void AwardRevealView::ShowMultiplier(int multiplier) {
    if (!textAwardMultiplyingPower) return;
    engine::Node* node = textAwardMultiplyingPower->GetNode();
    if (multiplierTween_) multiplierTween_->Kill();
    multiplierTween_.reset();
    node->SetActive(multiplier > 1);
    if (multiplier <= 1) return;
    textAwardMultiplyingPower->SetText(LobbyText::Get("shop_multiplier", {multiplier}));
    node->Rect().SetLocalScale({0, 0});
    auto seq = engine::Tweens::NewSequence();
    seq->Append(engine::Tweens::Scale(node, kMultiplierPeak, kAnmTime));
    seq->Append(engine::Tweens::Scale(node, 1.0f, kAnmTime));
    seq->SetUnscaled(true).SetTarget(node);
    multiplierTween_ = seq;
}

size_t AwardRevealView::FillSlots(const std::vector<int>& equipIds, int stones) {
    shownEquips_ = {};
    shownItems_ = {};
    for (int id : equipIds)
        if (ConfigManager::Equips.Contains(id)) shownEquips_.equips.emplace_back(id, 0, 0, 0, 1);
    if (stones > 0) shownItems_.AddItem(kStoneItemId, stones);
    if (!slots) return 0;
    slots->SetActiveAll(false);
    size_t at = 0;
    for (const PlayerData_Equip& piece : shownEquips_.equips) {
        BattleLootSlot* slot = slots->GetItem(at++);
        if (!slot) break;
        slot->ShowEquip(piece);
        slot->gameObject->Rect().SetLocalScale({0, 0});
    }
    for (const PlayerData_Item& stack : shownItems_.items) {
        BattleLootSlot* slot = slots->GetItem(at++);
        if (!slot) break;
        slot->ShowItem(stack);
        slot->gameObject->Rect().SetLocalScale({1, 1});
    }
    return shownEquips_.equips.size();
}

void AwardRevealView::Reveal(size_t count, bool soundEach) {
    Stop();
    Grow(light, kAnmTime);
    Grow(panel, kAnmTime);
    if (!soundEach || count == 0) SoundManager::Instance().PlaySound(AudioPaths::chengJiuJiangLi);
    if (!slots || count == 0) return;
    sequence_ = engine::Tweens::NewSequence();
    for (size_t i = 0; i < count && i < slots->Count(); ++i) {
        engine::Node* node = slots->items[i]->gameObject;
        if (soundEach)
            sequence_->AppendCallback(
                [] { SoundManager::Instance().PlaySound(AudioPaths::chengJiuJiangLi); });
        sequence_->Append(engine::Tweens::Scale(node, 1.0f, kAnmTime));
        if (soundEach) sequence_->AppendInterval(kEquipShowWaitTime);
    }
    sequence_->SetUnscaled(true);
    if (panel) sequence_->SetTarget(panel);
}

void AwardRevealView::Stop() {
    if (sequence_) sequence_->Kill(true);
    sequence_.reset();
    if (multiplierTween_) multiplierTween_->Kill(true);
}

}  // namespace lc
