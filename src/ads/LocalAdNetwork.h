#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "ads/AdNetwork.h"
#include "ads/AdPresenter.h"
#include "engine/platform/WorkerPool.h"

namespace lc {

// Our own mediation network: fills every request as AdSettings' test controls say, shows
// adverts through the installed presenter (the full-screen overlay) and reports on its own
// thread, in order, as a real network would.
class LocalAdNetwork : public AdNetwork {
  public:
    static constexpr int kLoadFailCode = 20001;
    static constexpr int kPlayFailCode = 30001;
    static constexpr int kNoScreenCode = 30002;
    // Language keys of the failure messages, which players see in the failure prompts.
    static constexpr const char* kLoadFailMessage = "ad_network_no_fill";
    static constexpr const char* kPlayFailMessage = "ad_network_play_error";
    static constexpr const char* kNoScreenMessage = "ad_network_no_screen";
    static constexpr const char* kNetworkName = "local";

    static LocalAdNetwork& Instance();

    void Load(const AdRequest& request, std::shared_ptr<AdNetworkListener> listener) override;
    void Show(const AdRequest& request, std::shared_ptr<AdNetworkListener> listener) override;

    // Main thread. nullptr: adverts that need a screen fail to play.
    void SetPresenter(AdPresenter* presenter) { presenter_ = presenter; }
    AdPresenter* Presenter() const { return presenter_; }

    // Blocks until every report handed to the network thread has been delivered (tests).
    void WaitIdle() { thread_.WaitIdle(); }

  private:
    LocalAdNetwork() : thread_(1) {}

    void Finish(const AdRequest& request, std::shared_ptr<AdNetworkListener> listener);
    void Present(const AdRequest& request, std::shared_ptr<AdNetworkListener> listener);
    AdPresentation PresentationFor(const AdRequest& request, std::shared_ptr<AdNetworkListener> listener);
    // Delivers the events in order on the network thread.
    void Report(std::shared_ptr<AdNetworkListener> listener, std::vector<AdNetworkEvent> events);
    AdRewardInfo RewardFor(const AdRequest& request);

    AdPresenter* presenter_ = nullptr;
    std::atomic<int> trades_{0};
    engine::WorkerPool thread_;
};

}  // namespace lc
