#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "ads/AdRewardInfo.h"

namespace lc {

// The argument of every advert callback.
struct AdCallbackData {
    int Ret = 0;  // 0 = success
    std::string Message;
    nlohmann::ordered_json Data;  // the reward information of a reward callback, else null

    AdCallbackData() = default;
    AdCallbackData(int ret, std::string message, nlohmann::ordered_json data = nullptr)
        : Ret(ret), Message(std::move(message)), Data(std::move(data)) {}

    // The reward information carried by a reward callback.
    std::optional<AdRewardInfo> RewardInfo() const;
    // "Ret=0, Message=, Data=null"
    std::string ToString() const;
};

}  // namespace lc
