#include "roles/StatusNames.h"

#include "core/LocalizationManager.h"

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

std::string StatusNames::Text(std::string_view key) {
    return key.empty() ? std::string() : LocalizationManager::Instance().GetText(std::string(key));
}

}  // namespace lc
