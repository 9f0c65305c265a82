#include "ads/SplashAdUnit.h"

#include "ads/AdNetwork.h"

namespace lc {

void SplashAdUnit::LoadUnit() {
    AdRequest r = BaseRequest(AdKind::Splash);
    r.buttonType = _buttonType;
    r.downloadType = _downloadType;
    r.timeoutSeconds = kLoadTimeoutSeconds;
    RememberRequest(r);
    AdNetwork::Current().Load(r, loadListener());
}

void SplashAdUnit::PlayUnit() {
    AdNetwork::Current().Show(LastRequest(), clickListener());
}

void SplashAdUnit::OnNetworkEvent(const AdNetworkEvent& e) {
    using E = AdNetworkEventType;
    switch (e.type) {
        case E::Loaded:
            ReportLoadSuccess();
            break;
        case E::LoadError:
            ReportLoadFail("OnError", e.code, e.message);
            break;
        case E::LoadTimeout:
            ReportLoadFail("OnAdLoadTimeout", -1, "");
            break;
        case E::Shown:
            ReportPlaySuccess(e.ecpm, e.ritId, e.ritName);
            break;
        case E::ShowFailed:
            ReportPlayFail("OnAdShowFailed", e.code, e.message);
            break;
        case E::WaterfallFail:
            ReportPlayFail("OnWaterfallRitFillFail", -1, e.message);
            break;
        case E::Clicked:
            ReportClicked();
            break;
        case E::Closed:
        case E::Skipped:
            ReportClosed();
            break;
        case E::TimeOver:
            LogUnitLine("SplashAD[{0}] OnAdTimeOver.");
            break;
        default:
            break;
    }
}

}  // namespace lc
