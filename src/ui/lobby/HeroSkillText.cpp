#include "ui/lobby/HeroSkillText.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/LocalizationManager.h"
#include "core/scene/Util.h"
#include "profile/PlayerData.h"
#include "ui/battle/SkillDescText.h"

namespace lc {

namespace {
void ReplaceAll(std::string& text, const std::string& key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}
std::string Lang(const char* key) {
    return LocalizationManager::Instance().GetText(key);
}
}  // namespace

int HeroSkillText::SkillMaxLv() {
    int maxLv = 0;
    for (const auto& [lv, row] : ConfigManager::HeroSkillLvs) maxLv = std::max(maxLv, row->skillLv);
    return maxLv;
}

std::string HeroSkillText::Build(int skillId, int skillIndex, int heroLv) {
    const Configs::Skill* skill = ConfigManager::Skills.Find(skillId);
    if (!skill) return {};
    const int level = PlayerData::GetSkillLv(heroLv, skillIndex);
    const int maxLv = SkillMaxLv();
    std::string text = skillDetails_template;
    ReplaceAll(text, "Skill_Name", ConfigNames::Skill(*skill));
    ReplaceAll(text, "Skill_Lv", level == 0 ? Lang("hero_skill_locked") : "LV" + std::to_string(level));
    if (level < maxLv) {
        const int need = PlayerData::GetSkillLvNeedHeroLv(heroLv, skillIndex, level + 1);
        ReplaceAll(text, "Skill_NextLv", Util::FillPlaceholders(Lang("hero_skill_next"), {level + 1, need}));
    } else {
        ReplaceAll(text, "Skill_NextLv", Lang("hero_skill_max"));
        ReplaceAll(text, "#628fda", "yellow");
    }
    ReplaceAll(text, "SkillDetails", SkillDescText::Describe(skillId, level));
    return text;
}

}  // namespace lc
