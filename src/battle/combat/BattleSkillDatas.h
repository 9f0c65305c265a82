#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/combat/BattleSkillData.h"
#include "config/ConfigsSkill.h"
#include "profile/OrderedDict.h"

namespace lc {

// A skill book: the skills of one side grouped by trigger condition, in the order they were added.
class BattleSkillDatas {
  public:
    using SkillPtr = std::shared_ptr<BattleSkillData>;
    using SkillGroup = OrderedDict<int, SkillPtr>;  // skill id -> skill, insertion order
    using SkillList = std::vector<SkillPtr>;

    std::map<int, SkillGroup> dicLevelSkills;  // condition id -> group
    SkillGroup dicSkillIdAndSkillDatas;        // the same objects by skill id

    // The hero's current book.
    static inline std::shared_ptr<BattleSkillDatas> InstHeroSkill;
    static std::shared_ptr<BattleSkillDatas> CreateNewData();

    // Adds the skill (an owned one keeps its level), raises it by one when `isAddLv`, up to the
    // run's skillMaxLv. None when the Skill table lacks the id.
    std::shared_ptr<const Configs::Skill> AddLevelsSkill(int skillID, int skillLv, bool isAddLv);
    // A new list of the group in insertion order; none for an absent or empty group.
    std::optional<SkillList> GetSkillsByConditionId(int conditionId) const;
    SkillPtr GetSkillsBysKillId(int skillId) const;
    std::optional<SkillList> GetReviveEffectSkills() const { return GetSkillsByConditionId(4); }
    // Every skill in the order it was added.
    SkillList AllSkills() const;
    void ClearAllData();

    // The highest skill level of the run (the SkillLv table's largest key without a run).
    static int SkillMaxLv();
};

}  // namespace lc
