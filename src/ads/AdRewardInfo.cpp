#include "ads/AdRewardInfo.h"

namespace lc {

nlohmann::ordered_json AdRewardInfo::ToJson() const {
    nlohmann::ordered_json j;
    j["rewardName"] = rewardName;
    j["rewardAmount"] = rewardAmount;
    j["tradeId"] = tradeId;
    j["rewardVerify"] = rewardVerify;
    j["serverSideVerify"] = serverSideVerify;
    j["adnName"] = adnName;
    j["reason"] = reason;
    j["errorCode"] = errorCode;
    j["errorMsg"] = errorMsg;
    j["rewardType"] = rewardType;
    j["rewardPropose"] = rewardPropose;
    return j;
}

AdRewardInfo AdRewardInfo::FromJson(const nlohmann::ordered_json& j) {
    AdRewardInfo r;
    r.rewardName = j.value("rewardName", std::string());
    r.rewardAmount = j.value("rewardAmount", 0);
    r.tradeId = j.value("tradeId", std::string());
    r.rewardVerify = j.value("rewardVerify", false);
    r.serverSideVerify = j.value("serverSideVerify", false);
    r.adnName = j.value("adnName", std::string());
    r.reason = j.value("reason", 0);
    r.errorCode = j.value("errorCode", 0);
    r.errorMsg = j.value("errorMsg", std::string());
    r.rewardType = j.value("rewardType", 0);
    r.rewardPropose = j.value("rewardPropose", 0.0f);
    return r;
}

}  // namespace lc
