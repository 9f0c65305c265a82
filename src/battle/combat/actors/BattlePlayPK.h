#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/combat/actors/BattleLayerAwardData.h"
#include "battle/map/CombineAward_Rrandom.h"
#include "config/ConfigsSkill.h"
#include "core/XTimer.h"
#include "engine/scene/Component.h"
#include "roles/HeroBattleData.h"
#include "roles/LevelEnemyData.h"

namespace lc {

class BattleActorHero;
class BattleActorMonster;

// The fight controller of the battle screen: owns the run's hero numbers and both fighters,
// starts a fight for each attacked cell, steps it every frame, settles deaths (revive, advert
// revive, end of run, kill) and applies what changes the hero from outside a fight.
class BattlePlayPK : public engine::Component {
  public:
    static constexpr float kStartDelay = -0.5f;
    static constexpr const char* kFightersTemplate = "Battle/BattlePlayPK";

    BattleActorHero* actorHero = nullptr;
    BattleActorMonster* actorMonster = nullptr;
    float playSpeed = 1.0f;
    std::shared_ptr<HeroBattleData> heroBattleData;
    std::shared_ptr<LevelEnemyData> enemyData;
    engine::Node* actorHeroTsf = nullptr;
    bool isEndGame = false;
    float pkTime = kStartDelay;
    bool hasPromptAdRevive = false;
    // The board's automatic target choice; the battle screen wires it.
    std::function<void()> actionSetCanAutoAttackTarget;

    void Init();
    BattleActorHero* LoadHeroActorCode(int currentHeroID);
    void Battle_SetAttackGrid(std::shared_ptr<LevelEnemyData> eData);
    // One frame of the running fight (frame time already scaled by the game speed).
    void FrameStep(float deltaTime);
    void OnKillEnemy();
    void KillBossAddHp();
    void PlayMonsterDieAudio();
    void Battle_OnSelectLevelSkill(std::shared_ptr<const Configs::Skill> skill);
    void Battle_OnSelectLayerAward(std::shared_ptr<BattleLayerAwardData> layerAwardData);
    void OnBattle_GetGridCombineAward(std::shared_ptr<CombineAward_Rrandom> combineAward_Rrandom);
    void Battle_EndLayerAward();
    void Battle_StartAuto();
    void Battle_StopAuto();
    void Battle_EndReturnMain();
    void Battle_OnEnterNewLayer_UseAttributePromotionLevelSkill();
    void OpenPromptAdRevive();
    void OpenLookAd(const std::string& rewardName, int rewardCount, const std::string& extraData);
    void LookAdRevive_Fail();

    std::unique_ptr<Component> Clone() const override { return nullptr; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override { FrameStep(dt); }
    void OnDestroy() override;

  private:
    void EnsureFighters();
    void EndRun();
    void RecomputeHero();
    XTimer::Timer After(float seconds, std::function<void()> fn);
    void AutoCheck();
    void AutoAskTarget();
    void AutoLayerCheck();
    void AutoWaitChoice();
    void AutoWait(float seconds, void (BattlePlayPK::*next)());

    XTimer::Timer autoTimer_;
    std::vector<XTimer::Timer> timers_;
};

}  // namespace lc
