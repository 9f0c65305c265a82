#pragma once

#include <climits>
#include <memory>

#include "config/ConfigsSkill.h"

namespace lc {

// One skill of one side at one level.
class BattleSkillData {
  public:
    int skill_ID = 0;
    int skill_Lv = 0;  // 0: owned but not usable
    std::shared_ptr<const Configs::Skill> configSkill;
    std::shared_ptr<const Configs::SkillLv> configSkillLv;  // none without a level record
    int changeParamType = -1;                               // effect attribute id
    bool isEffectRate = false;
    float skillEffectLastValue = 0.0f;
    int canUseCount = INT_MAX;  // uses left in the current fight

    // Recomputes the derived fields from the two records.
    void UpdateData();
};

}  // namespace lc
