#pragma once

#include "battle/combat/actors/BattleActorHero.h"

namespace lc {

// Hero 1: skill 1002, a timed strike that also puts a status on the target.
class BattleActorHero_1 : public BattleActorHero {
  public:
    SkillPtr battleHeroSkillData_1002;
    double skillDamage_1002 = 0.0;
    float skillStatusTime_1002 = 0.0f;
    engine::Node* skillStyle_1002 = nullptr;
    XTimer::Timer timerAction_1002;

    [[nodiscard]] bool LoadHeroSkills() override;
    void BeginNewBattle() override;
    void StopBattleSkill() override;
};

}  // namespace lc
