#include "ui/widgets/Skill_IconHelp.h"

#include "core/GameSettings.h"
#include "engine/res/AtlasRegistry.h"
#include "engine/ui/SpriteCatalog.h"

namespace lc {

namespace {
bool Exists(const std::string& ref) {
    if (const auto* catalog = engine::SpriteCatalog::Current()) return catalog->Find(ref).has_value();
    return engine::AtlasRegistry::Instance().HasSprite(ref);
}
}  // namespace

std::string Skill_IconHelp::AtlasName() {
    const std::string& setting = GameSettings::Instance().SA_BattleSkill_Icons;
    auto slash = setting.rfind('/');
    return slash == std::string::npos ? setting : setting.substr(slash + 1);
}

std::optional<std::string> Skill_IconHelp::GetSprite(int iconID) {
    return GetSprite(std::to_string(iconID));
}

std::optional<std::string> Skill_IconHelp::GetSprite(const std::string& iconName) {
    const std::string atlas = AtlasName();
    if (atlas.empty()) return std::nullopt;
    for (const std::string& name : {iconName, std::string(kFallbackIcon)}) {
        std::string ref = atlas + "/" + name;
        if (!name.empty() && Exists(ref)) return ref;
    }
    return std::nullopt;
}

}  // namespace lc
