#include "battle/combat/actors/BattleActorHero_4.h"

#include "battle/combat/actors/BattleActorMonster.h"
#include "battle/combat/actors/FightText.h"
#include "battle/combat/actors/SkillFields.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace lc {

bool BattleActorHero_4::LoadHeroSkills() {
    if (!BattleActorHero::LoadHeroSkills()) return false;
    battleHeroSkillData_1031 = Book()->GetSkillsBysKillId(1031);
    battleHeroSkillData_1032 = Book()->GetSkillsBysKillId(1032);
    battleHeroSkillData_1033 = Book()->GetSkillsBysKillId(1033);
    battleHeroSkillData_1034 = Book()->GetSkillsBysKillId(1034);
    if (!battleHeroSkillData_1031) LC_LOG_ERROR(Battle, "hero 4 needs the inborn skill 1031");
    return true;
}

void BattleActorHero_4::BeginNewBattle() {
    const SkillPtr strike = battleHeroSkillData_1034;
    if (Usable(strike)) {
        RestartRepeating(timerAction_1034, SkillFields::Interval(*strike), [this, strike] {
            if (!IsCanUseSkill() || IsDead() || !TargetAlive()) return;
            skillDamage_1034 = SkillAmount(*strike);
            const auto& status = SkillFields::Status(*strike);
            skillStatusTime_1034 =
                status.size() >= 2 ? status[1] * SkillFields::StatusTimeRate(*strike) : 0.0f;
            skillStyle_1034 = DelayedStrike(strike, WorldPosition(), 0.55f, "skill [{0}] damage: {1}", true);
        });
    }
    const SkillPtr haste = battleHeroSkillData_1033;
    if (Usable(haste)) {
        RestartRepeating(timerAction_1033, SkillFields::Interval(*haste), [this, haste] {
            if (!IsCanUseSkill()) return;
            const double v = SkillFields::Value(*haste);
            BaseRoleData& layer = SkillFields::Effect(*haste, 1) == 1.0f
                                      ? heroBattleData->battleGetRoleData
                                      : heroBattleData->battleGetRoleDataRatio;
            layer.AddItem(static_cast<int>(SkillFields::Effect(*haste, 0)), v);
            LC_LOG_DEBUG(Battle, FightText::Format("skill [Haste] attack speed bonus: {0}", v));
            heroBattleData->UpdateLevelRoleData();
            heroBattleData->UpdateBattleRoleData(true);
            UpdateShowAll();
        });
    }
}

void BattleActorHero_4::OnHitTargetEnd(BattleActorMonster* target, const BeHurtInfo& /*hitResult*/) {
    const SkillPtr s = battleHeroSkillData_1031;
    if (!Usable(s) || !target) return;
    // Each hit adds its own debuff; it leaves the target that is current when it ends.
    PutTimedDebuffOnOpponent(*s, SkillFields::Time(*s) <= 0 ? 0.01f : SkillFields::Time(*s));
    LC_LOG_DEBUG(
        Battle, FightText::Format("skill [{0}] effect: {1}", SkillName(s->skill_ID), SkillFields::Value(*s)));
}

void BattleActorHero_4::StopBattleSkill() {
    BattleActorHero::StopBattleSkill();
    if (timerAction_1034) {
        if (skillStyle_1034 && !skillStyle_1034->IsDestroyed()) skillStyle_1034->SetActive(false);
        CancelTimer(timerAction_1034);
    }
    if (timerAction_1033) {
        CancelTimer(timerAction_1033);
        LC_LOG_DEBUG(Battle, "skill attribute bonus");
    }
}

}  // namespace lc
