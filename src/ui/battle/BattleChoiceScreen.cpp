#include "ui/battle/BattleChoiceScreen.h"

#include <algorithm>
#include <cstdio>

#include "ads/AdService.h"
#include "battle/map/BattleDataManager.h"
#include "core/scene/AssetManager.h"
#include "core/scene/UIFind.h"
#include "core/scene/Util.h"
#include "engine/platform/GameTime.h"
#include "engine/platform/RandomService.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "profile/PlayerData.h"
#include "ui/battle/BattleChoiceCard.h"
#include "ui/widgets/UIText.h"

namespace lc {

namespace {
constexpr float kPickPause = 0.6f;     // real seconds between the end of the countdown and the pick
constexpr float kPickGrowTime = 0.3f;  // real seconds the picked card's copy takes to grow
constexpr float kPickScale = 1.5f;

bool AutoSelectOn() {
    const auto& run = BattleDataManager::Instance;
    return run && run->isAutoBattle && run->isAutoSelectSkill;
}
bool AutoBattleOn() {
    const auto& run = BattleDataManager::Instance;
    return run && run->isAutoBattle;
}
void OpenConfirm(const std::string& text) {
    AssetManager::Instance().Open("UIPromptConfirm", {text});
}
}  // namespace

void BattleChoiceScreen::FindShared(const std::string& adButtonPath) {
    engine::Node* root = GetNode();
    btnADRandom = UIFind::NodeAt(root, adButtonPath);
    if (btnADRandom) {
        if (auto* mark = UIFind::NodeAt(btnADRandom, "imgADRandomSkillsCD")) mark->SetActive(false);
        if (auto* b = Find<engine::Button>(root, adButtonPath)) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this] { OnClick_btnADRandom(); });
        }
    }
    autoCDParent = UIFind::NodeAt(root, "bg/autoCD");
    imgProgressBar_AutoCD = Find<engine::Image>(root, "bg/autoCD/bar/imgProgressBar_AutoCD");
    textProgressValue_AutoCD = Find<UIText>(root, "bg/autoCD/textProgressValue_AutoCD");
}

void BattleChoiceScreen::OnShow(const UIArgs&) {
    if (!found_) {
        found_ = true;
        InitFind();
        OnFirstShow();
    }
    StopAutoSelect();
    DrawAndFill();
    StartAutoSelect();
}

void BattleChoiceScreen::OnDisable() {
    StopAutoSelect();
}

float BattleChoiceScreen::GameSpeed() {
    double s = engine::GameTime::TimeScale();
    return s > 0 ? static_cast<float>(s) : 1.0f;
}

bool BattleChoiceScreen::IsCountingDown() const {
    return (countdown_ && countdown_->IsActive()) || (pickStep_ && pickStep_->IsActive());
}

void BattleChoiceScreen::StartAutoSelect() {
    if (!AutoSelectOn()) {
        if (autoCDParent) autoCDParent->SetActive(false);
        return;
    }
    if (autoCDParent) autoCDParent->SetActive(true);
    // Game time runs `speed` times faster than real time: scale the span so it lasts the same
    // number of real seconds at any speed.
    lastStartTimeMax = autoStartSelectTime * GameSpeed();
    currentStartAutoTime = lastStartTimeMax;
    ShowCountdownValue(currentStartAutoTime);
    countdown_ = engine::Tweens::Float(lastStartTimeMax, 0.0f, lastStartTimeMax,
                                       [this](float v) { ShowCountdownValue(v); });
    countdown_->SetEase(engine::Ease::Linear).SetTarget(GetNode()).OnComplete([this] { OnCountdownEnd(); });
}

void BattleChoiceScreen::ShowCountdownValue(float value) {
    currentStartAutoTime = value;
    if (imgProgressBar_AutoCD)
        imgProgressBar_AutoCD->SetFillAmount(lastStartTimeMax > 0 ? value / lastStartTimeMax : 0.0f);
    if (textProgressValue_AutoCD) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1f", value / GameSpeed());
        textProgressValue_AutoCD->SetText(buf);
    }
}

