#pragma once

#include "roles/RoleStatusType.h"

namespace lc {

struct RoleStatusData {
    RoleStatusType statusType = RoleStatusType::Stuned;
    float cdMax = 0.0f;  // full duration, seconds
    float cd = 0.0f;     // seconds left

    RoleStatusData() = default;
    RoleStatusData(RoleStatusType type, float time) : statusType(type), cdMax(time), cd(time) {}
};

}  // namespace lc
