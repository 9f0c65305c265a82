#pragma once

#include <string>

#include "config/ConfigsSkill.h"

namespace lc {

// The text of a skill card in the skill choice: the skill's description with its value now
// and at the next level for a skill the hero holds, or its base value for a new one.
class SkillCardText {
  public:
    // heldLevel < 0: the hero does not hold the skill.
    static std::string Build(const Configs::Skill& skill, int heldLevel);
    // effect[2], times 100 unless effect[1] says a flat amount (1).
    static float BaseValue(const Configs::Skill& skill);
};

}  // namespace lc
