#pragma once

#include <memory>

#include "ads/AdNetworkEvent.h"

namespace lc {

// The network listener of one unit: hands every event to the unit while it exists.
template <class T>
class AdUnitListener : public AdNetworkListener {
  public:
    explicit AdUnitListener(std::weak_ptr<T> unit) : unit_(std::move(unit)) {}
    void OnNetworkEvent(const AdNetworkEvent& event) override {
        if (auto unit = unit_.lock()) unit->OnNetworkEvent(event);
    }

  private:
    std::weak_ptr<T> unit_;  // a unit owns its listeners, never the other way round
};

}  // namespace lc
