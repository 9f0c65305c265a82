#pragma once

#include <functional>
#include <memory>

#include "roles/BaseRoleData.h"
#include "roles/BeHurtInfo.h"
#include "roles/BuffDatas.h"
#include "roles/DebuffDatas.h"
#include "roles/HeroLobbyData.h"
#include "roles/RoleStatusDatas.h"

namespace lc {

class LevelEnemyData;

// The hero's numbers during a run: a stack of attribute layers topped by the fighting vector.
class HeroBattleData {
  public:
    std::shared_ptr<HeroLobbyData> heroLobbyData;  // only lastData is read
    BaseRoleData levelGetRoleData;                 // run gains, flat
    BaseRoleData levelGetRoleDataRatio;            // run gains, rate
    BaseRoleData levelRoleData;
    BaseRoleData battleGetRoleData;  // current fight only
    BaseRoleData battleGetRoleDataRatio;
    BaseRoleData levelSkillGetRoleData;  // skills taken in the skill choice
    BaseRoleData levelSkillGetRoleDataRatio;
    BaseRoleData battleLastRoleData;  // HP is the current HP; owns the attack timer
    RoleStatusDatas roleStatusDatas;
    BuffDatas buffDatas;
    BaseRoleData buffDatasSumValue;
    BaseRoleData buffDatasRateSumValue;
    DebuffDatas debuffDatas;
    BaseRoleData debuffDataSumValue;
    BaseRoleData debuffDataRateSumValue;
    BaseRoleData testSetDataValues;  // developer offsets, counted in Debug only
    bool isDie = false;
    std::function<void(const BeHurtInfo&)> actionBeHurtInfo;

    explicit HeroBattleData(std::shared_ptr<HeroLobbyData> lobbyData);

    void UpdateLevelRoleData();
    void UpdateBattleRoleData(bool jumpHp);
    void CalculateBuffData();
    void Update(float deltaTime);
    BeHurtInfo BeHurt(const LevelEnemyData& enemeyData);
    BeHurtInfo BeHurtSkillDamage(const LevelEnemyData* enemeyData, double skillDamage, bool isCanCrit,
                                 int skill_ID);
    void ReviveRole();
    void AddRevive(double revive) { battleLastRoleData.revive += revive; }
    void SetTestParam(int type, double value) { testSetDataValues.AddItem(type, value); }

    AttackTime& attackTime() { return *battleLastRoleData.attackTime; }

  private:
    void Report(const BeHurtInfo& info) const;
};

}  // namespace lc
