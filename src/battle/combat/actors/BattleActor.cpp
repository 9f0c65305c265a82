#include "battle/combat/actors/BattleActor.h"
#include "core/LocalizationManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "battle/combat/actors/BattleResources.h"
#include "battle/combat/actors/FightEvents.h"
#include "battle/combat/actors/FightServices.h"
#include "battle/combat/actors/FightText.h"
#include "battle/combat/actors/SkillFields.h"
#include "config/ConfigManager.h"
#include "config/ConfigNames.h"
#include "core/scene/Util.h"
#include "engine/platform/Presentation.h"
#include "engine/res/Template.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "roles/StatusNames.h"

namespace lc {

const std::map<int, std::string> BattleActor::skillAudioNames = {{1042, "diuGeChuiZi"},
                                                                 {2022, "diuGeChuiZi"}};

namespace {
const std::string kSkillStyles = "Battle/SkillStyles/";
}

void BattleActor::InitFind() {
    engine::Node* self = GetNode();
    actorImg = self->Find("actorImg");
    imgHpValue = self->Require<engine::Image>("hpBg/imgHpValue");
    textInfo = self->Find<engine::Text>("infoBg/Scroll View/Viewport/textInfo");
    if (textInfo) infoFontSize = textInfo->fontSize;
    hpBg = self->Find("hpBg");
    textHpValue = self->Require<engine::Text>("hpBg/textHpValue");
    infoBg = self->Find("infoBg");
    btnOpenSkillView = self->Find("infoBg/btnOpenSkillView");
    statusParent = self->Find("statusParent");
    skillEffsParent = self->Find("skillEffs");
    if (!skillEffsParent) skillEffsParent = self->CreateChild("skillEffs");
    if (const engine::Template* tpl = BattleResources::Find(kSkillStyles + "defaultSkillEffect")) {
        skillEffPool = NodePool(&tpl->Prototype());
    }
    stateStyleItems.clear();
    if (statusParent) {
        for (size_t i = 0; i < statusParent->ChildCount(); ++i) {
            stateStyleItems.emplace_back(statusParent->Child(i));
            stateStyleItems.back().SetActive(false);
        }
    }
    // The skill view is opened by the battle screen; the fighter's own button does nothing.
    if (btnOpenSkillView) {
        if (auto* button = btnOpenSkillView->GetComponent<engine::Button>()) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([] {});
        }
    }
}

void BattleActor::AttackEff(engine::Vec2 targetPosition, std::function<void()> onAnmEnd, float anmTime) {
    engine::Node* effect = attackEffPool.Get(attackEffsParent);
    if (!effect) {
        // No attack effect in the picture: the hit still lands after the flight time.
        After(anmTime, [end = std::move(onAnmEnd)] {
            if (end) end();
        });
        return;
    }
    effect->Rect().SetLocalPosition({0.0f, 0.0f});
    effect->SetActive(true);
    engine::NodeRef ref = effect->Ref();
    engine::Tweens::Move(effect, targetPosition, anmTime)
        ->SetEase(engine::Ease::Linear)
        .OnComplete(Guard([this, ref, end = std::move(onAnmEnd)] {
            attackEffPool.Release(ref.Get());
            if (end) end();
        }));
}

void BattleActor::UpdateShowAll(const BaseRoleData& roleData) {
    UpdateShowHp(roleData.HP, roleData.HPMax);
    UpdateShowInfo(roleData);
}

void BattleActor::UpdateShowInfo(const BaseRoleData& roleData) {
    if (!textInfo || !engine::Presentation::Shown()) return;  // nobody reads it
    stringBuilder.clear();
    // "攻击：{0}" and the like from the language table.
    auto line = [this](const char* key, const std::string& value, bool last = false) {
        stringBuilder.append(FightText::Format(LocalizationManager::Instance().GetText(key), value));
        if (!last) stringBuilder.append("\n");
    };
    line("actor_info_atk", FightText::Fixed(roleData.atk, 1));
    line("actor_info_atk_speed", FightText::Fixed(roleData.atkSpeed, 1));
    line("actor_info_def", FightText::Fixed(roleData.def, 1));
    line("actor_info_crit", FightText::Fixed(roleData.crit, 1));
    line("actor_info_dodge", FightText::Fixed(roleData.dodge, 1));
    line("actor_info_reduce_damage", FightText::Fixed(roleData.reduceDamage, 1));
    line("actor_info_add_damage", FightText::Fixed(roleData.addDamage, 1));
    line("actor_info_suck_blood", FightText::Fixed(roleData.suckBlood, 1));
    line("actor_info_reflect", FightText::Fixed(roleData.reflect, 1));
    line("actor_info_stun", FightText::Fixed(roleData.hitStun, 1));
    line("actor_info_stun_time", FightText::Fixed(roleData.hitStunTime / 1000.0, 2));
    line("actor_info_revive", FightText::Fixed(roleData.revive, 1), true);
    // The same numbers as shown (at their shown precision): nothing to lay out again.
    const InfoFit fit{engine::Text::SizeScale(), textInfo->GetNode()->Rect().Size().x,
                      engine::TextMeasurer::Generation()};
    if (textInfo->text == stringBuilder && fit == infoFit_) return;
    textInfo->SetText(stringBuilder);
    FitInfoWidth();
    FitInfoBox();
    infoFit_ = fit;
}

