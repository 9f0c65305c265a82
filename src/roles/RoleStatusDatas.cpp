#include "roles/RoleStatusDatas.h"

#include <algorithm>

namespace lc {

std::shared_ptr<RoleStatusData> RoleStatusDatas::AddStatus(RoleStatusType type, float time) {
    auto status = std::make_shared<RoleStatusData>(type, time);
    roleStatusDatas.push_back(status);
    if (onAddStatus) onAddStatus(status);
    return status;
}

bool RoleStatusDatas::HasStatus(RoleStatusType type) const {
    return std::any_of(roleStatusDatas.begin(), roleStatusDatas.end(),
                       [type](const auto& s) { return s->statusType == type; });
}

void RoleStatusDatas::UpdateTime(float deltaTime) {
    std::vector<std::shared_ptr<RoleStatusData>> ended;
    std::vector<std::shared_ptr<RoleStatusData>> kept;
    for (auto& status : roleStatusDatas) {
        status->cd -= deltaTime;
        (status->cd <= 0.0f ? ended : kept).push_back(status);
    }
    roleStatusDatas = std::move(kept);
    // Reported after the list is settled, so a callback may add a new status safely.
    if (!onEndStatus) return;
    for (auto& status : ended) onEndStatus(status);
}

}  // namespace lc
