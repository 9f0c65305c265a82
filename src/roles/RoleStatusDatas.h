#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "roles/RoleStatusData.h"

namespace lc {

// Timed statuses of one fighter, in order of addition. Same-type entries run independently.
class RoleStatusDatas {
  public:
    using StatusCallback = std::function<void(const std::shared_ptr<RoleStatusData>&)>;

    std::vector<std::shared_ptr<RoleStatusData>> roleStatusDatas;
    StatusCallback onAddStatus;
    StatusCallback onEndStatus;

    std::shared_ptr<RoleStatusData> AddStatus(RoleStatusType type, float time);
    bool HasStatus(RoleStatusType type) const;
    void UpdateTime(float deltaTime);
};

}  // namespace lc
