#pragma once

#include "ads/AdUnitBase.h"

namespace lc {

// An interstitial, plain or full screen (a video with its own events).
class InterstitialAdUnit : public AdUnitBase<InterstitialAdUnit> {
  public:
    InterstitialAdUnit() : AdUnitBase("InterstitialAdUnit") {}

    InterstitialAdUnit& SetFullScreen(bool fullScreen) {
        _fullScreen = fullScreen;
        return *this;
    }
    bool FullScreen() const { return _fullScreen; }

    void OnNetworkEvent(const AdNetworkEvent& event) override;

  protected:
    void LoadUnit() override;

  private:
    std::atomic<bool> _fullScreen{false};
    std::atomic<bool> loadedFullScreen_{false};  // the variant of the last load
};

}  // namespace lc
