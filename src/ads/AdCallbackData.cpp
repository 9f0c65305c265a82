#include "ads/AdCallbackData.h"

namespace lc {

std::optional<AdRewardInfo> AdCallbackData::RewardInfo() const {
    if (!Data.is_object()) return std::nullopt;
    return AdRewardInfo::FromJson(Data);
}

std::string AdCallbackData::ToString() const {
    return "Ret=" + std::to_string(Ret) + ", Message=" + Message + ", Data=" + Data.dump();
}

}  // namespace lc
