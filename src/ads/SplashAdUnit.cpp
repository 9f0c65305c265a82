#include "ads/SplashAdUnit.h"

namespace lc {

void SplashAdUnit::LoadUnit() {
    AdRequest r = BaseRequest(AdKind::Splash);
    r.buttonType = _buttonType;
    r.downloadType = _downloadType;
    r.timeoutSeconds = kLoadTimeoutSeconds;
    SendLoad(r);
}

void SplashAdUnit::OnNetworkEvent(const AdNetworkEvent& e) {
    using E = AdNetworkEventType;
    static constexpr EventRule kRules[] = {
        {E::Loaded, Result::LoadSuccess},
        {E::LoadError, Result::LoadFail, "OnError"},
        {E::LoadTimeout, Result::LoadFail, "OnAdLoadTimeout", Code::MinusOneNoMessage},
        {E::Shown, Result::PlaySuccess},
        {E::ShowFailed, Result::PlayFail, "OnAdShowFailed"},
        {E::WaterfallFail, Result::PlayFail, "OnWaterfallRitFillFail", Code::MinusOne},
        {E::Clicked, Result::Click},
        {E::Closed, Result::Close},
        {E::Skipped, Result::Close},
        {E::TimeOver, Result::LogOnly, "SplashAD[{0}] OnAdTimeOver."},
    };
    ApplyRule(e, kRules);
}

}  // namespace lc
