#pragma once

#include "roles/BaseRoleData.h"

namespace lc {

// The attribute vector of monsters and bosses.
class BaseEnemyData : public BaseRoleData {
  public:
    using BaseRoleData::BaseRoleData;
    BaseEnemyData() = default;
};

}  // namespace lc
