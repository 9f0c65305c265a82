#include "profile/PlayerData_Currency.h"

#include <algorithm>
#include <cstdlib>

#include "core/Messenger.h"
#include "core/MsgKey.h"
#include "core/SaturatingMath.h"
#include "engine/platform/Log.h"

namespace lc {

namespace {

std::int64_t Abs64(std::int64_t v) {
    return SaturatingMath::Abs(v);
}

}  // namespace

bool PlayerData_Currency::IsCanCost(std::int64_t costValue) const {
    return static_cast<float>(Abs64(costValue)) <= static_cast<float>(value);
}

bool PlayerData_Currency::Cost(std::int64_t costValue, const std::function<void(bool)>& actionCostResult) {
    const std::int64_t cost = Abs64(costValue);
    if (static_cast<float>(cost) > static_cast<float>(value)) {
        if (actionCostResult) actionCostResult(false);
        LC_LOG_INFO(Save, "not enough currency");
        return false;
    }
    // The single-precision test can pass a cost slightly above the balance.
    value = std::max<std::int64_t>(0, SaturatingMath::Sub(value, cost));
    if (actionCostResult) actionCostResult(true);
    Messenger::Broadcast(MsgKey::UpdateTopAssetUI);
    return true;
}

void PlayerData_Currency::Add(std::int64_t coin, bool isNotify) {
    value = SaturatingMath::Add(value, Abs64(coin));
    if (isNotify) Messenger::Broadcast(MsgKey::UpdateTopAssetUI);
}

}  // namespace lc
