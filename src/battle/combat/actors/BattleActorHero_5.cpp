#include "battle/combat/actors/BattleActorHero_5.h"

#include "battle/combat/actors/BattleActorMonster.h"
#include "battle/combat/actors/SkillFields.h"

namespace lc {

bool BattleActorHero_5::LoadHeroSkills() {
    if (!BattleActorHero::LoadHeroSkills()) return false;
    battleHeroSkillData_1042 = Book()->GetSkillsBysKillId(1042);
    return true;
}

void BattleActorHero_5::BeginNewBattle() {
    const SkillPtr s = battleHeroSkillData_1042;
    if (!Usable(s)) return;
    RestartRepeating(timerAction_1042, SkillFields::Interval(*s), [this, s] {
        if (IsDead() || !TargetAlive()) return;
        PlaySkillAudio(s->skill_ID);
        skillDamage_1042 = SkillAmount(*s);
        const auto& status = SkillFields::Status(*s);
        skillStatusTime_1042 = status.size() >= 2 ? status[1] * SkillFields::StatusTimeRate(*s) : 0.0f;
        DelayedStrike(s, WorldPosition(), 0.65f, "skill cast [{0}] damage: {1}", true);
    });
}

void BattleActorHero_5::StopBattleSkill() {
    BattleActorHero::StopBattleSkill();
    CancelTimer(timerAction_1042);
}

}  // namespace lc
