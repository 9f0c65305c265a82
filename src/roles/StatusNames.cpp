#include "roles/StatusNames.h"

namespace lc {

std::string_view StatusNames::Get(RoleStatusType type) {
    switch (type) {
        case RoleStatusType::Stuned:
            return Stuned;
        case RoleStatusType::CannotUseSkill:
            return CannotUseSkill;
        case RoleStatusType::SkillImmune:
            return SkillImmune;
        case RoleStatusType::NoHurt:
            return NoHurt;
        case RoleStatusType::Invincibility:
            return Invincibility;
    }
    return {};
}

}  // namespace lc
