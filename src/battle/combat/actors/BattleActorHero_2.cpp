#include "battle/combat/actors/BattleActorHero_2.h"

#include "battle/combat/actors/BattleActorMonster.h"
#include "battle/combat/actors/FightText.h"
#include "battle/combat/actors/SkillFields.h"
#include "engine/platform/Log.h"

namespace lc {

bool BattleActorHero_2::LoadHeroSkills() {
    if (!BattleActorHero::LoadHeroSkills()) return false;
    battleHeroSkillData_1011 = Book()->GetSkillsBysKillId(1011);
    battleHeroSkillData_1012 = Book()->GetSkillsBysKillId(1012);
    battleHeroSkillData_1013 = Book()->GetSkillsBysKillId(1013);
    if (!battleHeroSkillData_1011 || !battleHeroSkillData_1012 || !battleHeroSkillData_1013) {
        LC_LOG_ERROR(Battle, "hero 2 needs the inborn skills 1011, 1012 and 1013");
    }
    return true;
}

void BattleActorHero_2::BeginNewBattle() {
    if (Usable(battleHeroSkillData_1013)) skillCanUseCount_1013 = 1;
    const SkillPtr s = battleHeroSkillData_1011;
    if (!Usable(s)) return;
    CancelTimer(timerAction_1011);
    timerAction_1011 = After(2.0f, [this, s] {
        ShowPassiveSkillStyle("1011");
        skillEffect_1011 = SkillFields::Value(*s);
        BaseRoleData& layer = SkillFields::Effect(*s, 1) == 1.0f ? heroBattleData->battleGetRoleData
                                                                 : heroBattleData->battleGetRoleDataRatio;
        layer.AddItem(static_cast<int>(SkillFields::Effect(*s, 0)), skillEffect_1011);
        LC_LOG_DEBUG(Battle, FightText::Format("skill [Roar] defence bonus: {0}", skillEffect_1011));
        heroBattleData->UpdateLevelRoleData();
        heroBattleData->UpdateBattleRoleData(true);
        UpdateShowAll();
    });
}

BeHurtInfo BattleActorHero_2::BeHurt(LevelEnemyData& enemyData) {
    if (Usable(battleHeroSkillData_1012) && TargetAlive()) {
        skillDamage_1012 = SkillAmount(*battleHeroSkillData_1012);
        FlyingStrike(battleHeroSkillData_1012, 0.5f, "skill hit [{0}] damage: {1}");
    }
    return BattleActorHero::BeHurt(enemyData);
}

void BattleActorHero_2::OnHitTargetEnd(BattleActorMonster* target, const BeHurtInfo& /*hitResult*/) {
    const SkillPtr& s = battleHeroSkillData_1013;
    if (!s || skillCanUseCount_1013 == 0 || !TargetAlive() || !target) return;
    if (!(target->getHp() < target->getHpMax() * SkillFields::Condition(*s, 2))) return;
    skillCanUseCount_1013 -= 1;
    LC_LOG_DEBUG(Battle, "skill [Culling Blade]");
    skillDamage_1013 = SkillAmount(*s);
    FlyingStrike(s, 0.5f, "skill cast [{0}] damage: {1}");
}

void BattleActorHero_2::StopBattleSkill() {
    BattleActorHero::StopBattleSkill();
    if (timerAction_1011) {
        LC_LOG_DEBUG(Battle, "skill attribute bonus removed");
        CancelTimer(timerAction_1011);
    }
}

}  // namespace lc
