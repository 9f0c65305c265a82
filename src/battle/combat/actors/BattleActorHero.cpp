#include "battle/combat/actors/BattleActorHero.h"

#include <algorithm>
#include <cmath>

#include "battle/combat/actors/BattleActorMonster.h"
#include "battle/combat/actors/BattleResources.h"
#include "battle/combat/actors/FightEvents.h"
#include "battle/combat/actors/FightServices.h"
#include "battle/combat/actors/FightText.h"
#include "battle/combat/actors/FighterParamView.h"
#include "battle/combat/actors/SkillFields.h"
#include "battle/map/BattleDataManager.h"
#include "config/ConfigManager.h"
#include "core/scene/Util.h"
#include "engine/platform/Log.h"
#include "engine/platform/RandomService.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "profile/PlayerData.h"
#include "roles/LevelEnemyData.h"
#include "roles/StatusNames.h"

namespace lc {

using F = SkillFields;

const std::map<int, std::string> BattleActorHero::heroAttackAudioName = {{1, "yongShiGongJi"},
                                                                         {2, "fuWangGongJi"},
                                                                         {3, "ciKeGongJi"},
                                                                         {4, "gongJianGongJi"},
                                                                         {5, "kuLouWangGongJi"}};

namespace {

int CurrentHeroId() {
    return BattleDataManager::Instance ? BattleDataManager::Instance->currentHeroID : 0;
}

bool RunEnded() {
    return BattleDataManager::Instance && BattleDataManager::Instance->isEnd;
}

FighterParamView* FindParamView(engine::Node* node) {
    if (!node) return nullptr;
    for (const auto& c : node->Components()) {
        if (auto* view = dynamic_cast<FighterParamView*>(c.get())) return view;
    }
    return nullptr;
}

}  // namespace

const BaseRoleData* BattleActorHero::Numbers() const {
    return heroBattleData ? &heroBattleData->battleLastRoleData : nullptr;
}

const RoleStatusDatas* BattleActorHero::Statuses() const {
    return heroBattleData ? &heroBattleData->roleStatusDatas : nullptr;
}

RoleStatusDatas* BattleActorHero::MutableStatuses() {
    return heroBattleData ? &heroBattleData->roleStatusDatas : nullptr;
}

void BattleActorHero::SetData(std::shared_ptr<HeroBattleData> data) {
    if (!miniParam && GetNode()->Parent())
        miniParam = FindParamView(GetNode()->Parent()->Find("heroMiniParam"));
    heroBattleData = std::move(data);
    heroBattleData->actionBeHurtInfo = Guard([this](const BeHurtInfo& info) { On_actionBeHurtInfo(info); });
    BattleSkillDatas::CreateNewData();
    CreateActorPortrait();
    if (!LoadHeroSkills()) return;
    UseBeginSkills();
    heroBattleData->UpdateLevelRoleData();
    heroBattleData->UpdateBattleRoleData(false);
    UpdateShowAll();
    heroBattleData->roleStatusDatas.onAddStatus =
        Guard([this](const std::shared_ptr<RoleStatusData>& s) { StartShowStatus(s); });
}

void BattleActorHero::CreateActorPortrait() {
    if (!actorImg) return;
    for (size_t i = 0; i < actorImg->ChildCount(); ++i) {
        if (!actorImg->Child(i)->IsDestroyed()) {
            actorImg->Child(i)->Destroy();
            break;
        }
    }
    const std::string path = "Battle/BattleHero/BattleHero_" + std::to_string(CurrentHeroId());
    auto portrait = BattleResources::Instantiate(path);
    if (!portrait) {
        LC_LOG_ERROR(Battle, "no template at this path: " + path);
        return;
    }
    if (auto* own = actorImg->GetComponent<engine::Image>()) own->SetEnabled(false);
    portrait->Rect().SetLocalScale({0.7f, 0.7f});
    portrait->Rect().SetAnchoredPosition({0.0f, 0.0f});
    engine::Node* node = actorImg->AddChild(std::move(portrait));
    imgPortrait = node->Find<engine::Image>("imgPortrait");
    atkEffect = node->Find("attackEffs/atkEffect");
    if (atkEffect) atkEffect->SetActive(false);
    attackEffsParent = node->Find("attackEffs");
    attackEffPool = NodePool(atkEffect);
    const std::string sprite = imgPortrait ? imgPortrait->sprite : std::string();
    After(0.2f, [sprite] { Msg::Battle_SetHeroIcon.Broadcast(sprite); });
}

int BattleActorHero::HeroLv() const {
    if (heroBattleData && heroBattleData->heroLobbyData && heroBattleData->heroLobbyData->heroLvData) {
        return heroBattleData->heroLobbyData->heroLvData->heroLv;
    }
    return 1;
}

bool BattleActorHero::LoadHeroSkills() {
    heroSkillIds.clear();
    std::shared_ptr<const Configs::Hero> hero =
        BattleDataManager::Instance ? BattleDataManager::Instance->currentHeroConfig : nullptr;
    if (!hero) hero = ConfigManager::Heros.Share(CurrentHeroId());
    if (hero && hero->inbornSkills) heroSkillIds = *hero->inbornSkills;
    for (size_t n = 0; n < heroSkillIds.size(); ++n) {
        const int id = heroSkillIds[n];
        const int level = PlayerData::GetSkillLv(HeroLv(), static_cast<int>(n) + 1);
        auto record = Book()->AddLevelsSkill(id, level, false);
        if (!record) {
            FightServices::OpenPrompt(Util::LangText("battle_hero_skill_load_failed", {id}));
            return false;
        }
        LC_LOG_DEBUG(Battle, FightText::Format("hero skill [{0}]: Lv{1}", record->skillName, level));
    }
    return true;
}

void BattleActorHero::UseBeginSkills() {
    After(1.0f, [this] {
        After(0.5f, [this] {
            std::vector<SkillPtr> skills;
            if (auto list = Book()->GetSkillsByConditionId(1)) {
                for (const auto& s : *list) {
                    if (s->skill_Lv > 0) skills.push_back(s);
                }
            }
            RunBeginSkill(std::move(skills), 0);
        });
    });
}

void BattleActorHero::RunBeginSkill(std::vector<SkillPtr> skills, size_t index) {
    if (index >= skills.size()) return;
    const SkillPtr& skill = skills[index];
    UseSkill(skill);
    ShowPassiveSkillStyle(std::to_string(skill->skill_ID));
    heroBattleData->UpdateLevelRoleData();
    heroBattleData->UpdateBattleRoleData(false);
    UpdateShowAll();
    After(0.5f, [this, skills = std::move(skills), index]() mutable {
        RunBeginSkill(std::move(skills), index + 1);
    });
}

void BattleActorHero::UpdateLogic(float deltaTime) {
    if (!heroBattleData) return;
    heroBattleData->Update(deltaTime);
    AttackTime& timer = heroBattleData->attackTime();
    if (!timer.isCanAtk || hasStuned() || !currentTarget) return;
    PlayAttackAudio();
    AttackEff(
        currentTarget->WorldPosition(), [this] { OnAttackArrive(); }, 0.2f);
    timer.Reset();
}

void BattleActorHero::OnAttackArrive() {
    BattleActorMonster* target = currentTarget;
    if (!target || !target->enemyData || !heroBattleData) return;
    const BeHurtInfo info = target->BeHurt(*heroBattleData);
    const BaseRoleData& me = heroBattleData->battleLastRoleData;
    if (!info.isDodge &&
        engine::RandomService::Instance().Value01() < static_cast<float>(me.hitStun / 100.0)) {
        LC_LOG_DEBUG(Battle, "basic attack stunned");
        target->AddStatus({1001.0f, static_cast<float>(me.hitStunTime / 1000.0)}, 1.0f);
    }
    OnHitTargetEnd(target, info);
}

void BattleActorHero::PlayAttackAudio() {
    auto it = heroAttackAudioName.find(CurrentHeroId());
    if (it != heroAttackAudioName.end()) FightServices::PlaySound(it->second);
}

void BattleActorHero::SetTarget(BattleActorMonster* actorMonster) {
    currentTarget = actorMonster;
    if (currentTarget) {
        currentTarget->onBeHurtInfoToTarget =
            Guard([this](const BeHurtInfo& info, bool isSkill) { OnAttackTargetBeHurt(info, isSkill); });
    }
    for (const auto& skill : Book()->AllSkills()) {
        if (skill->skill_Lv > 0) skill->canUseCount = F::UsesPerFight(*skill);
    }
    BeginNewBattle();
    UseBattleSkills_101();
    UseSkills_102Or103(getHp(), getHpMax(), 0, 102);
}

BeHurtInfo BattleActorHero::BeHurt(LevelEnemyData& enemyData) {
    if (hasInvincibility() || hasNoHurt()) {
        ShowStatusName(hasInvincibility() ? StatusNames::Invincibility : StatusNames::NoHurt);
        return {};
    }
    BeHurtAnm();
    const BeHurtInfo info = heroBattleData->BeHurt(enemyData);
    if (info.reflectDamage > 0 && !enemyData.isDie && currentTarget) {
        currentTarget->BeHurtSkillDamage(*heroBattleData, info.reflectDamage, 0, false);
    }
    UseSkills_104(1);
    UseSkills_102Or103(getHp(), getHpMax(), 0, 102);
    UseSkills_102Or103(getHp(), getHpMax(), 0, 103);
    if (onBeHurtInfoToTarget) onBeHurtInfoToTarget(info, false);
    return info;
}

void BattleActorHero::BeHurtSkillDamage(LevelEnemyData* enemyData, double skillDamage, bool isCanCrit,
                                        int skill_ID) {
    if (hasInvincibility()) {
        ShowStatusName(StatusNames::Invincibility);
        return;
    }
    if (hasSkillImmune()) {
        ShowStatusName(StatusNames::SkillImmune);
        return;
    }
    BeHurtAnm();
    const BeHurtInfo info = heroBattleData->BeHurtSkillDamage(enemyData, skillDamage, isCanCrit, skill_ID);
    if (onBeHurtInfoToTarget) onBeHurtInfoToTarget(info, true);
    UseSkills_102Or103(getHp(), getHpMax(), 0, 102);
    UseSkills_102Or103(getHp(), getHpMax(), 0, 103);
}

void BattleActorHero::On_actionBeHurtInfo(const BeHurtInfo& info) {
    ShowHitReport(info);
}

void BattleActorHero::OnAttackTargetBeHurt(const BeHurtInfo& info, bool isSkill) {
    if (info.lastDamage > 0) {
        const double v = info.lastDamage * heroBattleData->battleLastRoleData.suckBlood / 100.0;
        if (v > 0) AddHp(v, true);
    }
    if (currentTarget) UseSkills_102Or103(currentTarget->getHp(), currentTarget->getHpMax(), 1, 102);
    if (!isSkill) UseSkills_104(0);
    if (info.isDodge) UseSkills_105Or106(1, 105);
    if (info.isCrit) UseSkills_105Or106(0, 106);
}

void BattleActorHero::AddHp(double hpChangeValue, bool isShowText) {
    if (IsDead()) return;
    BaseRoleData& me = heroBattleData->battleLastRoleData;
    me.HP = std::min(me.HP + hpChangeValue, me.HPMax);
    UpdateShowHp();
    if (static_cast<float>(hpChangeValue) >= 0.1f && isShowText) {
        Msg::ShowNumberText.Broadcast(HpTextPosition(), hpChangeValue, 2);
    }
    UseSkills_102Or103(me.HP, me.HPMax, 0, 102);
    UseSkills_102Or103(me.HP, me.HPMax, 0, 103);
}

void BattleActorHero::UpdateShowHp() {
    if (!heroBattleData) return;
    const BaseRoleData& me = heroBattleData->battleLastRoleData;
    BattleActor::UpdateShowHp(std::max(me.HP, 0.0), me.HPMax);
}

void BattleActorHero::UpdateShowAll() {
    if (heroBattleData) UpdateShowAll(heroBattleData->battleLastRoleData);
}

void BattleActorHero::UpdateShowAll(const BaseRoleData& roleData) {
    BattleActor::UpdateShowHp(std::max(roleData.HP, 0.0), roleData.HPMax);
    UpdateShowInfo(roleData);
    if (miniParam) miniParam->UpdateShow(roleData);
}

bool BattleActorHero::IsCanUseSkill() {
    return !hasStuned() && !hasCannotUseSkill() && !IsDead() && !RunEnded();
}

void BattleActorHero::ReviveRole() {
    BattleActor::ReviveRole();
    heroBattleData->ReviveRole();
    UpdateShowAll();
    if (BattleDataManager::Instance) BattleDataManager::Instance->heroReviveCount += 1;
    ShowPassiveSkillStyle("Revive");
    UseSkillsByConditionId(4, "[skills on revive]");
}

void BattleActorHero::AddDebuff(const std::shared_ptr<DebuffData>& debuffData) {
    heroBattleData->debuffDatas.Add(debuffData);
    heroBattleData->UpdateBattleRoleData(true);
    UpdateShowAll();
}

void BattleActorHero::RemoveDebuff(const DebuffData* debuffData) {
    if (!heroBattleData) return;
    heroBattleData->debuffDatas.Remove(debuffData);
    heroBattleData->UpdateBattleRoleData(true);
    UpdateShowAll();
}

void BattleActorHero::ClearDebuffAll() {
    if (!heroBattleData) return;
    heroBattleData->debuffDatas.Clear();
    heroBattleData->UpdateBattleRoleData(true);
    UpdateShowAll();
}

void BattleActorHero::StopBattleSkill() {
    StopAllTimer();
    if (!heroBattleData) return;
    heroBattleData->battleGetRoleData.ClearData();
    heroBattleData->battleGetRoleDataRatio.ClearData();
    heroBattleData->UpdateBattleRoleData(true);
    UpdateShowAll();
}

void BattleActorHero::OnDisable() {
    StopBattleSkill();
}

void BattleActorHero::OnDestroy() {
    currentTarget = nullptr;
    BattleActor::OnDestroy();
}

void BattleActorHero::OnEnterNewLayer_UseAttributePromotionLevelSkill() {
    UseSkillsByConditionId(2, "[attribute skills of each new layer]");
}

bool BattleActorHero::IsInborn(int skillId) const {
    return std::find(heroSkillIds.begin(), heroSkillIds.end(), skillId) != heroSkillIds.end();
}

BattleActor* BattleActorHero::Opponent() const {
    return currentTarget;
}

bool BattleActorHero::TargetAlive() const {
    return currentTarget && !currentTarget->IsDead();
}

BaseRoleData* BattleActorHero::FightGains(bool rate) {
    if (!heroBattleData) return nullptr;
    return rate ? &heroBattleData->battleGetRoleDataRatio : &heroBattleData->battleGetRoleData;
}

BuffDatas* BattleActorHero::Buffs() {
    return heroBattleData ? &heroBattleData->buffDatas : nullptr;
}

void BattleActorHero::Strike(int skillId, double amount, std::string_view logFormat) {
    if (!currentTarget || !heroBattleData) return;
    LC_LOG_DEBUG(Battle, FightText::Format(logFormat, SkillName(skillId), amount));
    currentTarget->BeHurtSkillDamage(*heroBattleData, amount, skillId, false);
}

double BattleActorHero::SkillAmount(const BattleSkillData& s) {
    return std::fabs(F::Value(s));
}

void BattleActorHero::RestartRepeating(XTimer::Timer& timer, float interval, std::function<void()> tick) {
    CancelTimer(timer);
    timer = Every(interval, kRepeatForever, std::move(tick));
}

engine::Node* BattleActorHero::DelayedStrike(const SkillPtr& s, engine::Vec2 at, float delay,
                                             std::string_view logFormat, bool withStatus) {
    engine::Node* obj = GetSkillEffect(std::to_string(s->skill_ID));
    PlaceEffect(obj, at);
    engine::NodeRef ref = obj ? obj->Ref() : engine::NodeRef();
    After(delay, [this, s, ref, format = std::string(logFormat), withStatus] {
        Strike(s->skill_ID, SkillAmount(*s), format);
        if (withStatus && currentTarget) currentTarget->AddStatus(F::Status(*s), F::StatusTimeRate(*s));
        HideEffect(ref);
    });
    return obj;
}

void BattleActorHero::FlyingStrike(const SkillPtr& s, float seconds, std::string_view logFormat) {
    if (!currentTarget) return;
    engine::Node* obj = GetSkillEffect(std::to_string(s->skill_ID));
    PlaceEffect(obj, WorldPosition());
    engine::NodeRef ref = obj ? obj->Ref() : engine::NodeRef();
    FlyEffect(obj, currentTarget->WorldPosition(), seconds, [this, s, ref, format = std::string(logFormat)] {
        Strike(s->skill_ID, SkillAmount(*s), format);
        HideEffect(ref);
    });
}

// ---- skill triggers ----

void BattleActorHero::UseSkill(const SkillPtr& item) {
    if (!item || item->skill_Lv == 0 || F::ConditionId(*item) >= 100 || !F::TargetsOwner(*item)) return;
    BaseRoleData& layer = F::Effect(*item, 1) == 0.0f ? heroBattleData->levelGetRoleDataRatio
                                                      : heroBattleData->levelGetRoleData;
    layer.AddItem(static_cast<int>(F::Effect(*item, 0)), F::Value(*item));
    LC_LOG_DEBUG(Battle, "used skill " + SkillName(item->skill_ID));
}

void BattleActorHero::UseSkillsByConditionId(int conditionId, std::string_view strLogTitle) {
    auto list = Book() ? Book()->GetSkillsByConditionId(conditionId) : std::nullopt;
    if (!list) return;
    std::stable_sort(list->begin(), list->end(), [](const SkillPtr& a, const SkillPtr& b) {
        return F::Effect(*a, 0) > F::Effect(*b, 0);
    });
    for (const auto& s : *list) {
        if (s->skill_Lv <= 0) continue;
        const int id = static_cast<int>(F::Effect(*s, 0));
        const double v = F::Value(*s);
        const bool rate = F::Effect(*s, 1) == 0.0f;
        if (id == AttrId::HP) {
            HealBy(s->skill_ID, rate ? getHpMax() * v : v);
        } else if (id == AttrId::revive) {
            heroBattleData->AddRevive(v);
        } else {
            (rate ? heroBattleData->levelGetRoleDataRatio : heroBattleData->levelGetRoleData).AddItem(id, v);
        }
        LC_LOG_DEBUG(Battle, FightText::Format("{0} [{1} {2}]: {3}", strLogTitle, s->skill_ID,
                                               SkillName(s->skill_ID), v));
    }
    heroBattleData->UpdateLevelRoleData();
    heroBattleData->UpdateBattleRoleData(true);
    UpdateShowAll();
}

void BattleActorHero::UseBattleSkills_101() {
    auto list = Book() ? Book()->GetSkillsByConditionId(101) : std::nullopt;
    if (!list) return;
    battleSkillTimers.clear();
    for (const auto& s : *list) {
        if (IsInborn(s->skill_ID)) continue;
        const float interval = F::Interval(*s);
        if (!F::TargetsOwner(*s)) {
            if (interval > 0) {
                battleSkillTimers.push_back(
                    Every(interval, kRepeatForever, [this, s] { UseAttackTypeSkill(s); }));
            } else {
                const float delay = F::Condition(*s, 2) <= 0 ? 0.02f : F::Condition(*s, 2);
                After(delay, [this, s] { UseAttackTypeSkill(s); });
            }
        } else if (interval > 0) {
            battleSkillTimers.push_back(Every(interval, kRepeatForever, [this, s] { OwnRepeatingTick(s); }));
        }
    }
}

void BattleActorHero::OwnRepeatingTick(const SkillPtr& s) {
    if (!IsCanUseSkill()) return;
    if (s->changeParamType != AttrId::HP) {
        AddFightGain(*s);
        heroBattleData->UpdateBattleRoleData(true);
        if (F::HasStatus(*s)) AddStatus(F::Status(*s), F::StatusTimeRate(*s));
        UpdateShowAll();
    } else {
        Heal(*s);
        if (F::HasStatus(*s)) AddStatus(F::Status(*s), F::StatusTimeRate(*s));
    }
}

void BattleActorHero::UseSkills_102Or103(double hp, double hpMax, int conditionTarget, int conditionId) {
    if (!heroBattleData || !Book()) return;
    ForEachTriggered(Book()->GetSkillsByConditionId(conditionId), conditionTarget, true,
                     [&](const SkillPtr& s) {
                         const double ratio = hp / hpMax;
                         const double threshold = F::Condition(*s, 2);
                         if (!F::TargetsOwner(*s)) {
                             if (F::Once(*s) == 1 && ratio < threshold && s->changeParamType == AttrId::HP) {
                                 UseAttackTypeSkill(s);
                                 s->canUseCount -= 1;
                             }
                             return;
                         }
                         const bool met = conditionId == 103 ? ratio > threshold : ratio < threshold;
                         if (s->changeParamType != AttrId::HP) {
                             if (F::Once(*s) > 0) s->canUseCount -= 1;
                             SetThresholdBuff(*s, met, true);
                             heroBattleData->UpdateBattleRoleData(true);
                             UpdateShowAll();
                         } else if (met) {
                             if (F::Once(*s) > 0) s->canUseCount -= 1;
                             Heal(*s);
                         }
                     });
}

void BattleActorHero::UseSkills_104(int conditionTarget) {
    if (!heroBattleData || !Book()) return;
    ForEachTriggered(Book()->GetSkillsByConditionId(104), conditionTarget, false, [&](const SkillPtr& s) {
        const bool damage = s->changeParamType == AttrId::HP;
        if (F::TargetsOwner(*s)) {
            if (!damage) {
                AddFightGain(*s);
                heroBattleData->UpdateBattleRoleData(true);
                AddStatus(F::Status(*s), F::StatusTimeRate(*s));
                UpdateShowAll();
            } else {
                Heal(*s);
            }
        } else if (F::Once(*s) != 1) {
            if (F::Time(*s) > 0) {
                PutTimedDebuffOnOpponent(*s, F::Time(*s));
            } else {
                if (damage) UseAttackTypeSkill(s);
                if (currentTarget) currentTarget->AddStatus(F::Status(*s), F::StatusTimeRate(*s));
            }
        } else if (damage) {
            UseAttackTypeSkill(s);
        }
    });
}

void BattleActorHero::UseSkills_105Or106(int conditionTarget, int conditionId) {
    if (!heroBattleData || !Book()) return;
    ForEachTriggered(Book()->GetSkillsByConditionId(conditionId), conditionTarget, true,
                     [&](const SkillPtr& s) {
                         if (s->changeParamType != AttrId::HP)
                             return;  // an own attribute skill does nothing here
                         if (F::TargetsOwner(*s)) {
                             Heal(*s);
                         } else if (TargetAlive()) {
                             UseAttackTypeSkill(s);
                         }
                     });
}

void BattleActorHero::UseAttackTypeSkill(const SkillPtr& s) {
    if (!s || !IsCanUseSkill() || !TargetAlive()) return;
    engine::Node* obj = GetSkillEffect(std::to_string(s->skill_ID));
    PlaceEffect(obj, WorldPosition());
    SetEffectText(obj, SkillName(s->skill_ID));
    engine::NodeRef ref = obj ? obj->Ref() : engine::NodeRef();
    FlyEffect(obj, currentTarget->WorldPosition(), skillMoveTime, [this, ref, s] {
        HideEffect(ref);
        if (!currentTarget || !heroBattleData) return;
        const double damage = F::Value(*s) * (s->isEffectRate ? currentTarget->getHpMax() : 1.0);
        currentTarget->BeHurtSkillDamage(*heroBattleData, damage, s->skill_ID, F::ConditionId(*s) == 105);
        if (F::HasStatus(*s)) currentTarget->AddStatus(F::Status(*s), F::StatusTimeRate(*s));
    });
}

}  // namespace lc
