#pragma once

#include <string>

#include "ads/AdUnitBase.h"

namespace lc {

// The rewarded video: the reward callback fires only when the network verifies that the video
// was watched to its end.
class RewardAdUnit : public AdUnitBase<RewardAdUnit> {
  public:
    RewardAdUnit() : AdUnitBase("RewardAdUnit") {}

    // rewardId: the reward's name ("广告复活", a shop item's name, ...).
    RewardAdUnit& SetRewardInfo(const std::string& userId, const std::string& rewardId, int rewardCount,
                                const std::string& extra);
    std::string RewardName() const;
    int RewardCount() const;

    void OnNetworkEvent(const AdNetworkEvent& event) override;

  protected:
    void LoadUnit() override;

  private:
    mutable std::mutex rewardMutex_;
    std::string _rewardName;
    int _rewawrdCount = 0;
    std::string _userId;
    std::string _extra;
};

}  // namespace lc
