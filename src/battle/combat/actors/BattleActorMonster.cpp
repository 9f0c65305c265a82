#include "battle/combat/actors/BattleActorMonster.h"

#include <algorithm>

#include "battle/combat/actors/BattleActorHero.h"
#include "battle/combat/actors/BattleResources.h"
#include "battle/combat/actors/FightEvents.h"
#include "battle/combat/actors/FightServices.h"
#include "battle/combat/actors/FightText.h"
#include "battle/combat/actors/FighterParamView.h"
#include "battle/combat/actors/SkillFields.h"
#include "battle/map/BattleDataManager.h"
#include "battle/map/BattleMapGridData.h"
#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/GameSettings.h"
#include "core/scene/Util.h"
#include "engine/platform/Log.h"
#include "engine/platform/RandomService.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "roles/HeroBattleData.h"
#include "roles/StatusNames.h"

namespace lc {

using F = SkillFields;

const std::vector<std::string> BattleActorMonster::monsterNames = {"", "monster_kind_1", "monster_kind_2",
                                                                   "monster_kind_3"};

namespace {

bool RunEnded() {
    return BattleDataManager::Instance && BattleDataManager::Instance->isEnd;
}

int CurrentLayer() {
    const auto& run = BattleDataManager::Instance;
    return run && run->currentMapLayer ? run->currentMapLayer->mapLevelLayer : 1;
}

// Draws `count` entries of `from` without repetition, each uniform over those left.
std::vector<int> DrawWithoutRepetition(std::vector<int> from, int count) {
    std::vector<int> drawn;
    for (int i = 0; i < count && !from.empty(); ++i) {
        const int k = engine::RandomService::Instance().Range(0, static_cast<int>(from.size()));
        drawn.push_back(from[k]);
        from.erase(from.begin() + k);
    }
    return drawn;
}

}  // namespace

const BaseRoleData* BattleActorMonster::Numbers() const {
    return enemyData ? &enemyData->lastEnemyData : nullptr;
}

const RoleStatusDatas* BattleActorMonster::Statuses() const {
    return enemyData ? &enemyData->enemyStatusDatas : nullptr;
}

RoleStatusDatas* BattleActorMonster::MutableStatuses() {
    return enemyData ? &enemyData->enemyStatusDatas : nullptr;
}

BattleActor* BattleActorMonster::Opponent() const {
    return currentTarget;
}

bool BattleActorMonster::HeroDead() const {
    return !currentTarget || currentTarget->IsDead();
}

void BattleActorMonster::SetData(std::shared_ptr<LevelEnemyData> eData) {
    if (enemyData && enemyData != eData) {
        enemyData->actionBeHurtInfo = nullptr;
        enemyData->enemyStatusDatas.onAddStatus = nullptr;
    }
    enemyData = std::move(eData);
    bossData = std::dynamic_pointer_cast<LevelBossData>(enemyData);
    std::string name;
    if (bossData) {
        LoadBossSkills();
        if (bossData->bossConfig) name = ConfigNames::Boss(*bossData->bossConfig);
    } else {
        bossSkillDatas.ClearAllData();
        const int type = enemyData && enemyData->monsterConfig ? enemyData->monsterConfig->type : 0;
        if (type >= 0 && type < static_cast<int>(monsterNames.size()))
            name = Util::LangText(monsterNames[type]);
    }
    monsterName = name;
    if (hpBg) {
        const bool big = bossData && bossData->bossConfig && bossData->bossConfig->bossType >= 2;
        hpBg->Rect().SetAnchoredPosition({0.0f, big ? 180.0f : 146.0f});
    }
    CreateActorPortrait();
    if (!enemyData) return;
    UpdateShowAll(enemyData->lastEnemyData);
    enemyData->actionBeHurtInfo = Guard([this](const BeHurtInfo& info) { On_actionBeHurtInfo(info); });
    enemyData->enemyStatusDatas.onAddStatus =
        Guard([this](const std::shared_ptr<RoleStatusData>& s) { StartShowStatus(s); });
}

void BattleActorMonster::CreateActorPortrait() {
    engine::Node* self = GetNode();
    if (!portraitPartsFound_) {
        portraitPartsFound_ = true;
        atkEffect = self->Find("attackEffs/atkEffect");
        if (atkEffect) atkEffect->SetActive(false);
        attackEffsParent = self->Find("attackEffs");
        attackEffPool = NodePool(atkEffect);
        hitEffect = self->Find("hitEffs/MonsterAttack");
        if (hitEffect) hitEffect->SetActive(false);
        hitEffPool = NodePool(hitEffect);
    }
    if (!actorImg || !enemyData) return;
    for (size_t i = 0; i < actorImg->ChildCount(); ++i) {
        if (!actorImg->Child(i)->IsDestroyed()) {
            actorImg->Child(i)->Destroy();
            break;
        }
    }
    const std::string path =
        bossData && bossData->bossConfig
            ? "Battle/BattleMonster/BattleBoss_" + std::to_string(bossData->bossConfig->bossId)
            : "Battle/BattleMonster/BattleMonster_" +
                  std::to_string(enemyData->monsterConfig ? enemyData->monsterConfig->type : 0);
    auto portrait = BattleResources::Instantiate(path);
    if (!portrait) {
        LC_LOG_ERROR(Battle, "no template at this path: " + path);
        imgPortrait = nullptr;
        return;
    }
    if (auto* own = actorImg->GetComponent<engine::Image>()) own->SetEnabled(false);
    portrait->Rect().SetLocalScale({1.0f, 1.0f});
    portrait->Rect().SetAnchoredPosition({0.0f, 0.0f});
    engine::Node* node = actorImg->AddChild(std::move(portrait));
    imgPortrait = node->Find<engine::Image>("imgPortrait");
    // A monster stands on its cell's coloured shape, so colour and shape still show in the fight.
    if (auto* shape = node->Find<engine::Image>("imgShape"); shape && enemyData->monsterConfig)
        shape->sprite = "SA_Battle/" + BattleMapGridData::ShapeSpriteName(enemyData->monsterConfig->shape,
                                                                          enemyData->monsterConfig->color);
}

std::vector<int> BattleActorMonster::HandOutLevels(int points, int slots, int maxLv) {
    if (slots <= 0) return {};
    if (points >= slots * maxLv) return std::vector<int>(slots, maxLv);
    std::vector<int> levels(slots, 1);
    std::vector<BossSkillLv> open;
    for (int i = 0; i < slots; ++i) open.push_back({1, i});
    int remaining = points - slots;
    for (int draws = 0; remaining > 0 && !open.empty() && draws < 32767; ++draws) {
        const int k = engine::RandomService::Instance().Range(0, static_cast<int>(open.size()));
        BossSkillLv& entry = open[k];
        if (entry.skillLv < maxLv) {
            entry.skillLv += 1;
            remaining -= 1;
        }
        if (entry.skillLv >= maxLv) {
            levels[entry.index] = entry.skillLv;
            open.erase(open.begin() + k);
        }
    }
    for (const auto& entry : open) levels[entry.index] = entry.skillLv;
    return levels;
}

void BattleActorMonster::LoadBossSkills() {
    bossSkillDatas.ClearAllData();
    if (!bossData || !bossData->bossConfig) return;
    const Configs::Boss& boss = *bossData->bossConfig;
    const std::vector<int> inborn = boss.inbornSkills ? *boss.inbornSkills : std::vector<int>();
    const std::vector<int> acquired = boss.acquiredSkills ? *boss.acquiredSkills : std::vector<int>();
    const int inbornCount = static_cast<int>(inborn.size());
    std::vector<int> ids = inborn;
    if (boss.acquiredSkillNum < static_cast<int>(acquired.size())) {
        for (int id : DrawWithoutRepetition(acquired, boss.acquiredSkillNum)) ids.push_back(id);
    } else {
        ids.insert(ids.end(), acquired.begin(), acquired.end());
    }
    const int slots = boss.acquiredSkillNum + inbornCount;
    bool developerList = false;
    if (isUseTestSkill) {
        LC_LOG_INFO(Battle, "boss skills set by hand for testing");
        ids = testSetBossSkills;
    }
    if (GameSettings::Instance().IsDebug() && !testSkillIds.empty()) {
        LC_LOG_INFO(Battle, "boss skills set by hand for testing");
        ids.assign(testSkillIds.begin(),
                   testSkillIds.begin() + std::min<size_t>(testSkillIds.size(), std::max(slots, 0)));
        developerList = true;
    }
    const int periods = bossData->bossBaseLayer != 0 ? CurrentLayer() / bossData->bossBaseLayer : 1;
    const int points = boss.initSkillTotalLv + boss.skillTotalLvGrowth * (periods - 1);
    LC_LOG_INFO(Battle, FightText::Format("boss skill points={0}, inborn skills={1}, acquired skills={2}",
                                          points, inbornCount, boss.acquiredSkillNum));
    std::vector<int> levels;
    if (points <= inbornCount) {
        levels.assign(std::max(points, 0), 1);
        if (!developerList) ids = DrawWithoutRepetition(inborn, std::max(points, 0));
    } else if (points < slots) {
        levels.assign(points, 1);
        ids = inborn;
        for (int id : DrawWithoutRepetition(acquired, points - inbornCount)) ids.push_back(id);
    } else {
        levels = HandOutLevels(points, slots, BattleSkillDatas::SkillMaxLv());
    }
    if (ids.size() != levels.size()) LC_LOG_ERROR(Battle, "boss skill ids and levels differ in count");
    // The report is only put together when its line will be written.
    const bool reporting = engine::Log::Enabled(engine::LogDomain::Battle, engine::LogLevel::Info);
    std::string report = "boss skills loaded: ";
    for (size_t i = 0; i < std::min(ids.size(), levels.size()); ++i) {
        if (levels[i] == 0) continue;
        bossSkillDatas.AddLevelsSkill(ids[i], levels[i], false);
        if (reporting) report += FightText::Format("\n{0}=>Lv{1}", SkillName(ids[i]), levels[i]);
    }
    LC_LOG_INFO(Battle, report);
}

void BattleActorMonster::UseBeginSkills() {
    for (const auto& skill : bossSkillDatas.AllSkills()) {
        if (skill->skill_Lv > 0) skill->canUseCount = F::UsesPerFight(*skill);
    }
    std::vector<SkillPtr> skills;
    if (auto list = bossSkillDatas.GetSkillsByConditionId(1)) {
        for (const auto& s : *list) {
            if (s->skill_Lv > 0) skills.push_back(s);
        }
    }
    RunBeginSkill(std::move(skills), 0);
    UseSkills_102Or103(getHp(), getHpMax(), 0, 102);
    UseSkills_102Or103(getHp(), getHpMax(), 0, 103);
}

void BattleActorMonster::RunBeginSkill(std::vector<SkillPtr> skills, size_t index) {
    if (index >= skills.size()) {
        UseSkills_101();
        return;
    }
    const SkillPtr& skill = skills[index];
    UseSkill(skill);
    engine::Node* style = ShowPassiveSkillStyle(std::to_string(skill->skill_ID));
    SetEffectText(style, SkillName(skill->skill_ID));
    Refresh();
    After(0.1f, [this, skills = std::move(skills), index]() mutable {
        RunBeginSkill(std::move(skills), index + 1);
    });
}

void BattleActorMonster::UpdateLogic(float deltaTime) {
    if (!enemyData) return;
    enemyData->Update(deltaTime);
    AttackTime& timer = *enemyData->lastEnemyData.attackTime;
    if (!timer.isCanAtk || hasStuned() || !currentTarget) return;
    PlayAttackAudio();
    AttackEff(
        currentTarget->WorldPosition(), [this] { OnAttackArrive(); }, 0.2f);
    timer.Reset();
}

void BattleActorMonster::PlayAttackAudio() {
    FightServices::PlaySound("guaiWuGongJi");
}

void BattleActorMonster::OnAttackArrive() {
    if (!currentTarget || !enemyData) return;
    if (hitEffect) {
        engine::Node* hit = hitEffPool.Get(hitEffect->Parent());
        PlaceEffect(hit, currentTarget->WorldPosition());
        engine::NodeRef ref = hit ? hit->Ref() : engine::NodeRef();
        After(0.2f, [this, ref] { hitEffPool.Release(ref.Get()); });
    }
    currentTarget->BeHurt(*enemyData);
    currentTarget->UpdateShowHp();
}

void BattleActorMonster::SetTarget(BattleActorHero* actorHero) {
    currentTarget = actorHero;
    if (currentTarget) {
        currentTarget->onBeHurtInfoToTarget =
            Guard([this](const BeHurtInfo& info, bool isSkill) { OnHeroBeHurt(info, isSkill); });
    }
}

BeHurtInfo BattleActorMonster::BeHurt(HeroBattleData& heroBattleData) {
    if (hasInvincibility() || hasNoHurt()) {
        ShowStatusName(hasInvincibility() ? StatusNames::Invincibility : StatusNames::NoHurt);
        return {};
    }
    BeHurtAnm();
    const BeHurtInfo info = enemyData->BeHurt(heroBattleData);
    if (info.reflectDamage > 0 && !heroBattleData.isDie && currentTarget) {
        currentTarget->BeHurtSkillDamage(enemyData.get(), info.reflectDamage, false, -1);
    }
    if (onBeHurtInfoToTarget) onBeHurtInfoToTarget(info, false);
    UseSkills_104(1);
    UseSkills_102Or103(getHp(), getHpMax(), 0, 102);
    UseSkills_102Or103(getHp(), getHpMax(), 0, 103);
    return info;
}

BeHurtInfo BattleActorMonster::BeHurtSkillDamage(HeroBattleData& heroBattleData, double skillDamage,
                                                 int skillID, bool isCanCrit) {
    BeHurtAnm();
    const BeHurtInfo info = enemyData->BeHurtSkillDamage(&heroBattleData, skillDamage, isCanCrit, skillID);
    if (onBeHurtInfoToTarget) onBeHurtInfoToTarget(info, true);
    UseSkills_102Or103(getHp(), getHpMax(), 0, 102);
    UseSkills_102Or103(getHp(), getHpMax(), 0, 103);
    return info;
}

void BattleActorMonster::On_actionBeHurtInfo(const BeHurtInfo& info) {
    ShowHitReport(info);
}

void BattleActorMonster::OnHeroBeHurt(const BeHurtInfo& info, bool isSkill) {
    if (info.lastDamage > 0 && enemyData) {
        const double v = info.lastDamage * enemyData->lastEnemyData.suckBlood / 100.0;
        if (v > 0) AddHp(v, true);
    }
    if (!isSkill) UseSkills_104(0);
    if (currentTarget) UseSkills_102Or103(currentTarget->getHp(), currentTarget->getHpMax(), 1, 102);
    if (info.isDodge) UseSkills_105Or106(1, 105);
    if (info.isCrit) UseSkills_105Or106(0, 106);
}

void BattleActorMonster::AddHp(double hpChangeValue, bool isShowText) {
    if (IsDead()) return;
    BaseRoleData& me = enemyData->lastEnemyData;
    me.HP = std::min(me.HP + hpChangeValue, me.HPMax);
    UpdateShowHp();
    UseSkills_102Or103(me.HP, me.HPMax, 0, 102);
    UseSkills_102Or103(me.HP, me.HPMax, 0, 103);
    if (static_cast<float>(hpChangeValue) >= 0.1f && isShowText) {
        Msg::ShowNumberText.Broadcast(HpTextPosition(), hpChangeValue, 2);
    }
}

void BattleActorMonster::UpdateShowHp() {
    if (enemyData) BattleActor::UpdateShowHp(enemyData->lastEnemyData.HP, enemyData->lastEnemyData.HPMax);
}

void BattleActorMonster::UpdateShowAll() {
    if (enemyData) UpdateShowAll(enemyData->lastEnemyData);
}

void BattleActorMonster::UpdateShowAll(const BaseRoleData& roleData) {
    BattleActor::UpdateShowAll(roleData);
    if (miniParam) miniParam->UpdateShow(roleData);
}

void BattleActorMonster::OnEnable() {
    if (auto* view = dynamic_cast<engine::Component*>(miniParam)) view->GetNode()->SetActive(true);
}

void BattleActorMonster::OnDisable() {
    if (auto* view = dynamic_cast<engine::Component*>(miniParam)) view->GetNode()->SetActive(false);
}

void BattleActorMonster::ReviveRole() {
    BattleActor::ReviveRole();
    enemyData->ReviveRole();
    UpdateShowAll();
    ShowPassiveSkillStyle("Revive");
    UseSkillsByConditionId(4, "[skills on revive]");
    const BaseRoleData& me = enemyData->lastEnemyData;
    if (me.HP < me.HPMax) AddHp(me.HPMax - me.HP, false);
}

bool BattleActorMonster::IsCanUseSkill() {
    return !hasStuned() && !hasCannotUseSkill() && !IsDead() && !RunEnded() && !HeroDead();
}

void BattleActorMonster::AddDebuff(const std::shared_ptr<DebuffData>& debuffData) {
    if (!enemyData) return;
    enemyData->debuffDatas.Add(debuffData);
    Refresh();
}

void BattleActorMonster::RemoveDebuff(const DebuffData* debuffData) {
    if (!enemyData) return;
    enemyData->debuffDatas.Remove(debuffData);
    Refresh();
}

void BattleActorMonster::Refresh() {
    if (!enemyData) return;
    enemyData->UpdateDatas();
    UpdateShowAll();
}

BaseRoleData* BattleActorMonster::FightGains(bool rate) {
    if (!enemyData) return nullptr;
    return rate ? &enemyData->battleGetRoleDataRatio : &enemyData->battleGetRoleData;
}

BuffDatas* BattleActorMonster::Buffs() {
    return enemyData ? &enemyData->buffDatas : nullptr;
}

// ---- skill triggers ----

void BattleActorMonster::UseSkill(const SkillPtr& item) {
    if (!item || !enemyData || item->skill_Lv == 0 || F::ConditionId(*item) >= 100 || !F::TargetsOwner(*item))
        return;
    const int id = static_cast<int>(F::Effect(*item, 0));
    if (id == AttrId::revive) {
        enemyData->AddRevive(F::Value(*item));
    } else {
        (F::Effect(*item, 1) == 0.0f ? enemyData->battleGetRoleDataRatio : enemyData->battleGetRoleData)
            .AddItem(id, F::Value(*item));
    }
    LC_LOG_DEBUG(Battle, "used skill " + SkillName(item->skill_ID));
}

void BattleActorMonster::UseSkillsByConditionId(int conditionId, std::string_view strLogTitle) {
    auto list = bossSkillDatas.GetSkillsByConditionId(conditionId);
    if (!list || !enemyData) return;
    std::stable_sort(list->begin(), list->end(), [](const SkillPtr& a, const SkillPtr& b) {
        return F::Effect(*a, 0) > F::Effect(*b, 0);
    });
    for (const auto& s : *list) {
        if (s->skill_Lv <= 0) continue;
        const int id = static_cast<int>(F::Effect(*s, 0));
        const double v = F::Value(*s);
        const bool flat = F::Effect(*s, 1) != 0.0f;
        if (id != AttrId::HP && id != AttrId::revive) {
            (flat ? enemyData->battleGetRoleData : enemyData->battleGetRoleDataRatio).AddItem(id, v);
        }
        if (id == AttrId::revive) enemyData->AddRevive(v);
        if (id == AttrId::HP || id == AttrId::HPMax) HealBy(s->skill_ID, flat ? v : getHpMax() * v);
        LC_LOG_DEBUG(Battle, FightText::Format("{0} [{1} {2}]: {3}", strLogTitle, s->skill_ID,
                                               SkillName(s->skill_ID), v));
    }
    Refresh();
}

void BattleActorMonster::UseSkills_101() {
    auto list = bossSkillDatas.GetSkillsByConditionId(101);
    if (!list) return;
    battleSkillTimers.clear();
    for (const auto& s : *list) {
        const float interval = F::Interval(*s);
        const float delay = F::Condition(*s, 2) <= 0 ? 0.02f : F::Condition(*s, 2);
        if (!F::TargetsOwner(*s)) {
            if (interval > 0) {
                battleSkillTimers.push_back(
                    Every(interval, kRepeatForever, [this, s] { UseAttackTypeSkill(s); }));
            } else {
                After(delay, [this, s] { UseAttackTypeSkill(s); });
            }
        } else if (interval > 0) {
            After(delay, [this, s] { UseSkills_101_TargetSelfLoop(s); });
        } else if (enemyData) {
            if (s->changeParamType == AttrId::revive) {
                enemyData->AddRevive(F::Value(*s));
            } else {
                AddFightGain(*s);
                enemyData->UpdateDatas();
                if (F::HasStatus(*s)) AddStatus(F::Status(*s), F::StatusTimeRate(*s));
                UpdateShowAll();
            }
        }
    }
}

void BattleActorMonster::UseSkills_101_TargetSelfLoop(const SkillPtr& s) {
    battleSkillTimers.push_back(Every(F::Interval(*s), kRepeatForever, [this, s] {
        if (!IsCanUseSkill() || !enemyData) return;
        if (s->changeParamType == AttrId::HP) {
            Heal(*s);
        } else if (F::Time(*s) <= 0) {
            AddFightGain(*s);
            enemyData->UpdateDatas();
        } else {
            auto buff = enemyData->buffDatas.Add(std::make_shared<BuffData>(
                BuffData{s->skill_ID, s->changeParamType, F::Effect(*s, 1), F::Value(*s)}));
            Refresh();
            After(F::Time(*s), [this, buff] {
                if (!enemyData) return;
                enemyData->buffDatas.Remove(buff.get());
                Refresh();
            });
        }
        if (s->changeParamType != AttrId::HP) UpdateShowAll();
        if (F::HasStatus(*s)) AddStatus(F::Status(*s), F::StatusTimeRate(*s));
    }));
}

void BattleActorMonster::UseSkills_102Or103(double hp, double hpMax, int conditionTarget, int conditionId) {
    if (!enemyData) return;
    ForEachTriggered(bossSkillDatas.GetSkillsByConditionId(conditionId), conditionTarget, true,
                     [&](const SkillPtr& s) {
                         const double ratio = hp / hpMax;
                         const double threshold = F::Condition(*s, 2);
                         if (!F::TargetsOwner(*s)) {
                             if (F::Once(*s) == 1 && ratio < threshold && s->changeParamType == AttrId::HP) {
                                 s->canUseCount -= 1;
                                 UseAttackTypeSkill(s);
                             }
                             return;
                         }
                         const bool met = conditionId == 103 ? ratio > threshold : ratio < threshold;
                         if (s->changeParamType != AttrId::HP) {
                             if (F::Once(*s) > 0) s->canUseCount -= 1;
                             SetThresholdBuff(*s, met, false);
                             Refresh();
                         } else if (met) {
                             if (F::Once(*s) > 0) s->canUseCount -= 1;
                             Heal(*s);
                         }
                     });
}

void BattleActorMonster::UseSkills_104(int conditionTarget) {
    if (!enemyData) return;
    ForEachTriggered(bossSkillDatas.GetSkillsByConditionId(104), conditionTarget, false,
                     [&](const SkillPtr& s) {
                         if (F::TargetsOwner(*s)) {
                             OwnTriggeredGain(s);
                         } else if (F::Once(*s) != 1) {
                             if (F::Time(*s) > 0) {
                                 PutTimedDebuffOnOpponent(*s, F::Time(*s));
                             } else {
                                 UseAttackTypeSkill(s);
                             }
                         } else if (s->changeParamType == AttrId::HP) {
                             UseAttackTypeSkill(s);
                         }
                     });
}

void BattleActorMonster::UseSkills_105Or106(int conditionTarget, int conditionId) {
    if (!enemyData) return;
    ForEachTriggered(bossSkillDatas.GetSkillsByConditionId(conditionId), conditionTarget, true,
                     [&](const SkillPtr& s) {
                         if (F::TargetsOwner(*s)) {
                             OwnTriggeredGain(s);
                         } else if (s->changeParamType == AttrId::HP) {
                             UseAttackTypeSkill(s);
                         }
                     });
}

void BattleActorMonster::OwnTriggeredGain(const SkillPtr& s) {
    if (s->changeParamType == AttrId::HP) {
        Heal(*s);
        return;
    }
    AddFightGain(*s);
    enemyData->UpdateDatas();
    AddStatus(F::Status(*s), F::StatusTimeRate(*s));
    UpdateShowAll();
}

void BattleActorMonster::UseAttackTypeSkill(const SkillPtr& s) {
    if (!s || !IsCanUseSkill() || !currentTarget || HeroDead()) return;
    PlaySkillAudio(s->skill_ID);
    engine::Node* obj = GetSkillEffect(std::to_string(s->skill_ID));
    PlaceEffect(obj, WorldPosition());
    SetEffectText(obj, SkillName(s->skill_ID));
    constexpr int kSelfStatusSkill = 2210;
    if (s->skill_ID == kSelfStatusSkill) AddStatus(F::Status(*s), F::StatusTimeRate(*s));
    engine::NodeRef ref = obj ? obj->Ref() : engine::NodeRef();
    FlyEffect(obj, currentTarget->WorldPosition(), skillMoveTime, [this, ref, s] {
        HideEffect(ref);
        BattleActorHero* hero = currentTarget;
        if (!hero || !hero->heroBattleData) return;
        const int attr = static_cast<int>(F::Effect(*s, 0));
        if (attr != AttrId::HP) {
            auto debuff = F::Debuff(*s);
            hero->AddDebuff(debuff);
            engine::NodeRef heroNode = hero->GetNode()->Ref();
            After(F::Time(*s), [this, heroNode, debuff] {
                if (heroNode.Get() && currentTarget) currentTarget->RemoveDebuff(debuff.get());
            });
        } else {
            const double damage = F::Value(*s) * (s->isEffectRate ? hero->getHpMax() : 1.0);
            hero->BeHurtSkillDamage(enemyData.get(), damage, false, s->skill_ID);
        }
        if (F::HasStatus(*s) && s->skill_ID != kSelfStatusSkill)
            hero->AddStatus(F::Status(*s), F::StatusTimeRate(*s));
    });
}

}  // namespace lc
