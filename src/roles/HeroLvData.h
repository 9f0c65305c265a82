#pragma once

#include <memory>

#include "config/ConfigsRole.h"
#include "roles/BaseRoleData.h"

namespace lc {

// A hero's numbers at a level, before equipment.
class HeroLvData {
  public:
    int heroId = 0;  // 0 until computed
    int heroLv = 0;
    std::shared_ptr<const Configs::Hero> heroConfigData;
    BaseRoleData baseHeroData;
    BaseRoleData growthRoleData;  // gain per level
    BaseRoleData lastHeroLvData;

    // False (and the level vector left empty) when the Hero table lacks the id.
    bool UpdateLastData(int heroId, int heroLv);
};

}  // namespace lc