void BattleChoiceScreen::OnCountdownEnd() {
    countdown_.reset();
    if (!AutoBattleOn()) return;
    pickStep_ = engine::Tweens::DelayedCall(kPickPause, [this] { AutoPick(); });
    pickStep_->SetUnscaled().SetTarget(GetNode());
}

void BattleChoiceScreen::AutoPick() {
    pickStep_.reset();
    int count = DrawnCount();
    if (count <= 0) return;
    randomIndex = engine::RandomService::Instance().Range(0, count);
    BattleChoiceCard* chosen = Card(randomIndex);
    engine::Node* card = chosen ? chosen->gameObject : nullptr;
    if (!card) return;
    // An enlarged copy over the card shows which one was taken; it hangs on the screen root so
    // the cards' layout group leaves it alone.
    engine::Node* copy = GetNode()->AddChild(card->Clone());
    copy->SetName("autoSelectCopy");
    copy->Rect().SetWorldPosition(card->Rect().WorldPosition());
    pickCopy_ = copy->Ref();
    engine::Tweens::Scale(copy, kPickScale, kPickGrowTime)->SetUnscaled();
    // Grown where it stands, an edge card reaches past its panel and the screen's side: the
    // copy moves inward as it grows, so all of it stays on the panel.
    const engine::Node* panel = GetNode()->Find("bg");
    const engine::Vec2 to = GrownPlace(
        card->Rect(), panel ? panel->Rect().WorldRect() : GetNode()->Rect().WorldRect(), kPickScale);
    engine::Tweens::Move(copy, to, kPickGrowTime)->SetUnscaled();
    int picked = randomIndex;
    pickStep_ = engine::Tweens::DelayedCall(kPickGrowTime + autoSelectShowTime, [this, picked] {
        pickStep_.reset();
        ClearPickCopy();
        BattleChoiceCard* take = Card(picked);
        if (GetNode()->ActiveInHierarchy() && take && take->onClickItem) take->onClickItem();
    });
    pickStep_->SetUnscaled().SetTarget(GetNode());
}

engine::Vec2 BattleChoiceScreen::GrownPlace(const engine::RectTransform& card, engine::Rect room,
                                            float scale) {
    const engine::Rect r = card.WorldRect();
    const engine::Vec2 pivot = card.WorldPosition();
    auto shift = [scale](float start, float size, float at, float lo, float hi) {
        const float from = at + (start - at) * scale, to = from + size * scale;
        if (to - from > hi - lo) return 0.5f * (lo + hi) - 0.5f * (from + to);
        return std::max(0.0f, lo - from) - std::max(0.0f, to - hi);
    };
    return {pivot.x + shift(r.x, r.w, pivot.x, room.x, room.Max().x),
            pivot.y + shift(r.y, r.h, pivot.y, room.y, room.Max().y)};
}

void BattleChoiceScreen::ClearPickCopy() {
    if (engine::Node* copy = pickCopy_.Get()) copy->Destroy();
    pickCopy_ = {};
}

void BattleChoiceScreen::StopAutoSelect() {
    if (countdown_) countdown_->Kill();
    if (pickStep_) pickStep_->Kill();
    countdown_.reset();
    pickStep_.reset();
    ClearPickCopy();
}

void BattleChoiceScreen::OnClick_btnADRandom() {
    StopAutoSelect();
    if (autoCDParent) autoCDParent->SetActive(false);
    engine::NodeRef self = GetNode()->Ref();
    auto alive = [self] { return self.Get() != nullptr; };
    AdService::Instance()
        .RewardLoadAndPlay(Util::LangText(AdRewardName()), 1, "")
        .OnLoadSuccess({})
        .OnPlaySuccess({})
        .OnClick({})
        .OnClose({})
        .OnLoadFail(
            [](const AdCallbackData& d) { OpenConfirm(Util::LangText("ad_load_failed") + d.Message); })
        .OnPlayFail(
            [](const AdCallbackData& d) { OpenConfirm(Util::LangText("ad_play_failed") + d.Message); })
        .OnReward([this, alive](const AdCallbackData&) {
            PlayerData::CacheLookAdSucceedNum();
            // The new cards are taken by hand: the countdown is not started again.
            if (alive()) DrawAndFill();
        });
}

}  // namespace lc
