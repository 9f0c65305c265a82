#pragma once

#include <functional>
#include <string>

#include "ads/AdKind.h"

namespace lc {

// What the screen showing an advert needs to know.
struct AdShowInfo {
    AdKind kind = AdKind::Reward;
    std::string unitId;
    std::string rewardName;
    int rewardAmount = 0;
    float seconds = 5.0f;      // running time (real seconds)
    bool closesAtEnd = false;  // a splash leaves by itself when its time is over
};

// The showing screen reports back through these; main thread.
struct AdPresentation {
    std::function<void()> shown;
    std::function<void()> clicked;
    std::function<void()> completed;         // ran its full time
    std::function<void(bool early)> closed;  // early: closed before completed
};

// Puts an advert on the screen (the full-screen overlay). Main thread.
class AdPresenter {
  public:
    virtual ~AdPresenter() = default;
    // False when nothing could be shown.
    virtual bool Present(const AdShowInfo& info, AdPresentation presentation) = 0;
};

}  // namespace lc
