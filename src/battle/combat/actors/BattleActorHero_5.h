#pragma once

#include "battle/combat/actors/BattleActorHero.h"

namespace lc {

// Hero 5: 1042 a thrown hammer every period that also puts a status on the target.
class BattleActorHero_5 : public BattleActorHero {
  public:
    SkillPtr battleHeroSkillData_1042;
    double skillDamage_1042 = 0.0;
    float skillStatusTime_1042 = 0.0f;
    XTimer::Timer timerAction_1042;

    [[nodiscard]] bool LoadHeroSkills() override;
    void BeginNewBattle() override;
    void StopBattleSkill() override;
};

}  // namespace lc
