#include "ui/battle/SkillCardText.h"

#include "config/ConfigManager.h"
#include "core/scene/Util.h"
#include "ui/battle/BattleText.h"

namespace lc {

namespace {
const Configs::SkillLv* Level(int lv) {
    return ConfigManager::SkillLvs.Find(lv);
}
std::string Scaled(float value, const Configs::SkillLv* lv, bool effect) {
    if (!lv) return "";
    return BattleText::General(value * (effect ? lv->skillEffectRate : lv->statusTimeRate));
}
}  // namespace

float SkillCardText::BaseValue(const Configs::Skill& skill) {
    if (!skill.effect || skill.effect->size() < 3) return 0.0f;
    const auto& e = *skill.effect;
    return e[1] == 1.0f ? e[2] : e[2] * 100.0f;
}

std::string SkillCardText::Build(const Configs::Skill& skill, int heldLevel) {
    const Configs::Desc* desc = ConfigManager::Descs.Find(skill.desc);
    std::string format = desc ? ConfigManager::LanguageMag.Get(desc->Id) : "";
    float base = BaseValue(skill);
    bool hasStatus = skill.status && skill.status->size() > 1;
    float statusSeconds = hasStatus ? (*skill.status)[1] : 0.0f;
    UIArgs args;
    if (heldLevel >= 0) {
        const Configs::SkillLv* now = Level(heldLevel);
        const Configs::SkillLv* next = Level(heldLevel + 1);
        args.emplace_back(Scaled(base, now, true) + "=>" + Scaled(base, next, true));
        if (hasStatus) args.emplace_back(Scaled(statusSeconds, next, false));
    } else {
        args.emplace_back(BattleText::General(base));
        if (hasStatus) args.emplace_back(BattleText::General(statusSeconds));
    }
    return Util::StringFormat(format, args);
}

}  // namespace lc
