#pragma once

#include "ads/AdUnitBase.h"

namespace lc {

// The splash advert shown at launch.
class SplashAdUnit : public AdUnitBase<SplashAdUnit> {
  public:
    static constexpr float kLoadTimeoutSeconds = 3.0f;

    SplashAdUnit() : AdUnitBase("SplashAdUnit") {}

    SplashAdUnit& SetButtonType(int type) {
        _buttonType = type;
        return *this;
    }
    SplashAdUnit& SetPopType(int type) {
        _downloadType = type;
        return *this;
    }
    int ButtonType() const { return _buttonType; }
    int DownloadType() const { return _downloadType; }

    void OnNetworkEvent(const AdNetworkEvent& event) override;

  protected:
    void LoadUnit() override;

  private:
    std::atomic<int> _buttonType{1};  // full-screen button
    std::atomic<int> _downloadType{0};
};

}  // namespace lc
