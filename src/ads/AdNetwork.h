#pragma once

#include <memory>

#include "ads/AdNetworkEvent.h"
#include "ads/AdRequest.h"

namespace lc {

// The ad mediation service as the units see it. Load and Show may be called from any thread;
// events arrive on the network's threads.
class AdNetwork {
  public:
    virtual ~AdNetwork() = default;
    virtual void Load(const AdRequest& request, std::shared_ptr<AdNetworkListener> listener) = 0;
    // Shows what the last Load of this listener brought.
    virtual void Show(const AdRequest& request, std::shared_ptr<AdNetworkListener> listener) = 0;

    // The network in use: our local one unless a test put another in place.
    static AdNetwork& Current();
    // nullptr restores the local network. The caller keeps `network` alive while installed.
    static void SetCurrent(AdNetwork* network);
    static AdNetwork* Installed();  // the one SetCurrent installed, or nullptr
};

}  // namespace lc
