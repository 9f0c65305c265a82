#include "battle/combat/actors/BattleActorHero_1.h"

#include "battle/combat/actors/BattleActorMonster.h"
#include "battle/combat/actors/SkillFields.h"

namespace lc {

bool BattleActorHero_1::LoadHeroSkills() {
    if (!BattleActorHero::LoadHeroSkills()) return false;
    battleHeroSkillData_1002 = Book()->GetSkillsBysKillId(1002);
    return true;
}

void BattleActorHero_1::BeginNewBattle() {
    const SkillPtr& s = battleHeroSkillData_1002;
    if (!Usable(s)) return;
    RestartRepeating(timerAction_1002, SkillFields::Interval(*s), [this, s] {
        if (!IsCanUseSkill() || IsDead() || !TargetAlive()) return;
        PlayAttackAudio();
        skillDamage_1002 = SkillAmount(*s);
        const auto& status = SkillFields::Status(*s);
        skillStatusTime_1002 = status.size() >= 2 ? status[1] * SkillFields::StatusTimeRate(*s) : 0.0f;
        skillStyle_1002 =
            DelayedStrike(s, currentTarget->WorldPosition(), 0.2f, "skill cast [{0}] damage: {1}", true);
    });
}

void BattleActorHero_1::StopBattleSkill() {
    BattleActorHero::StopBattleSkill();
    CancelTimer(timerAction_1002);
}

}  // namespace lc
