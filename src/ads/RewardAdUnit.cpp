#include "ads/RewardAdUnit.h"

#include "ads/AdNetwork.h"

namespace lc {

RewardAdUnit& RewardAdUnit::SetRewardInfo(const std::string& userId, const std::string& rewardId,
                                          int rewardCount, const std::string& extra) {
    std::lock_guard lock(rewardMutex_);
    _userId = userId;
    _rewardName = rewardId;
    _rewawrdCount = rewardCount;
    _extra = extra;
    return *this;
}

std::string RewardAdUnit::RewardName() const {
    std::lock_guard lock(rewardMutex_);
    return _rewardName;
}

int RewardAdUnit::RewardCount() const {
    std::lock_guard lock(rewardMutex_);
    return _rewawrdCount;
}

void RewardAdUnit::LoadUnit() {
    AdRequest r = BaseRequest(AdKind::Reward);
    {
        std::lock_guard lock(rewardMutex_);
        r.rewardName = _rewardName;
        r.rewardAmount = _rewawrdCount;
        r.userId = _userId;
        r.extra = _extra;
    }
    RememberRequest(r);
    AdNetwork::Current().Load(r, loadListener());
}

void RewardAdUnit::PlayUnit() {
    AdNetwork::Current().Show(LastRequest(), clickListener());
}

void RewardAdUnit::OnNetworkEvent(const AdNetworkEvent& e) {
    using E = AdNetworkEventType;
    switch (e.type) {
        case E::Cached:
            ReportLoadSuccess();
            break;
        case E::Loaded:
            LogUnitLine("RewardAD[0] OnRewardVideoAdLoad.");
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
        case E::VideoError:
            ReportPlayFail("OnVideoError", e.code, e.message);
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
            if (e.reward)
                ReportReward(*e.reward);
            else
                LogUnitLine("RewardAD[{0}] OnRewardVerify.");
            break;
        case E::VideoComplete:
            LogUnitLine("RewardAD[{0}] OnVideoComplete.");
            break;
        default:
            break;
    }
}

}  // namespace lc
