#pragma once

#include <memory>
#include <set>
#include <vector>

#include "battle/combat/BattleSkillData.h"
#include "config/ConfigsSkill.h"
#include "engine/platform/RandomService.h"
#include "roles/DebuffData.h"

namespace lc {

// Reads of the Skill record fields the fight code needs; missing elements read as 0.
class SkillFields {
  public:
    static float At(const Configs::ConfigArray<float>& list, size_t i) {
        return list && i < list->size() ? (*list)[i] : 0.0f;
    }
    static float Condition(const BattleSkillData& s, size_t i) {
        return s.configSkill ? At(s.configSkill->condition, i) : 0.0f;
    }
    static int ConditionId(const BattleSkillData& s) { return static_cast<int>(Condition(s, 0)); }
    static bool ConditionTargetIs(const BattleSkillData& s, int target) {
        return Condition(s, 1) == static_cast<float>(target);
    }
    static float Effect(const BattleSkillData& s, size_t i) {
        return s.configSkill ? At(s.configSkill->effect, i) : 0.0f;
    }
    // The amount at the skill's level (effect[2] x skillEffectRate).
    static double Value(const BattleSkillData& s) { return s.skillEffectLastValue; }
    static const std::vector<float>& Status(const BattleSkillData& s) {
        static const std::vector<float> kNone;
        return s.configSkill && s.configSkill->status ? *s.configSkill->status : kNone;
    }
    static bool HasStatus(const BattleSkillData& s) { return Status(s).size() >= 2; }
    static float StatusTimeRate(const BattleSkillData& s) {
        return s.configSkillLv ? s.configSkillLv->statusTimeRate : 1.0f;
    }
    static bool TargetsOwner(const BattleSkillData& s) {
        return !s.configSkill || s.configSkill->target == 0;
    }
    static int Once(const BattleSkillData& s) { return s.configSkill ? s.configSkill->once : 0; }
    static float Interval(const BattleSkillData& s) { return s.configSkill ? s.configSkill->interval : 0.0f; }
    static float Time(const BattleSkillData& s) { return s.configSkill ? s.configSkill->time : 0.0f; }
    static int UsesPerFight(const BattleSkillData& s) { return Once(s) == 1 ? 1 : 2147483647; }
    // The debuff an opponent-targeted skill puts on its attribute.
    static std::shared_ptr<DebuffData> Debuff(const BattleSkillData& s) {
        return std::make_shared<DebuffData>(
            DebuffData{s.skill_ID, static_cast<int>(Effect(s, 0)), Effect(s, 1), Value(s)});
    }
    // A fresh draw below the skill's chance.
    static bool Roll(const BattleSkillData& s) {
        const float prob = s.configSkill ? s.configSkill->prob : 0.0f;
        return engine::RandomService::Instance().Value01() < prob;
    }
};

// Marks a skill as being applied for the lifetime of the guard.
class SkillApplyGuard {
  public:
    SkillApplyGuard(std::set<int>& applying, int skillId) : applying_(applying), id_(skillId) {
        inserted_ = applying_.insert(id_).second;
    }
    ~SkillApplyGuard() {
        if (inserted_) applying_.erase(id_);
    }
    SkillApplyGuard(const SkillApplyGuard&) = delete;
    SkillApplyGuard& operator=(const SkillApplyGuard&) = delete;

  private:
    std::set<int>& applying_;
    int id_;
    bool inserted_;
};

}  // namespace lc
