#pragma once

#include "roles/BaseRoleData.h"
#include "roles/BuffDatas.h"
#include "roles/DebuffDatas.h"

namespace lc {

// Per-id sums of the active buffs or debuffs: flat amounts (valueOrRate exactly 1) and rates.
class BuffSum {
  public:
    static void Sum(const BuffDatas& list, BaseRoleData& flat, BaseRoleData& rate);
    static void Sum(const DebuffDatas& list, BaseRoleData& flat, BaseRoleData& rate);
};

}  // namespace lc
