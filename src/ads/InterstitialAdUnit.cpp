#include "ads/InterstitialAdUnit.h"

namespace lc {

void InterstitialAdUnit::LoadUnit() {
    AdRequest r = BaseRequest(AdKind::Interstital);
    r.fullScreen = _fullScreen;
    loadedFullScreen_ = r.fullScreen;
    SendLoad(r);
}

void InterstitialAdUnit::OnNetworkEvent(const AdNetworkEvent& e) {
    using E = AdNetworkEventType;
    static constexpr EventRule kFullScreen[] = {
        {E::Cached, Result::LoadSuccess},
        {E::Loaded, Result::LogOnly, "InterstitialFullAD[0] OnInterstitialFullAdLoad."},
        {E::LoadError, Result::LoadFail, "OnError"},
        {E::Shown, Result::PlaySuccess},
        {E::ShowFailed, Result::PlayFail, "OnAdShowFailed"},
        {E::RenderFail, Result::PlayFail, "OnViewRenderFail"},
        {E::WaterfallFail, Result::PlayFail, "OnWaterfallRitFillFail", Code::MinusOne},
        {E::Clicked, Result::Click},
        {E::Closed, Result::Close},
        {E::Skipped, Result::Close},
        {E::RewardVerify, Result::Reward},
        {E::VideoComplete, Result::LogOnly, "InterstitialAD[{0}] OnVideoComplete."},
    };
    static constexpr EventRule kPlain[] = {
        {E::Loaded, Result::LoadSuccess},
        {E::LoadError, Result::LoadFail, "OnError"},
        {E::Shown, Result::PlaySuccess},
        {E::ShowFailed, Result::PlayFail, "OnAdShowFailed"},
        {E::WaterfallFail, Result::PlayFail, "OnWaterfallRitFillFail", Code::MinusOne},
        {E::Clicked, Result::Click},
        {E::Dismissed, Result::Close},
    };
    if (loadedFullScreen_)
        ApplyRule(e, kFullScreen);
    else
        ApplyRule(e, kPlain);
}

}  // namespace lc
