#include "ui/battle/SkillDescText.h"

#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/scene/Util.h"
#include "ui/battle/BattleText.h"

namespace lc {

namespace {
void ReplaceAll(std::string& text, const std::string& key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}
}  // namespace

std::string SkillDescText::Build(int skillId, int level) {
    const std::string text = Describe(skillId, level);
    return level <= 0 ? "<color=red>" + Util::LangText("skill_locked") + "</color>" + text : text;
}

std::string SkillDescText::Describe(int skillId, int level) {
    const Configs::Skill* skill = ConfigManager::Skills.Find(skillId);
    if (!skill) return "";
    const Configs::Desc* desc = ConfigManager::Descs.Find(skill->desc);
    std::string format = desc ? ConfigManager::LanguageMag.Get(desc->Id) : "";
    const Configs::SkillLv* lv = level > 0 ? ConfigManager::SkillLvs.Find(level) : nullptr;
    UIArgs args;
    if (format.find("{0}") != std::string::npos) {
        double value = 0;
        if (skill->effect && skill->effect->size() >= 3) {
            const auto& e = *skill->effect;
            value = e[1] == 0.0f ? e[2] * 100.0 : e[2];
            if (level > 0) value = BattleText::Round2(value * (lv ? lv->skillEffectRate : 0.0f));
        }
        args.emplace_back(BattleText::General(value));
    }
    if (format.find("{1}") != std::string::npos) {
        if (args.empty()) args.emplace_back("");
        double seconds = skill->status && skill->status->size() > 1 ? (*skill->status)[1] : 0.0;
        if (level > 0) seconds = BattleText::Round2(seconds * (lv ? lv->statusTimeRate : 0.0f));
        args.emplace_back(BattleText::General(seconds));
    }
    return Util::FillPlaceholders(format, args);
}

std::string SkillDescText::Detail(int skillId, int level) {
    const Configs::Skill* skill = ConfigManager::Skills.Find(skillId);
    std::string text =
        "<color=#F76A9C><size=32>$SkillName</size></color><color=#03d5e6><size=28>Lv:$SkillLv</size></"
        "color>\r\n"
        "<size=26>$skillDesc</size>";
    ReplaceAll(text, "$SkillName", skill ? ConfigNames::Skill(*skill) : "");
    ReplaceAll(text, "$SkillLv", std::to_string(level));
    ReplaceAll(text, "$skillDesc", Build(skillId, level));
    return text;
}

}  // namespace lc
