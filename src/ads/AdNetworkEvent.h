#pragma once

#include <optional>
#include <string>

#include "ads/AdRewardInfo.h"

namespace lc {

// What the mediation network reports about a unit, in its own words; each unit kind maps
// these onto its results.
enum class AdNetworkEventType {
    Loaded,         // the advert is loaded (video adverts: its material may still be fetched)
    Cached,         // the material is on the device and can be shown
    LoadError,      // "OnError"
    LoadTimeout,    // "OnAdLoadTimeout"
    WaterfallFail,  // "OnWaterfallRitFillFail": no network of the waterfall filled
    Shown,
    ShowFailed,  // "OnAdShowFailed"
    VideoError,  // "OnVideoError"
    RenderFail,  // "OnViewRenderFail"
    Clicked,
    Closed,
    Skipped,
    Dismissed,
    TimeOver,       // a splash ran its full time
    VideoComplete,  // the video played to its end
    RewardVerify,   // the reward was verified (with or without information)
};

struct AdNetworkEvent {
    AdNetworkEventType type = AdNetworkEventType::Loaded;
    int code = 0;
    std::string message;
    double ecpm = 0.0;                   // Shown
    std::string ritId;                   // Shown: the network's own unit id
    std::string ritName;                 // Shown: the network's name
    std::optional<AdRewardInfo> reward;  // RewardVerify
};

// Receives the events of one unit; called on a network thread.
class AdNetworkListener {
  public:
    virtual ~AdNetworkListener() = default;
    virtual void OnNetworkEvent(const AdNetworkEvent& event) = 0;
};

}  // namespace lc
