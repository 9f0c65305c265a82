#pragma once

namespace lc {

// Trigger conditions of skills (element 0 of a Skill record's condition).
enum class SkillConditionIdType : int {
    T_1 = 1,      // once at the start (hero set up for a run, boss fight start)
    T_2 = 2,      // the hero enters a new layer
    T_3 = 3,      // the hero killed its opponent
    T_4 = 4,      // the fighter has just revived
    T_5 = 5,      // never raised
    T_100 = 100,  // never raised
    T_101 = 101,  // fight start: repeating and delayed skills
    T_102 = 102,  // HP ratio below a threshold
    T_103 = 103,  // HP ratio above a threshold
    T_104 = 104,  // a normal hit was exchanged
    T_105 = 105,  // a normal hit was dodged
    T_106 = 106,  // a normal hit was critical
};

}  // namespace lc
