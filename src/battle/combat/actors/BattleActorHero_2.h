#pragma once

#include <cstdint>

#include "battle/combat/actors/BattleActorHero.h"

namespace lc {

// Hero 2: 1011 a defence gain 2 s into each fight, 1012 a counter-strike on every hit aimed at
// the hero, 1013 a finishing blow once per fight when the target falls below a share of HPMax.
class BattleActorHero_2 : public BattleActorHero {
  public:
    SkillPtr battleHeroSkillData_1011;
    SkillPtr battleHeroSkillData_1012;
    SkillPtr battleHeroSkillData_1013;
    double skillEffect_1011 = 0.0;
    double skillDamage_1012 = 0.0;
    double skillDamage_1013 = 0.0;
    std::uint8_t skillCanUseCount_1013 = 0;
    XTimer::Timer timerAction_1011;

    [[nodiscard]] bool LoadHeroSkills() override;
    void BeginNewBattle() override;
    void StopBattleSkill() override;
    BeHurtInfo BeHurt(LevelEnemyData& enemyData) override;
    void OnHitTargetEnd(BattleActorMonster* target, const BeHurtInfo& hitResult) override;
};

}  // namespace lc
