#include "profile/PlayerData_Currency.h"

#include <cstdlib>

#include "core/Messenger.h"
#include "core/MsgKey.h"
#include "engine/platform/Log.h"

namespace lc {

namespace {

std::int64_t Abs64(std::int64_t v) {
    return v < 0 ? -v : v;
}

}  // namespace

bool PlayerData_Currency::IsCanCost(std::int64_t costValue) const {
    return static_cast<float>(Abs64(costValue)) <= static_cast<float>(value);
}

bool PlayerData_Currency::Cost(int costValue, const std::function<void(bool)>& actionCostResult) {
    const std::int64_t cost = Abs64(costValue);
    if (static_cast<float>(cost) > static_cast<float>(value)) {
        if (actionCostResult) actionCostResult(false);
        engine::Log::Info("货币不足");
        return false;
    }
    // The single-precision test can pass a cost slightly above the balance.
    value = value - cost < 0 ? 0 : value - cost;
    if (actionCostResult) actionCostResult(true);
    Messenger::Broadcast(MsgKey::UpdateTopAssetUI);
    return true;
}

void PlayerData_Currency::Add(int coin, bool isNotify) {
    value += Abs64(coin);
    if (isNotify) Messenger::Broadcast(MsgKey::UpdateTopAssetUI);
}

}  // namespace lc
