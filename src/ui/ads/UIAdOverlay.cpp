#include "ui/ads/UIAdOverlay.h"

#include <cmath>

#include "core/scene/AssetManager.h"
#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "core/scene/Util.h"
#include "engine/platform/GameTime.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIText.h"

namespace lc {

LC_REGISTER_SCREEN(UIAdOverlay)

void UIAdOverlay::Awake() {
    InitFind();
}

void UIAdOverlay::InitFind() {
    engine::Node* root = GetNode();
    textTitle_ = Find<UIText>(root, "card/textTitle");
    textReward_ = Find<UIText>(root, "card/textReward");
    textCountdown_ = Find<UIText>(root, "card/textCountdown");
    textClose_ = Find<UIText>(root, "btnClose/textClose");
    textHint_ = Find<UIText>(root, "card/textHint");
    if (auto* b = Find<UIButton>(root, "btnClose")) b->onClick.AddListener([this] { OnClick_btnClose(); });
    if (auto* b = Find<UIButton>(root, "card/adContent"))
        b->onClick.AddListener([this] { OnClick_adContent(); });
}

void UIAdOverlay::OnShow(const UIArgs& args) {
    const AdShowInfo* info = args.size() > 0 ? args[0].As<AdShowInfo>() : nullptr;
    const AdPresentation* presentation = args.size() > 1 ? args[1].As<AdPresentation>() : nullptr;
    if (!info || !presentation) {
        AssetManager::Instance().Close("UIAdOverlay");
        return;
    }
    info_ = *info;
    presentation_ = *presentation;
    presenting_ = true;
    // The advert takes the whole screen: the game behind it waits, as on a phone.
    engine::GameTime::SetPaused(true);
    completed_ = false;
    remaining_ = info_.seconds;
    shownSecond_ = -1;
    ShowTexts();
    if (presentation_.shown) presentation_.shown();
}

void UIAdOverlay::ShowTexts() {
    const bool splash = info_.kind == AdKind::Splash;
    if (textTitle_)
        textTitle_->SetText(Util::LangText(splash ? "ad_overlay_splash_title" : "ad_overlay_reward_title"));
    if (textReward_) {
        textReward_->SetText(info_.rewardName.empty()
                                 ? Util::LangText("ad_overlay_thanks")
                                 : Util::LangText("ad_overlay_reward_named", {info_.rewardName}));
    }
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, remaining_)));
    if (seconds == shownSecond_ && !completed_) return;
    shownSecond_ = seconds;
    const bool rewarded = !info_.rewardName.empty();
    if (textCountdown_) {
        if (completed_)
            textCountdown_->SetText(Util::LangText(rewarded ? "ad_overlay_rewarded" : "ad_overlay_finished"));
        else
            textCountdown_->SetText(Util::LangText("ad_overlay_seconds", {seconds}));
    }
    if (textHint_) {
        if (completed_)
            textHint_->SetText(Util::LangText("ad_overlay_can_close"));
        else
            textHint_->SetText(Util::LangText(splash     ? "ad_overlay_auto_close"
                                              : rewarded ? "ad_overlay_early_close"
                                                         : ""));
    }
    if (textClose_) textClose_->SetText(Util::LangText(splash ? "ad_overlay_skip" : "ad_overlay_close"));
}

void UIAdOverlay::Update(float) {
    if (!presenting_ || completed_) return;
    remaining_ -= static_cast<float>(engine::GameTime::UnscaledDeltaTime());
    if (remaining_ > 0.0f) {
        ShowTexts();
        return;
    }
    remaining_ = 0.0f;
    completed_ = true;
    if (presentation_.completed) presentation_.completed();
    ShowTexts();
    if (info_.closesAtEnd) {
        Finish(false);
        AssetManager::Instance().Close("UIAdOverlay");
    }
}

void UIAdOverlay::OnClick_btnClose() {
    Finish(!completed_);
    AssetManager::Instance().Close("UIAdOverlay");
}

void UIAdOverlay::OnClick_adContent() {
    if (presenting_ && presentation_.clicked) presentation_.clicked();
}

// Hidden by anything (a full screen opening over it counts too): the advert is over.
void UIAdOverlay::OnDisable() {
    Finish(!completed_);
}

void UIAdOverlay::Finish(bool early) {
    if (!presenting_) return;
    presenting_ = false;
    engine::GameTime::SetPaused(false);
    if (presentation_.closed) presentation_.closed(early);
}

}  // namespace lc
