#pragma once

#include <string_view>

#include "roles/RoleStatusType.h"

namespace lc {

// Display names of the statuses, plus the word shown for a dodged hit.
class StatusNames {
  public:
    static constexpr std::string_view Stuned = "昏迷";
    static constexpr std::string_view CannotUseSkill = "沉默";
    static constexpr std::string_view SkillImmune = "技能免疫";
    static constexpr std::string_view NoHurt = "免伤";
    static constexpr std::string_view Invincibility = "无敌";
    static constexpr std::string_view dodge = "闪避";

    static std::string_view Get(RoleStatusType type);
};

}  // namespace lc
