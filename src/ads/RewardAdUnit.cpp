#include "ads/RewardAdUnit.h"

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
    SendLoad(r);
}

void RewardAdUnit::OnNetworkEvent(const AdNetworkEvent& e) {
    using E = AdNetworkEventType;
    static constexpr EventRule kRules[] = {
        {E::Cached, Result::LoadSuccess},
        {E::Loaded, Result::LogOnly, "RewardAD[0] OnRewardVideoAdLoad."},
        {E::LoadError, Result::LoadFail, "OnError"},
        {E::Shown, Result::PlaySuccess},
        {E::ShowFailed, Result::PlayFail, "OnAdShowFailed"},
        {E::VideoError, Result::PlayFail, "OnVideoError"},
        {E::RenderFail, Result::PlayFail, "OnViewRenderFail"},
        {E::WaterfallFail, Result::PlayFail, "OnWaterfallRitFillFail", Code::MinusOne},
        {E::Clicked, Result::Click},
        {E::Closed, Result::Close},
        {E::Skipped, Result::Close},
        {E::VideoComplete, Result::LogOnly, "RewardAD[{0}] OnVideoComplete."},
    };
    // A verification without information only logs: the reward needs to know what it grants.
    if (e.type == E::RewardVerify) {
        if (e.reward)
            ReportReward(*e.reward);
        else
            LogUnitLine("RewardAD[{0}] OnRewardVerify.");
        return;
    }
    ApplyRule(e, kRules);
}

}  // namespace lc
