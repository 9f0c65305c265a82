#pragma once

#include "battle/combat/actors/BattleActorHero.h"

namespace lc {

// Hero 3: 1022 a thrown strike every 2 s, 1023 a 20 % chance per landed hit of a blow worth a
// share of the target's HPMax.
class BattleActorHero_3 : public BattleActorHero {
  public:
    static constexpr float kPeriod_1022 = 2.0f;
    static constexpr float kChance_1023 = 0.2f;

    SkillPtr battleHeroSkillData_1022;
    SkillPtr battleHeroSkillData_1023;
    double skillDamage_1022 = 0.0;
    engine::Node* skillEffect_1023 = nullptr;
    double skillDamage_1023 = 0.0;
    XTimer::Timer timerAction_1022;

    [[nodiscard]] bool LoadHeroSkills() override;
    void BeginNewBattle() override;
    void StopBattleSkill() override;
    void OnHitTargetEnd(BattleActorMonster* target, const BeHurtInfo& hitResult) override;
};

}  // namespace lc