void BattleActor::FitInfoWidth() {
    constexpr int kSmallest = 14;
    if (!textInfo || infoFontSize <= 0) return;
    textInfo->fontSize = infoFontSize;
    const float room = textInfo->GetNode()->Rect().Size().x;
    const float need = textInfo->UnwrappedSize().x;
    if (need <= room) return;
    // Widths follow the size nearly in proportion; glyph rounding may need a step or two more.
    textInfo->fontSize = std::max(kSmallest, static_cast<int>(infoFontSize * room / need));
    while (textInfo->fontSize > kSmallest && textInfo->UnwrappedSize().x > room) --textInfo->fontSize;
}

void BattleActor::FitInfoBox() {
    constexpr int kShownLines = 2;
    constexpr float kInkEm = 1.12f;  // descenders reach below the line's em box
    engine::Node* view = infoBg ? infoBg->Find("Scroll View") : nullptr;
    if (!textInfo || !view) return;
    const int size = static_cast<int>(std::lround(textInfo->fontSize * engine::Text::SizeScale()));
    const float line = engine::TextMeasurer::Current().LineHeight(size, textInfo->bold);
    const float lines = line * textInfo->lineSpacing * (kShownLines - 1) + line * kInkEm;
    infoBg->Rect().SetSizeDelta(
        {infoBg->Rect().SizeDelta().x, std::ceil(lines) - view->Rect().SizeDelta().y});
}

void BattleActor::UpdateShowHp(double hP, double hPMax) {
    hpLastValue = hP;
    // Overkill leaves HP below 0 and a hero dies below 1 HP: the bar and text show 0 for both.
    const double shown = IsDead() ? 0.0 : std::clamp(hP, 0.0, std::max(hPMax, 0.0));
    if (imgHpValue) imgHpValue->SetFillAmount(hPMax > 0.0 ? static_cast<float>(shown / hPMax) : 0.0f);
    if (textHpValue) textHpValue->SetText(FightText::Fixed(shown, 1) + "/" + FightText::Fixed(hPMax, 1));
}

void BattleActor::StopAllTimer() {
    if (battleSkillTimers.empty()) return;
    for (auto& timer : battleSkillTimers) CancelTimer(timer);
    battleSkillTimers.clear();
}

void BattleActor::BeHurtAnm() {
    if (!imgPortrait) return;
    if (hurtTween_ && hurtTween_->IsActive()) hurtTween_->Kill();
    imgPortrait->color = engine::Color::White();
    engine::Image* portrait = imgPortrait;
    hurtTween_ = engine::Tweens::Color(portrait, engine::Color{1, 0, 0, 1}, 0.2f);
    hurtTween_->SetVisual().OnComplete([portrait] { portrait->color = engine::Color::White(); });
}

void BattleActor::StartShowStatus(const std::shared_ptr<RoleStatusData>& roleStatusData) {
    if (!roleStatusData) return;
    if (StateStyleItem* item = GetStatusItem(roleStatusData->statusType)) {
        item->SetData(roleStatusData);
        item->SetActive(true);
    }
}

StateStyleItem* BattleActor::GetStatusItem(RoleStatusType statusType) {
    const std::string name = std::to_string(static_cast<int>(statusType));
    for (auto& item : stateStyleItems) {
        if (item.gameObject && item.gameObject->Name() == name) return &item;
    }
    return nullptr;
}

