#include "ads/AdNetwork.h"

#include <atomic>

#include "ads/LocalAdNetwork.h"

namespace lc {

namespace {
std::atomic<AdNetwork*> installed{nullptr};
}

AdNetwork& AdNetwork::Current() {
    AdNetwork* n = installed.load();
    return n ? *n : LocalAdNetwork::Instance();
}

AdNetwork* AdNetwork::Installed() {
    return installed.load();
}

void AdNetwork::SetCurrent(AdNetwork* network) {
    installed.store(network);
}

}  // namespace lc
