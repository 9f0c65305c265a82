#pragma once

#include "ads/AdPresenter.h"

namespace lc {

// Shows the local network's adverts in the UIAdOverlay screen.
class AdOverlayPresenter : public AdPresenter {
  public:
    static AdOverlayPresenter& Instance();
    // Refuses while an advert is on screen or when the screen has no template.
    bool Present(const AdShowInfo& info, AdPresentation presentation) override;
};

}  // namespace lc