void BattleActor::StopStatus(const std::shared_ptr<RoleStatusData>& roleStatusData) {
    if (!roleStatusData) return;
    if (StateStyleItem* item = GetStatusItem(roleStatusData->statusType)) item->SetActive(false);
}

engine::Node* BattleActor::ShowPassiveSkillStyle(const std::string& skillID) {
    engine::Node* obj = GetSkillEffect(skillID);
    if (!obj) return nullptr;
    const engine::Vec2 at = WorldPosition();
    PlaceEffect(obj, at);
    engine::NodeRef ref = obj->Ref();
    if (skillID == "Revive" || skillID == "1011") {
        After(kPassiveStyleTime, [ref] { HideEffect(ref); });
    } else {
        FlyEffect(obj, at + engine::Vec2{0.0f, kPassiveStyleRise}, kPassiveStyleTime,
                  [ref] { HideEffect(ref); });
    }
    return obj;
}

engine::Node* BattleActor::GetSkillEffect(const std::string& skillEffectName) {
    if (!skillEffsParent) return nullptr;
    const engine::Template* tpl =
        skillEffectName.empty() ? nullptr : BattleResources::Find(kSkillStyles + skillEffectName);
    if (tpl) {
        for (size_t i = 0; i < skillEffsParent->ChildCount(); ++i) {
            engine::Node* child = skillEffsParent->Child(i);
            if (!child->ActiveSelf() && !child->IsDestroyed() && child->Name() == skillEffectName) {
                child->SetActive(true);
                return child;
            }
        }
        auto copy = tpl->Instantiate();
        copy->SetName(skillEffectName);
        copy->Rect().SetLocalScale(tpl->Prototype().Rect().LocalScale());
        copy->SetActive(true);
        return skillEffsParent->AddChild(std::move(copy));
    }
    engine::Node* obj = skillEffPool.Get(skillEffsParent);
    if (!obj) return nullptr;
    if (skillEffectName == "Revive") {
        SetEffectText(obj, Util::LangText("battle_effect_revive"));
    } else {
        int id = 0;
        const char* first = skillEffectName.data();
        auto [end, ec] = std::from_chars(first, first + skillEffectName.size(), id);
        if (ec == std::errc() && end == first + skillEffectName.size() && id > 0 &&
            ConfigManager::Skills.Contains(id)) {
            SetEffectText(obj, ConfigNames::Skill(ConfigManager::Skills.At(id)));
        }
    }
    return obj;
}

void BattleActor::ShowStatusName(std::string_view statusName) {
    Msg::ShowStringText.Broadcast(WorldPosition(), StatusNames::Text(statusName), 3);
}

void BattleActor::ReviveRole() {
    FightServices::PlaySound("fuHuo");
}

void BattleActor::PlaySkillAudio(int skillID) {
    auto it = skillAudioNames.find(skillID);
    if (it != skillAudioNames.end() && !it->second.empty()) FightServices::PlaySound(it->second);
}

engine::Vec2 BattleActor::WorldPosition() const {
    return GetNode()->Rect().WorldPosition();
}

engine::Vec2 BattleActor::HpTextPosition() const {
    return textHpValue ? textHpValue->GetNode()->Rect().WorldPosition() : WorldPosition();
}

void BattleActor::SetEffectText(engine::Node* effect, const std::string& text) {
    if (!effect) return;
    std::vector<engine::Text*> texts;
    effect->GetComponentsInChildren(texts, true);
    if (!texts.empty()) texts.front()->SetText(text);
}

std::string BattleActor::SkillName(int skillId) {
    const Configs::Skill* skill = ConfigManager::Skills.Find(skillId);
    return skill ? skill->skillName : std::string();
}

bool BattleActor::HasStatus(RoleStatusType type) const {
    const RoleStatusDatas* statuses = Statuses();
    return statuses && statuses->HasStatus(type);
}

XTimer::Timer BattleActor::After(float seconds, std::function<void()> fn) {
    return Every(seconds, 1, std::move(fn));
}

XTimer::Timer BattleActor::Every(float interval, int maxCount, std::function<void()> fn) {
    std::erase_if(ownedTimers_, [](const XTimer::Timer& t) {
        return !t || t->IsCancelled() || t->invokeCountMaxToZero() <= 0;
    });
    auto timer =
        XTimer::Instance().In(interval, maxCount, [fn = std::move(fn)](XTimer::TimerAction&) { fn(); });
    ownedTimers_.push_back(timer);
    return timer;
}

