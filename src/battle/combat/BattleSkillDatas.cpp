#include "battle/combat/BattleSkillDatas.h"

#include <algorithm>

#include "battle/map/BattleDataManager.h"
#include "config/ConfigManager.h"

namespace lc {

std::shared_ptr<BattleSkillDatas> BattleSkillDatas::CreateNewData() {
    InstHeroSkill = std::make_shared<BattleSkillDatas>();
    return InstHeroSkill;
}

int BattleSkillDatas::SkillMaxLv() {
    if (BattleDataManager::Instance) return BattleDataManager::Instance->skillMaxLv;
    int maxLv = 0;
    for (const auto& e : ConfigManager::SkillLvs) maxLv = std::max(maxLv, e.record->skillLv);
    return maxLv;
}

std::shared_ptr<const Configs::Skill> BattleSkillDatas::AddLevelsSkill(int skillID, int skillLv,
                                                                       bool isAddLv) {
    auto record = ConfigManager::Skills.Share(skillID);
    if (!record) return nullptr;
    const int condition =
        record->condition && !record->condition->empty() ? static_cast<int>((*record->condition)[0]) : 0;
    SkillGroup& group = dicLevelSkills[condition];
    SkillPtr skill;
    if (SkillPtr* existing = group.Find(skillID)) {
        skill = *existing;  // keeps its level; the given one is ignored
    } else {
        skill = std::make_shared<BattleSkillData>();
        skill->skill_ID = skillID;
        skill->skill_Lv = skillLv;
        group.Set(skillID, skill);
        dicSkillIdAndSkillDatas.Set(skillID, skill);
    }
    if (isAddLv) {
        // Lower bound first, then the cap, so a cap below 1 wins.
        const int raised = skill->skill_Lv + 1;
        const int maxLv = SkillMaxLv();
        skill->skill_Lv = raised < 1 ? 1 : (raised > maxLv ? maxLv : raised);
    }
    skill->configSkillLv = ConfigManager::SkillLvs.Share(skill->skill_Lv);
    skill->configSkill = record;
    skill->UpdateData();
    return record;
}

std::optional<BattleSkillDatas::SkillList> BattleSkillDatas::GetSkillsByConditionId(int conditionId) const {
    auto it = dicLevelSkills.find(conditionId);
    if (it == dicLevelSkills.end() || it->second.empty()) return std::nullopt;
    SkillList list;
    for (const auto& [id, skill] : it->second) list.push_back(skill);
    return list;
}

BattleSkillDatas::SkillPtr BattleSkillDatas::GetSkillsBysKillId(int skillId) const {
    const SkillPtr* skill = dicSkillIdAndSkillDatas.Find(skillId);
    return skill ? *skill : nullptr;
}

BattleSkillDatas::SkillList BattleSkillDatas::AllSkills() const {
    SkillList list;
    for (const auto& [id, skill] : dicSkillIdAndSkillDatas) list.push_back(skill);
    return list;
}

void BattleSkillDatas::ClearAllData() {
    dicLevelSkills.clear();
    dicSkillIdAndSkillDatas.clear();
}

}  // namespace lc
