#pragma once

#include <string>

namespace lc {

// The text of one skill row of the hero panel: name, the skill level the hero's level gives
// (or locked), the hero level the next skill level needs (or fully levelled, in yellow), and
// the description filled at that level.
class HeroSkillText {
  public:
    // Sizes at or above the house minimum of 20.
    static constexpr const char* skillDetails_template =
        "<color=#F76A9C><size=30>Skill_Name</size></color> <color=#03d5e6><size=26>Skill_Lv</size></color> "
        "<color=#628fda><size=24>(Skill_NextLv)</size></color>\r\n<size=24>SkillDetails</size>\r\n";

    // The highest skillLv of the hero-skill-level table.
    static int SkillMaxLv();
    // Row of the skill at 1-based position skillIndex of a hero at heroLv; empty when the skill
    // is not in the skill table.
    static std::string Build(int skillId, int skillIndex, int heroLv);
};

}  // namespace lc
