#include "ads/BannerAdUnit.h"

#include "ads/AdNetwork.h"

namespace lc {

void BannerAdUnit::LoadUnit() {
    AdRequest r = BaseRequest(AdKind::Banner);
    RememberRequest(r);
    AdNetwork::Current().Load(r, loadListener());
}

void BannerAdUnit::OnNetworkEvent(const AdNetworkEvent& e) {
    using E = AdNetworkEventType;
    switch (e.type) {
        case E::Loaded:
            ReportLoadSuccess();
            if (!AutoPlay()) AdUnit::Play();  // a loaded banner is always asked to play
            break;
        case E::LoadError:
            ReportLoadFail("OnError", e.code, e.message);
            break;
        case E::WaterfallFail:
            ReportLoadFail("OnWaterfallRitFillFail", -1, e.message);
            break;
        case E::Shown:
            ReportPlaySuccess(e.ecpm, e.ritId, e.ritName);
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
