#include "battle/combat/actors/BattleActorHero_3.h"

#include <cmath>

#include "battle/combat/actors/BattleActorMonster.h"
#include "engine/platform/RandomService.h"

namespace lc {

bool BattleActorHero_3::LoadHeroSkills() {
    if (!BattleActorHero::LoadHeroSkills()) return false;
    battleHeroSkillData_1022 = Book()->GetSkillsBysKillId(1022);
    battleHeroSkillData_1023 = Book()->GetSkillsBysKillId(1023);
    return true;
}

void BattleActorHero_3::BeginNewBattle() {
    const SkillPtr s = battleHeroSkillData_1022;
    if (!Usable(s)) return;
    RestartRepeating(timerAction_1022, kPeriod_1022, [this, s] {
        if (IsDead() || !TargetAlive()) return;
        PlaySkillAudio(s->skill_ID);
        skillDamage_1022 = SkillAmount(*s);
        FlyingStrike(s, 0.5f, "skill hit [{0}] damage: {1}");
    });
}

void BattleActorHero_3::OnHitTargetEnd(BattleActorMonster* target, const BeHurtInfo& /*hitResult*/) {
    const SkillPtr s = battleHeroSkillData_1023;
    if (!Usable(s) || !(engine::RandomService::Instance().Value01() < kChance_1023)) return;
    if (IsDead() || !TargetAlive() || !target) return;
    engine::Node* obj = GetSkillEffect(std::to_string(s->skill_ID));
    PlaceEffect(obj, target->WorldPosition());
    skillEffect_1023 = obj;
    engine::NodeRef ref = obj ? obj->Ref() : engine::NodeRef();
    After(0.2f, [this, s, ref] {
        HideEffect(ref);
        if (!currentTarget || !heroBattleData) return;
        // Two decimals, halves to the even neighbour.
        skillDamage_1023 = std::nearbyint(SkillAmount(*s) * currentTarget->getHpMax() * 100.0) / 100.0;
        currentTarget->BeHurtSkillDamage(*heroBattleData, skillDamage_1023, s->skill_ID, false);
    });
}

void BattleActorHero_3::StopBattleSkill() {
    BattleActorHero::StopBattleSkill();
    CancelTimer(timerAction_1022);
}

}  // namespace lc
