#pragma once

#include <optional>
#include <string>

namespace lc {

// Icons of skills and attributes in the settings' skill icon atlas, as sprite references
// ("SA_BattleSkill_Icons/101"). A missing icon falls back to "915"; nothing when that is missing too.
class Skill_IconHelp {
  public:
    static constexpr const char* kFallbackIcon = "915";

    static std::optional<std::string> GetSprite(int iconID);
    static std::optional<std::string> GetSprite(const std::string& iconName);
    // The atlas name of the settings' SA_BattleSkill_Icons ("atlas/SA_BattleSkill_Icons" ->
    // "SA_BattleSkill_Icons").
    static std::string AtlasName();
};

}  // namespace lc
