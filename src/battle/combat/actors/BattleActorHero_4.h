#pragma once

#include "battle/combat/actors/BattleActorHero.h"

namespace lc {

// Hero 4: 1031 a stacking debuff on every landed hit, 1033 an attack-speed gain growing each
// period, 1034 a timed strike with a status.
class BattleActorHero_4 : public BattleActorHero {
  public:
    SkillPtr battleHeroSkillData_1031;
    SkillPtr battleHeroSkillData_1032;
    SkillPtr battleHeroSkillData_1033;
    SkillPtr battleHeroSkillData_1034;
    double skillDamage_1034 = 0.0;
    float skillStatusTime_1034 = 0.0f;
    engine::Node* skillStyle_1034 = nullptr;
    XTimer::Timer timerAction_1033;
    XTimer::Timer timerAction_1034;

    [[nodiscard]] bool LoadHeroSkills() override;
    void BeginNewBattle() override;
    void StopBattleSkill() override;
    void OnHitTargetEnd(BattleActorMonster* target, const BeHurtInfo& hitResult) override;
};

}  // namespace lc
