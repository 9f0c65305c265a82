#pragma once

#include "ads/AdUnitBase.h"

namespace lc {

// A banner; it shows itself once loaded.
class BannerAdUnit : public AdUnitBase<BannerAdUnit> {
  public:
    BannerAdUnit() : AdUnitBase("BannerAdUnit") {}

    void OnNetworkEvent(const AdNetworkEvent& event) override;

  protected:
    void LoadUnit() override;
    void PlayUnit() override {}
};

}  // namespace lc
