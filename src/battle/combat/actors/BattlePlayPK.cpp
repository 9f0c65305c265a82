#include "battle/combat/actors/BattlePlayPK.h"
#include "core/LocalizationManager.h"
#include "core/scene/Util.h"

#include <cmath>

#include "battle/combat/actors/BattleActorHero.h"
#include "battle/combat/actors/BattleActorHero_1.h"
#include "battle/combat/actors/BattleActorHero_2.h"
#include "battle/combat/actors/BattleActorHero_3.h"
#include "battle/combat/actors/BattleActorHero_4.h"
#include "battle/combat/actors/BattleActorHero_5.h"
#include "battle/combat/actors/BattleActorMonster.h"
#include "battle/combat/actors/BattleResources.h"
#include "battle/combat/actors/FightEvents.h"
#include "battle/combat/actors/FightServices.h"
#include "battle/combat/actors/FightText.h"
#include "battle/combat/actors/SkillFields.h"
#include "battle/map/BattleDataManager.h"
#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "config/ConfigRecordJson.h"
#include "core/MsgKey.h"
#include "engine/platform/GameTime.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "profile/PlayerData.h"

namespace lc {

namespace {

BattleDataManager* Run() {
    return BattleDataManager::Instance.get();
}

std::string F2(double v) {
    return FightText::Fixed(v, 2);
}

}  // namespace

void BattlePlayPK::EnsureFighters() {
    engine::Node* self = GetNode();
    if (self->Find("actorHero") && self->Find("actorMonster")) return;
    auto fighters = BattleResources::Instantiate(kFightersTemplate);
    if (!fighters) {
        LC_LOG_ERROR(Battle, std::string("no template at this path: ") + kFightersTemplate);
        return;
    }
    while (fighters->ChildCount() > 0) fighters->Child(0)->SetParent(self);
}

BattleActorHero* BattlePlayPK::LoadHeroActorCode(int currentHeroID) {
    if (actorHero) {
        // Let go of the old actor at once: it is freed at the end of the frame.
        actorHero->StopBattleSkill();
        actorHero->heroBattleData.reset();
        actorHero->Destroy();
        actorHero = nullptr;
    }
    if (!actorHeroTsf) return nullptr;
    switch (currentHeroID) {
        case 1:
            return actorHeroTsf->AddComponent<BattleActorHero_1>();
        case 2:
            return actorHeroTsf->AddComponent<BattleActorHero_2>();
        case 3:
            return actorHeroTsf->AddComponent<BattleActorHero_3>();
        case 4:
            return actorHeroTsf->AddComponent<BattleActorHero_4>();
        case 5:
            return actorHeroTsf->AddComponent<BattleActorHero_5>();
        default:
            return actorHeroTsf->AddComponent<BattleActorHero>();
    }
}

void BattlePlayPK::Init() {
    EnsureFighters();
    enemyData.reset();
    actorHeroTsf = GetNode()->Find("actorHero");
    engine::Node* monsterNode = GetNode()->Find("actorMonster");
    if (!actorHeroTsf || !monsterNode) {
        LC_LOG_ERROR(Battle, "BattlePlayPK needs the children actorHero and actorMonster");
        return;
    }
    actorMonster = monsterNode->GetComponent<BattleActorMonster>();
    if (!actorMonster) actorMonster = monsterNode->AddComponent<BattleActorMonster>();
    actorMonster->StopAllTimer();
    actorMonster->currentTarget = nullptr;
    hasPromptAdRevive = false;
    BattleDataManager* run = Run();
    if (!run) {
        LC_LOG_ERROR(Battle, "BattlePlayPK.Init needs a run");
        return;
    }
    const int heroId = run->currentHeroID;
    actorHero = LoadHeroActorCode(heroId);
    actorHero->InitFind();
    actorMonster->InitFind();
    monsterNode->SetActive(false);
    PlayerData::allHero.AddHero(heroId);
    heroBattleData = std::make_shared<HeroBattleData>(PlayerData::GetHeroLobbyData(heroId));
    run->currentHeroConfig = ConfigManager::Heros.Share(heroId);
    run->current_HeroData = heroBattleData;
    BattleActorMonster::bossSkillDatas.ClearAllData();
    BattleActorMonster::monsterName.clear();
    run->current_MonsterData.reset();
    isEndGame = false;
    actorHero->SetData(heroBattleData);
}

void BattlePlayPK::Battle_SetAttackGrid(std::shared_ptr<LevelEnemyData> eData) {
    if (!actorHero || !actorMonster || !eData) return;
    FightServices::PlaySound("zhanDouKaiShi");
    actorHero->ClearDebuffAll();
    if (BattleDataManager* run = Run()) {
        run->current_MonsterData = eData;
        run->current_HeroData = heroBattleData;
    }
    enemyData = eData;
    actorMonster->SetData(eData);
    actorMonster->GetNode()->SetActive(true);
    actorMonster->SetTarget(actorHero);
    After(0.1f, [this] {
        if (actorMonster) actorMonster->UseBeginSkills();
    });
    actorHero->SetTarget(actorMonster);
    pkTime = kStartDelay;
}

void BattlePlayPK::FrameStep(float deltaTime) {
    BattleDataManager* run = Run();
    if (isEndGame || !run || run->isEnd || !enemyData || !actorHero || !actorMonster) return;
    pkTime += deltaTime;
    if (pkTime < 0) return;
    if (!actorHero->IsDead() && !enemyData->isDie) {
        actorHero->UpdateLogic(deltaTime * playSpeed);
        actorMonster->UpdateLogic(deltaTime * playSpeed);
    }
    if (actorHero->IsDead()) {
        actorHero->UpdateShowHp();
        if (heroBattleData->battleLastRoleData.revive >= 1) {
            actorHero->ReviveRole();
        } else if (run->canPromptAdRevive <= 0) {
            EndRun();
        } else {
            OpenPromptAdRevive();
        }
    }
    if (enemyData && enemyData->isDie) {
        LC_LOG_INFO(Battle, "monster died");
        if (enemyData->lastEnemyData.revive >= 1) {
            actorMonster->ReviveRole();
            return;
        }
        actorHero->StopBattleSkill();
        actorHero->UseSkillsByConditionId(3, "[skills on defeating an enemy]");
        OnKillEnemy();
    }
}

void BattlePlayPK::EndRun() {
    isEndGame = true;
    if (BattleDataManager* run = Run()) run->isEnd = true;
    Msg::Battle_GameOver.Broadcast();
}

void BattlePlayPK::OnKillEnemy() {
    std::shared_ptr<LevelEnemyData> killed = enemyData;
    if (!killed) return;
    if (killed->isBoss) KillBossAddHp();
    PlayMonsterDieAudio();
    Msg::Battle_KillMonster.Broadcast(killed);
    // A listener may already have started the next fight.
    if (enemyData != killed) return;
    enemyData.reset();
    actorMonster->StopAllTimer();
    actorMonster->GetNode()->SetActive(false);
}

void BattlePlayPK::KillBossAddHp() {
    auto boss = std::dynamic_pointer_cast<LevelBossData>(actorMonster ? actorMonster->enemyData : nullptr);
    BattleDataManager* run = Run();
    if (!boss || !run || !run->mapConfig || !run->mapConfig->killBossAddHpProp) return;
    const auto& props = *run->mapConfig->killBossAddHpProp;
    if (boss->bossTypeIndex < 0 || boss->bossTypeIndex >= static_cast<int>(props.size())) return;
    const float ratio = props[boss->bossTypeIndex];
    // Two decimals, halves to the even neighbour (the default rounding mode).
    const double heal = std::nearbyint(heroBattleData->battleLastRoleData.HPMax * ratio * 100.0) / 100.0;
    actorHero->AddHp(heal, true);
    LC_LOG_INFO(Battle, FightText::Format("boss killed: heal ratio {0}, amount {1}", ratio, heal));
}

void BattlePlayPK::PlayMonsterDieAudio() {
    if (!enemyData || enemyData->isBoss || !enemyData->monsterConfig) return;
    switch (enemyData->monsterConfig->type) {
        case 1:
            FightServices::PlaySound("zhiZhuLeiSiWang");
            break;
        case 2:
            FightServices::PlaySound("zhuLeiSiWang");
            break;
        case 3:
            FightServices::PlaySound("langLeiSiWang");
            break;
        default:
            break;
    }
}

void BattlePlayPK::RecomputeHero() {
    heroBattleData->UpdateLevelRoleData();
    heroBattleData->UpdateBattleRoleData(true);
    actorHero->UpdateShowAll();
}

void BattlePlayPK::Battle_OnSelectLevelSkill(std::shared_ptr<const Configs::Skill> skill) {
    BattleSkillDatas* book = BattleActorHero::Book();
    if (!skill || !book || !actorHero || !heroBattleData) return;
    book->AddLevelsSkill(skill->skillId, 0, true);
    if (static_cast<int>(SkillFields::At(skill->condition, 0)) != 1) return;
    heroBattleData->levelSkillGetRoleData.ClearData();
    heroBattleData->levelSkillGetRoleDataRatio.ClearData();
    for (const auto& s : book->AllSkills()) {
        if (actorHero->IsInborn(s->skill_ID)) continue;
        const int id = static_cast<int>(SkillFields::Effect(*s, 0));
        const double v = SkillFields::Value(*s);
        if (id == AttrId::HP) {
            actorHero->AddHp(v, true);
        } else if (id == AttrId::revive) {
            heroBattleData->battleLastRoleData.revive += v;
        } else if (SkillFields::Effect(*s, 1) == 1.0f) {
            heroBattleData->levelSkillGetRoleData.AddItem(id, v);
        } else {
            heroBattleData->levelSkillGetRoleDataRatio.AddItem(id, v);
        }
    }
    RecomputeHero();
}

void BattlePlayPK::Battle_OnSelectLayerAward(std::shared_ptr<BattleLayerAwardData> layerAwardData) {
    if (!layerAwardData || !heroBattleData || !actorHero) return;
    BaseRoleData& layer =
        layerAwardData->isRate ? heroBattleData->levelGetRoleDataRatio : heroBattleData->levelGetRoleData;
    const double amount = layerAwardData->isRate ? layerAwardData->value * 0.01 : layerAwardData->value;
    if (layerAwardData->type == AttrId::revive) {
        heroBattleData->battleLastRoleData.revive += amount;
    } else {
        layer.AddItem(layerAwardData->type, amount);
    }
    RecomputeHero();
}

void BattlePlayPK::OnBattle_GetGridCombineAward(std::shared_ptr<CombineAward_Rrandom> combineAward_Rrandom) {
    if (!combineAward_Rrandom || !combineAward_Rrandom->combineAward_Config) return;
    const Configs::CombineAward& award = *combineAward_Rrandom->combineAward_Config;
    const float value = combineAward_Rrandom->combineAward_LastValue;
    BattleDataManager* run = Run();
    if (run) run->CacheCombineAward(combineAward_Rrandom->combineAward_Config);
    LC_LOG_INFO(Battle, "combine award:\n" + config_json::WriteRecord(award).dump());
    const Configs::Attribute* attribute = ConfigManager::Attributes.Find(award.addAttrType);
    const std::string text = Util::LangText("battle_combine_award",
                                            {attribute ? ConfigNames::Attribute(*attribute) : std::string(),
                                             award.isAttrNum == 1 ? F2(value) : F2(value * 100.0) + "%"});
    LC_LOG_INFO(Battle, text);
    FightServices::OpenPrompt(text);
    if (award.addAttrType >= 100) {
        if (!run) return;
        const int whole = static_cast<int>(value);
        if (award.addAttrType == 100) run->AddExp(whole);
        if (award.addAttrType == 101) run->AddCoin(whole);
        if (award.addAttrType == 102) run->AddDiamond(whole);
        return;
    }
    if (!heroBattleData || !actorHero) return;
    if (award.addAttrType == AttrId::HP) {
        // A flat HP award is announced but grants nothing.
        if (award.isAttrNum == 0) actorHero->AddHp(heroBattleData->battleLastRoleData.HPMax * value, true);
    } else if (award.addAttrType == AttrId::revive) {
        heroBattleData->battleLastRoleData.revive += value;
    } else {
        (award.isAttrNum == 1 ? heroBattleData->levelGetRoleData : heroBattleData->levelGetRoleDataRatio)
            .AddItem(award.addAttrType, value);
    }
    RecomputeHero();
}

void BattlePlayPK::Battle_EndLayerAward() {
    BattleDataManager* run = Run();
    if (!actorHero || !heroBattleData || !run || !run->mapConfig) return;
    actorHero->AddHp(heroBattleData->battleLastRoleData.HPMax * run->mapConfig->layerAddHpProp, true);
}

void BattlePlayPK::Battle_EndReturnMain() {
    Battle_StopAuto();  // a run ended by a map clear still has its loop waiting
    if (actorHero) actorHero->StopBattleSkill();
    if (actorMonster) actorMonster->StopAllTimer();
}

void BattlePlayPK::Battle_OnEnterNewLayer_UseAttributePromotionLevelSkill() {
    if (actorHero && actorHero->heroBattleData) actorHero->OnEnterNewLayer_UseAttributePromotionLevelSkill();
}

// ---- advert revive ----

void BattlePlayPK::OpenPromptAdRevive() {
    if (hasPromptAdRevive) return;
    hasPromptAdRevive = true;
    BattleDataManager* run = Run();
    const int left = run ? run->canPromptAdRevive : 0;
    const std::string text = FightText::Format(
        Util::StringFormat(LocalizationManager::Instance().GetText("battle_revive_ad_question")), left,
        BattleDataManager::canPromptAdReviveMax);
    FightServices::OpenPromptAD(text, [this](bool yes) {
        if (yes) {
            OpenLookAd(Util::LangText("ad_reward_revive"), 1, "");
        } else {
            EndRun();
        }
    });
}

void BattlePlayPK::OpenLookAd(const std::string& rewardName, int rewardCount, const std::string& extraData) {
    FightServices::AdCallbacks callbacks;
    callbacks.onLoadFail = [this](const std::string& message) {
        FightServices::OpenPromptConfirm(Util::LangText("ad_load_failed") + message,
                                         [this] { LookAdRevive_Fail(); });
    };
    callbacks.onPlayFail = [this](const std::string& message) {
        FightServices::OpenPromptConfirm(Util::LangText("ad_play_failed") + message,
                                         [this] { LookAdRevive_Fail(); });
    };
    callbacks.onReward = [this] {
        PlayerData::CacheLookAdSucceedNum();
        After(1.0f, [this] {
            if (BattleDataManager* run = Run()) run->canPromptAdRevive -= 1;
            if (heroBattleData) heroBattleData->AddRevive(1.0);
            hasPromptAdRevive = false;
        });
    };
    FightServices::RewardLoadAndPlay(rewardName, rewardCount, extraData, std::move(callbacks));
}

void BattlePlayPK::LookAdRevive_Fail() {
    if (!isEndGame) EndRun();
}

// ---- automatic battle ----

void BattlePlayPK::Battle_StartAuto() {
    Battle_StopAuto();
    AutoWait(0.1f, &BattlePlayPK::AutoCheck);
}

void BattlePlayPK::Battle_StopAuto() {
    if (autoTimer_) XTimer::Instance().Remove(autoTimer_);
    autoTimer_.reset();
}

void BattlePlayPK::AutoWait(float seconds, void (BattlePlayPK::*next)()) {
    autoTimer_ = After(seconds, [this, next] { (this->*next)(); });
}

void BattlePlayPK::AutoCheck() {
    BattleDataManager* run = Run();
    if (!GetNode()->ActiveInHierarchy() || !run || !run->isAutoBattle) {
        autoTimer_.reset();
        return;
    }
    const bool fighting = enemyData != nullptr;
    AutoWait(1.0f, fighting ? &BattlePlayPK::AutoLayerCheck : &BattlePlayPK::AutoAskTarget);
}

void BattlePlayPK::AutoAskTarget() {
    // Switched off (or a new run) since this step was planned: nothing more to do.
    BattleDataManager* run = Run();
    if (!run || !run->isAutoBattle) {
        autoTimer_.reset();
        return;
    }
    if (actionSetCanAutoAttackTarget) actionSetCanAutoAttackTarget();
    AutoWait(1.0f, &BattlePlayPK::AutoLayerCheck);
}

void BattlePlayPK::AutoLayerCheck() {
    BattleDataManager* run = Run();
    if (!run) return;
    if (!run->isCanClickEnterNextLayer) {
        AutoCheck();
    } else if (run->isShowSelectUI == 0) {
        AutoWait(1.0f, &BattlePlayPK::AutoCheck);
    } else {
        AutoWait(1.0f, &BattlePlayPK::AutoWaitChoice);
    }
}

void BattlePlayPK::AutoWaitChoice() {
    BattleDataManager* run = Run();
    if (run && run->isShowSelectUI > 0) {
        AutoWait(1.0f, &BattlePlayPK::AutoWaitChoice);
    } else {
        AutoCheck();
    }
}

XTimer::Timer BattlePlayPK::After(float seconds, std::function<void()> fn) {
    std::erase_if(timers_, [](const XTimer::Timer& t) {
        return !t || t->IsCancelled() || t->invokeCountMaxToZero() <= 0;
    });
    auto timer = XTimer::Instance().In(seconds, 1, [fn = std::move(fn)](XTimer::TimerAction&) { fn(); });
    timers_.push_back(timer);
    return timer;
}

// ---- bus ----

void BattlePlayPK::OnEnable() {
    Msg::Battle_SetAttackGrid.AddListener(this, &BattlePlayPK::Battle_SetAttackGrid);
    Msg::Battle_GetGridCombineAward.AddListener(this, &BattlePlayPK::OnBattle_GetGridCombineAward);
    Msg::Battle_EndLayerAward.AddListener(this, &BattlePlayPK::Battle_EndLayerAward);
    Msg::Battle_StartAuto.AddListener(this, &BattlePlayPK::Battle_StartAuto);
    Msg::Battle_StopAuto.AddListener(this, &BattlePlayPK::Battle_StopAuto);
    Msg::Battle_OnSelectLevelSkill.AddListener(this, &BattlePlayPK::Battle_OnSelectLevelSkill);
    Msg::Battle_OnSelectLayerAward.AddListener(this, &BattlePlayPK::Battle_OnSelectLayerAward);
    Msg::Battle_OnEnterNewLayer_UseAttributePromotionLevelSkill.AddListener(
        this, &BattlePlayPK::Battle_OnEnterNewLayer_UseAttributePromotionLevelSkill);
    Msg::Battle_EndReturnMain.AddListener(this, &BattlePlayPK::Battle_EndReturnMain);
}

void BattlePlayPK::OnDisable() {
    Msg::Battle_SetAttackGrid.RemoveListener(this, &BattlePlayPK::Battle_SetAttackGrid);
    Msg::Battle_GetGridCombineAward.RemoveListener(this, &BattlePlayPK::OnBattle_GetGridCombineAward);
    Msg::Battle_EndLayerAward.RemoveListener(this, &BattlePlayPK::Battle_EndLayerAward);
    Msg::Battle_StartAuto.RemoveListener(this, &BattlePlayPK::Battle_StartAuto);
    Msg::Battle_StopAuto.RemoveListener(this, &BattlePlayPK::Battle_StopAuto);
    Msg::Battle_OnSelectLevelSkill.RemoveListener(this, &BattlePlayPK::Battle_OnSelectLevelSkill);
    Msg::Battle_OnSelectLayerAward.RemoveListener(this, &BattlePlayPK::Battle_OnSelectLayerAward);
    Msg::Battle_OnEnterNewLayer_UseAttributePromotionLevelSkill.RemoveListener(
        this, &BattlePlayPK::Battle_OnEnterNewLayer_UseAttributePromotionLevelSkill);
    Msg::Battle_EndReturnMain.RemoveListener(this, &BattlePlayPK::Battle_EndReturnMain);
    engine::GameTime::SetTimeScale(1.0);
}

void BattlePlayPK::OnDestroy() {
    Battle_StopAuto();
    for (auto& t : timers_) {
        if (t) XTimer::Instance().Remove(t);
    }
    timers_.clear();
}

}  // namespace lc
