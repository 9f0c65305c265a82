#include "ads/BannerAdUnit.h"

namespace lc {

void BannerAdUnit::LoadUnit() {
    AdRequest r = BaseRequest(AdKind::Banner);
    SendLoad(r);
}

void BannerAdUnit::OnNetworkEvent(const AdNetworkEvent& e) {
    using E = AdNetworkEventType;
    static constexpr EventRule kRules[] = {
        {E::Loaded, Result::LoadSuccess},
        {E::LoadError, Result::LoadFail, "OnError"},
        {E::WaterfallFail, Result::LoadFail, "OnWaterfallRitFillFail", Code::MinusOne},
        {E::Shown, Result::PlaySuccess},
        {E::Clicked, Result::Click},
        {E::Dismissed, Result::Close},
    };
    ApplyRule(e, kRules);
    // A loaded banner is always asked to play (an auto-play load already did).
    if (e.type == E::Loaded && !AutoPlay()) AdUnit::Play();
}

}  // namespace lc