void BattleActor::CancelTimer(XTimer::Timer& timer) {
    if (timer) XTimer::Instance().Remove(timer);
    timer.reset();
}

void BattleActor::FlyEffect(engine::Node* effect, engine::Vec2 to, float seconds,
                            std::function<void()> onArrive) {
    if (!effect) {
        // Nothing to show: the effect still "arrives" after its flight time.
        After(seconds, std::move(onArrive));
        return;
    }
    engine::Tweens::Move(effect, to, seconds)
        ->SetEase(engine::Ease::Linear)
        .OnComplete(Guard(std::move(onArrive)));
}

void BattleActor::PlaceEffect(engine::Node* effect, engine::Vec2 at) {
    if (!effect) return;
    effect->Rect().SetWorldPosition(at);
    effect->SetActive(true);
}

void BattleActor::HideEffect(const engine::NodeRef& effect) {
    if (engine::Node* n = effect.Get()) n->SetActive(false);
}

void BattleActor::AddStatus(const std::vector<float>& status, float rate) {
    if (hasInvincibility() || hasSkillImmune()) return;
    RoleStatusDatas* statuses = MutableStatuses();
    if (!statuses || status.size() < 2) return;
    statuses->AddStatus(static_cast<RoleStatusType>(static_cast<int>(status[0])), status[1] * rate);
}

void BattleActor::ForEachTriggered(const std::optional<SkillList>& group, int conditionTarget,
                                   bool countsUses, const std::function<void(const SkillPtr&)>& fn) {
    if (!group) return;
    for (const auto& s : *group) {
        if (!SkillFields::ConditionTargetIs(*s, conditionTarget) || applying_.contains(s->skill_ID)) continue;
        if (!SkillFields::Roll(*s) || (countsUses && s->canUseCount <= 0)) continue;
        if (s->skill_Lv <= 0 || SkipsSkill(s->skill_ID)) continue;
        fn(s);
    }
}

void BattleActor::Heal(const BattleSkillData& skill) {
    HealBy(skill.skill_ID,
           skill.isEffectRate ? getHpMax() * SkillFields::Value(skill) : SkillFields::Value(skill));
}

void BattleActor::HealBy(int skillId, double amount) {
    SkillApplyGuard guard(applying_, skillId);
    AddHp(amount, true);
}

void BattleActor::AddFightGain(const BattleSkillData& skill) {
    if (BaseRoleData* layer = FightGains(skill.isEffectRate))
        layer->AddItem(skill.changeParamType, SkillFields::Value(skill));
}

void BattleActor::SetThresholdBuff(const BattleSkillData& skill, bool met, bool refresh) {
    BuffDatas* buffs = Buffs();
    if (!buffs) return;
    auto it = std::find_if(buffs->buffs.begin(), buffs->buffs.end(),
                           [&](const auto& b) { return b->skillID == skill.skill_ID; });
    if (!met) {
        if (it != buffs->buffs.end()) buffs->Remove(it->get());
    } else if (it == buffs->buffs.end()) {
        buffs->Add(
            std::make_shared<BuffData>(BuffData{skill.skill_ID, skill.changeParamType,
                                                SkillFields::Effect(skill, 1), SkillFields::Value(skill)}));
    } else if (refresh) {
        (*it)->buffValue = SkillFields::Value(skill);
    }
}

void BattleActor::PutTimedDebuffOnOpponent(const BattleSkillData& skill, float seconds) {
    BattleActor* opponent = Opponent();
    if (!opponent) return;
    auto debuff = SkillFields::Debuff(skill);
    opponent->AddDebuff(debuff);
    After(seconds, [this, debuff] {
        if (BattleActor* now = Opponent()) now->RemoveDebuff(debuff.get());
    });
}

void BattleActor::ShowHitReport(const BeHurtInfo& info) {
    if (!info.isDodge) {
        Msg::ShowNumberText.Broadcast(HpTextPosition(), -info.lastDamage, info.isCrit ? 1 : 0);
        UpdateShowHp();
    } else {
        ShowStatusName(StatusNames::dodge);
        UseSkills_105Or106(0, 105);
    }
    if (info.isCrit) UseSkills_105Or106(1, 106);
}

void BattleActor::OnDestroy() {
    for (auto& timer : ownedTimers_) CancelTimer(timer);
    ownedTimers_.clear();
    StopAllTimer();
}

}  // namespace lc
