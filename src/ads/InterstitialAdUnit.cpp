#include "ads/InterstitialAdUnit.h"

#include "ads/AdNetwork.h"

namespace lc {

void InterstitialAdUnit::LoadUnit() {
    AdRequest r = BaseRequest(AdKind::Interstital);
    r.fullScreen = _fullScreen;
    loadedFullScreen_ = r.fullScreen;
    RememberRequest(r);
    AdNetwork::Current().Load(r, loadListener());
}

void InterstitialAdUnit::PlayUnit() {
    AdNetwork::Current().Show(LastRequest(), clickListener());
}

void InterstitialAdUnit::OnNetworkEvent(const AdNetworkEvent& e) {
    if (loadedFullScreen_)
        OnFullScreenEvent(e);
    else
        OnPlainEvent(e);
}

void InterstitialAdUnit::OnFullScreenEvent(const AdNetworkEvent& e) {
    using E = AdNetworkEventType;
    switch (e.type) {
        case E::Cached:
            ReportLoadSuccess();
            break;
        case E::Loaded:
            LogUnitLine("InterstitialFullAD[0] OnInterstitialFullAdLoad.");
            break;
        case E::LoadError:
            ReportLoadFail("OnError", e.code, e.message);
            break;
        case E::Shown:
            ReportPlaySuccess(e.ecpm, e.ritId, e.ritName);
            break;
        case E::ShowFailed:
            ReportPlayFail("OnAdShowFailed", e.code, e.message);
            break;
        case E::RenderFail:
            ReportPlayFail("OnViewRenderFail", e.code, e.message);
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
        case E::RewardVerify:
            ReportReward(e.reward.value_or(AdRewardInfo{}));
            break;
        case E::VideoComplete:
            LogUnitLine("InterstitialAD[{0}] OnVideoComplete.");
            break;
        default:
            break;
    }
}

void InterstitialAdUnit::OnPlainEvent(const AdNetworkEvent& e) {
    using E = AdNetworkEventType;
    switch (e.type) {
        case E::Loaded:
            ReportLoadSuccess();
            break;
        case E::LoadError:
            ReportLoadFail("OnError", e.code, e.message);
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
        case E::Dismissed:
            ReportClosed();
            break;
        default:
            break;
    }
}

}  // namespace lc
