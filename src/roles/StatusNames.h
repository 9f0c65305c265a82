#pragma once

#include <string_view>

#include "roles/RoleStatusType.h"

namespace lc {

// Language keys of the statuses' display names, plus the word shown for a dodged hit.
class StatusNames {
  public:
    static constexpr std::string_view Stuned = "status_word_stunned";
    static constexpr std::string_view CannotUseSkill = "status_word_silenced";
    static constexpr std::string_view SkillImmune = "status_word_skill_immune";
    static constexpr std::string_view NoHurt = "status_word_no_hurt";
    static constexpr std::string_view Invincibility = "status_word_invincible";
    static constexpr std::string_view dodge = "status_word_dodge";

    // The status's key ("" for none).
    static std::string_view Get(RoleStatusType type);
    // A key's display name in the player's language.
    static std::string Text(std::string_view key);
};

}  // namespace lc
