#pragma once

#include <cstdint>
#include <functional>

#include "profile/SaveMember.h"

namespace lc {

// A balance of coins, experience or diamonds. Costs and adds use the absolute amount, and the
// balance stays inside [0, INT64_MAX]: an add that would pass the top stops there.
struct PlayerData_Currency {
    std::int64_t value = 0;

    PlayerData_Currency() = default;
    explicit PlayerData_Currency(std::int64_t v) : value(v) {}

    // True when |costValue| does not exceed the balance, compared in single precision.
    bool IsCanCost(std::int64_t costValue) const;
    // Spends |costValue|: false (callback false, log "货币不足") when it is not affordable;
    // otherwise the balance drops (never below 0), the callback gets true and the asset bar
    // is told to redraw.
    bool Cost(std::int64_t costValue, const std::function<void(bool)>& actionCostResult = {});
    // Adds |coin| (saturating); tells the asset bar when `isNotify`.
    void Add(std::int64_t coin, bool isNotify);

    static constexpr auto SaveMembers() {
        return std::make_tuple(Member("value", &PlayerData_Currency::value));
    }
    bool operator==(const PlayerData_Currency&) const = default;
};

}  // namespace lc
