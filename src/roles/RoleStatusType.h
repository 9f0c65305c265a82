#pragma once

namespace lc {

enum class RoleStatusType : int {
    Stuned = 1001,
    CannotUseSkill = 1002,
    SkillImmune = 1003,
    NoHurt = 1004,
    Invincibility = 1005,
};

}  // namespace lc
