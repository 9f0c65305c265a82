#include "roles/HeroBattleData.h"

#include <cmath>

#include "core/GameSettings.h"
#include "engine/platform/Log.h"
#include "roles/BuffSum.h"
#include "roles/LevelEnemyData.h"

namespace lc {

HeroBattleData::HeroBattleData(std::shared_ptr<HeroLobbyData> lobbyData)
    : heroLobbyData(std::move(lobbyData)) {
    battleLastRoleData.attackTime.emplace();
}

void HeroBattleData::UpdateLevelRoleData() {
    static const BaseRoleData kEmpty;
    const BaseRoleData& lobby = heroLobbyData ? heroLobbyData->lastData : kEmpty;
    for (int attr = AttrId::HPMax; attr <= AttrId::revive; ++attr) {
        levelRoleData.SetItem(attr, (lobby.Item(attr) + levelGetRoleData.Item(attr)) *
                                        (levelGetRoleDataRatio.Item(attr) + 1.0));
    }
    levelRoleData.HP = levelRoleData.HPMax;
}

void HeroBattleData::UpdateBattleRoleData(bool jumpHp) {
    auto layered = [this](int attr) {
        return (levelRoleData.Item(attr) + battleGetRoleData.Item(attr) + levelSkillGetRoleData.Item(attr)) *
               (battleGetRoleDataRatio.Item(attr) + 1.0 + levelSkillGetRoleDataRatio.Item(attr));
    };
    for (int attr = AttrId::HPMax; attr <= AttrId::hitStunTime; ++attr) {
        battleLastRoleData.SetItem(attr, layered(attr));
    }
    if (!jumpHp) {
        battleLastRoleData.HP = battleLastRoleData.HPMax;
        battleLastRoleData.revive = layered(AttrId::revive);
    }
    CalculateBuffData();
    battleLastRoleData.ClampAll();
    if (!battleLastRoleData.attackTime) battleLastRoleData.attackTime.emplace();
    battleLastRoleData.attackTime->atkIntervalTime = battleLastRoleData.Attack_Interval();
}

void HeroBattleData::CalculateBuffData() {
    BuffSum::Sum(buffDatas, buffDatasSumValue, buffDatasRateSumValue);
    BuffSum::Sum(debuffDatas, debuffDataSumValue, debuffDataRateSumValue);
    // HP, HPMax and revive are never buffed; the debuff rate applies to the buffed value.
    for (int attr = AttrId::atk; attr <= AttrId::hitStunTime; ++attr) {
        double v = battleLastRoleData.Item(attr);
        v = v + (buffDatasSumValue.Item(attr) + v * buffDatasRateSumValue.Item(attr));
        v = v + (debuffDataSumValue.Item(attr) + v * debuffDataRateSumValue.Item(attr));
        battleLastRoleData.SetItem(attr, v);
    }
    if (!GameSettings::Instance().IsDebug()) return;
    for (int attr = AttrId::HP; attr <= AttrId::revive; ++attr) {
        battleLastRoleData.AddItem(attr, testSetDataValues.Item(attr));
    }
}

void HeroBattleData::Update(float deltaTime) {
    if (!battleLastRoleData.attackTime) battleLastRoleData.attackTime.emplace();
    battleLastRoleData.attackTime->UpdateAtkCD(deltaTime);
    roleStatusDatas.UpdateTime(deltaTime);
}

BeHurtInfo HeroBattleData::BeHurt(const LevelEnemyData& enemeyData) {
    BaseRoleData& me = battleLastRoleData;
    BeHurtInfo info = me.RollNormalHit(enemeyData.lastEnemyData);
    if (!info.isDodge) {
        if (roleStatusDatas.HasStatus(RoleStatusType::Invincibility) ||
            roleStatusDatas.HasStatus(RoleStatusType::NoHurt)) {
            info.lastDamage = 0.0;
        }
        me.HP -= info.lastDamage;
        if (me.HP < 0.0) me.HP = 0.0;
        isDie = me.HP < 1.0;
        if (isDie) LC_LOG_INFO(Battle, "the hero died");
        info.reflectDamage = me.Get_ReflectValue(info.lastDamage);
    }
    Report(info);
    return info;
}

BeHurtInfo HeroBattleData::BeHurtSkillDamage(const LevelEnemyData* /*enemeyData*/, double skillDamage,
                                             bool /*isCanCrit*/, int skill_ID) {
    BeHurtInfo info;
    info.attackType = skill_ID;
    info.lastDamage = std::fabs(skillDamage);
    battleLastRoleData.HP -= info.lastDamage;  // not floored: displays clamp it
    isDie = battleLastRoleData.HP <= 0.0;
    Report(info);
    return info;
}

void HeroBattleData::ReviveRole() {
    battleLastRoleData.HP = battleLastRoleData.HPMax;
    battleLastRoleData.revive -= 1.0;
    isDie = false;
}

void HeroBattleData::Report(const BeHurtInfo& info) const {
    if (actionBeHurtInfo) actionBeHurtInfo(info);
}

}  // namespace lc
