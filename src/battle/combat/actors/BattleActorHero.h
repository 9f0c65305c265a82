#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/combat/BattleSkillDatas.h"
#include "battle/combat/actors/BattleActor.h"
#include "roles/DebuffData.h"
#include "roles/HeroBattleData.h"

namespace lc {

class BattleActorMonster;
class LevelEnemyData;

// The hero on the battle screen during a run: its skill book, attacks, hits received, heals,
// revives and the skill triggers of every condition.
class BattleActorHero : public BattleActor {
  public:
    using SkillPtr = BattleSkillDatas::SkillPtr;
    static const std::map<int, std::string> heroAttackAudioName;
    static constexpr int kRepeatForever = 65535;

    std::shared_ptr<HeroBattleData> heroBattleData;
    BattleActorMonster* currentTarget = nullptr;
    std::vector<int> heroSkillIds;  // inborn skills: the generic handlers skip them

    void SetData(std::shared_ptr<HeroBattleData> data);
    virtual void UseBeginSkills();
    virtual void OnEnterNewLayer_UseAttributePromotionLevelSkill();
    // False when an inborn skill is missing from the Skill table (set-up stops there).
    [[nodiscard]] virtual bool LoadHeroSkills();
    virtual void OnHitTargetEnd(BattleActorMonster* /*target*/, const BeHurtInfo& /*hitResult*/) {}
    virtual void StopBattleSkill();
    virtual BeHurtInfo BeHurt(LevelEnemyData& enemyData);
    virtual void BeHurtSkillDamage(LevelEnemyData* enemyData, double skillDamage, bool isCanCrit,
                                   int skill_ID);
    virtual void SetTarget(BattleActorMonster* actorMonster);
    virtual void UseAttackTypeSkill(const SkillPtr& battleSkillData);
    virtual void BeginNewBattle() {}

    using BattleActor::UpdateShowHp;
    void UpdateShowAll() override;
    void UpdateShowAll(const BaseRoleData& roleData) override;
    void UpdateShowHp() override;
    void AddHp(double hpChangeValue, bool isShowText) override;
    void UpdateLogic(float deltaTime) override;
    bool IsCanUseSkill() override;
    void ReviveRole() override;
    void CreateActorPortrait() override;
    void PlayAttackAudio() override;

    void OnAttackTargetBeHurt(const BeHurtInfo& info, bool isSkill);
    void On_actionBeHurtInfo(const BeHurtInfo& info);
    void AddDebuff(const std::shared_ptr<DebuffData>& debuffData) override;
    void RemoveDebuff(const DebuffData* debuffData) override;
    BattleActor* Opponent() const override;
    void ClearDebuffAll();

    // Skill triggers.
    void UseSkill(const SkillPtr& item);
    void UseSkillsByConditionId(int conditionId, std::string_view strLogTitle);
    void UseBattleSkills_101();
    void UseSkills_102Or103(double hp, double hpMax, int conditionTarget, int conditionId);
    void UseSkills_104(int conditionTarget);
    void UseSkills_105Or106(int conditionTarget, int conditionId) override;

    bool IsInborn(int skillId) const;
    bool IsDead() const override { return !heroBattleData || heroBattleData->isDie; }
    static BattleSkillDatas* Book() { return BattleSkillDatas::InstHeroSkill.get(); }

  protected:
    const BaseRoleData* Numbers() const override;
    const RoleStatusDatas* Statuses() const override;
    RoleStatusDatas* MutableStatuses() override;
    BaseRoleData* FightGains(bool rate) override;
    BuffDatas* Buffs() override;
    bool SkipsSkill(int skillId) const override { return IsInborn(skillId); }
    void OnDisable() override;
    void OnDestroy() override;

    // The strike every hand-made skill makes: skill damage of `amount` on the current target.
    void Strike(int skillId, double amount, std::string_view logFormat);
    bool TargetAlive() const;
    int HeroLv() const;

    // Helpers of the hand-made hero skills.
    static bool Usable(const SkillPtr& s) { return s && s->skill_Lv > 0; }
    static double SkillAmount(const BattleSkillData& s);
    void RestartRepeating(XTimer::Timer& timer, float interval, std::function<void()> tick);
    // Shows the skill's effect at `at`; after `delay` strikes with it (and its status) and hides it.
    engine::Node* DelayedStrike(const SkillPtr& s, engine::Vec2 at, float delay, std::string_view logFormat,
                                bool withStatus);
    // Flies the skill's effect from the hero to the target in `seconds`, striking on arrival.
    void FlyingStrike(const SkillPtr& s, float seconds, std::string_view logFormat);

  private:
    void RunBeginSkill(std::vector<SkillPtr> skills, size_t index);
    void OnAttackArrive();
    void OwnRepeatingTick(const SkillPtr& skill);
};

}  // namespace lc
