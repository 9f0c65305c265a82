#pragma once

#include <string>

namespace lc {

// The description of a skill at its level in the run, as the skill panels and the results show
// it; a skill not yet usable (level 0) is marked as locked.
class SkillDescText {
  public:
    static std::string Build(int skillId, int level);
    // The description alone: {0} the effect amount, {1} the status seconds, both at the level.
    static std::string Describe(int skillId, int level);
    // The detail text of the results screen's skill cards.
    static std::string Detail(int skillId, int level);
};

}  // namespace lc
