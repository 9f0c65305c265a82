#pragma once

#include <array>
#include <string>

#include "ads/AdKind.h"

namespace lc {

// One load request handed to the mediation network.
struct AdRequest {
    AdKind kind = AdKind::Reward;
    std::string appId;
    std::string unitId;
    std::array<int, 2> size{0, 0};  // accepted (express) size in pixels
    bool express = true;
    bool fullScreen = false;  // interstitial: full-screen variant
    int buttonType = 1;       // splash
    int downloadType = 0;     // splash
    std::string rewardName;   // reward
    int rewardAmount = 0;
    std::string userId;
    std::string extra;
    float timeoutSeconds = 0.0f;  // 0 = the network's own
};

}  // namespace lc
