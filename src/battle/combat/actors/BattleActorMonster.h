#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/combat/BattleSkillDatas.h"
#include "battle/combat/actors/BattleActor.h"
#include "roles/DebuffData.h"
#include "roles/LevelBossData.h"
#include "roles/LevelEnemyData.h"

namespace lc {

class BattleActorHero;
class HeroBattleData;

// One boss skill slot while levels are handed out.
struct BossSkillLv {
    std::uint8_t skillLv = 0;
    int index = 0;
};

// The opponent on the battle screen, re-bound to each monster or boss the hero attacks. Bosses
// load skills whose levels grow with the layer and use them through the same triggers.
class BattleActorMonster : public BattleActor {
  public:
    using SkillPtr = BattleSkillDatas::SkillPtr;
    static constexpr int kRepeatForever = 65535;

    BattleActorHero* currentTarget = nullptr;
    std::shared_ptr<LevelEnemyData> enemyData;
    std::shared_ptr<LevelBossData> bossData;
    static inline BattleSkillDatas bossSkillDatas;
    static inline std::string monsterName;
    static const std::vector<std::string> monsterNames;  // language keys by monster type
    bool isUseTestSkill = false;
    std::vector<int> testSetBossSkills;
    // Ids chosen in the developer boss-skill panel (Debug only); read when a boss loads.
    static inline std::vector<int> testSkillIds;
    engine::Node* hitEffect = nullptr;
    NodePool hitEffPool;

    void SetData(std::shared_ptr<LevelEnemyData> eData);
    void SetTarget(BattleActorHero* actorHero);
    void LoadBossSkills();
    virtual void UseBeginSkills();
    virtual void UseAttackTypeSkill(const SkillPtr& battleSkillData);

    using BattleActor::UpdateShowHp;
    void UpdateShowAll() override;
    void UpdateShowAll(const BaseRoleData& roleData) override;
    void UpdateShowHp() override;
    void AddHp(double hpChangeValue, bool isShowText) override;
    void UpdateLogic(float deltaTime) override;
    bool IsCanUseSkill() override;
    void ReviveRole() override;
    void CreateActorPortrait() override;
    void PlayAttackAudio() override;

    BeHurtInfo BeHurt(HeroBattleData& heroBattleData);
    BeHurtInfo BeHurtSkillDamage(HeroBattleData& heroBattleData, double skillDamage, int skillID,
                                 bool isCanCrit);
    void OnHeroBeHurt(const BeHurtInfo& info, bool isSkill);
    void On_actionBeHurtInfo(const BeHurtInfo& info);
    void AddDebuff(const std::shared_ptr<DebuffData>& debuffData) override;
    void RemoveDebuff(const DebuffData* debuffData) override;
    BattleActor* Opponent() const override;

    // Skill triggers.
    void UseSkill(const SkillPtr& item);
    void UseSkillsByConditionId(int conditionId, std::string_view strLogTitle);
    void UseSkills_101();
    void UseSkills_101_TargetSelfLoop(const SkillPtr& item);
    void UseSkills_102Or103(double hp, double hpMax, int conditionTarget, int conditionId);
    void UseSkills_104(int conditionTarget);
    void UseSkills_105Or106(int conditionTarget, int conditionId) override;

    bool IsDead() const override { return !enemyData || enemyData->isDie; }
    bool HeroDead() const;

    // Levels for the chosen skill slots: `points` spread over `slots` slots capped at maxLv.
    static std::vector<int> HandOutLevels(int points, int slots, int maxLv);

  protected:
    const BaseRoleData* Numbers() const override;
    const RoleStatusDatas* Statuses() const override;
    RoleStatusDatas* MutableStatuses() override;
    BaseRoleData* FightGains(bool rate) override;
    BuffDatas* Buffs() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void RunBeginSkill(std::vector<SkillPtr> skills, size_t index);
    void OnAttackArrive();
    // An own skill of conditions 104 to 106: a heal, or a fight gain with its status.
    void OwnTriggeredGain(const SkillPtr& skill);
    void Refresh();  // UpdateDatas + UpdateShowAll
    bool portraitPartsFound_ = false;
};

}  // namespace lc
