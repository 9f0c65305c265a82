#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace lc {

// What the mediation service tells about a granted reward (the data of a reward callback).
struct AdRewardInfo {
    std::string rewardName;
    int rewardAmount = 0;
    std::string tradeId;
    bool rewardVerify = false;      // the network says the video was watched to the end
    bool serverSideVerify = false;  // a server check confirmed it (never, for the local network)
    std::string adnName;            // network that served the advert
    int reason = 0;
    int errorCode = 0;
    std::string errorMsg;
    int rewardType = 0;
    float rewardPropose = 0.0f;  // proposed amount

    nlohmann::ordered_json ToJson() const;
    static AdRewardInfo FromJson(const nlohmann::ordered_json& j);
};

}  // namespace lc
