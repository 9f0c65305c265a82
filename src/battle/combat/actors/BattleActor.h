#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/combat/BattleSkillData.h"
#include "battle/combat/actors/NodePool.h"
#include "battle/combat/actors/StateStyleItem.h"
#include "core/XTimer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"
#include "engine/tween/Tween.h"
#include "roles/BaseRoleData.h"
#include "roles/BeHurtInfo.h"
#include "roles/BuffDatas.h"
#include "roles/DebuffData.h"
#include "roles/RoleStatusDatas.h"

namespace lc::engine {
class Image;
class Node;
class Text;
}  // namespace lc::engine

namespace lc {

class FighterParamView;

// Common part of the two fighters: widgets, attack flight, hit flash, status icons, skill
// effects, floating words, skill sounds and the timers of the running fight.
class BattleActor : public engine::Component {
  public:
    static const std::map<int, std::string> skillAudioNames;
    static constexpr float kPassiveStyleTime = 0.5f;
    // The rise of a passive skill style: one world unit of the original layout.
    static constexpr float kPassiveStyleRise = 100.0f;

    FighterParamView* miniParam = nullptr;
    float skillMoveTime = 0.2f;

    engine::Node* hpBg = nullptr;
    engine::Node* infoBg = nullptr;
    engine::Node* statusParent = nullptr;
    engine::Node* atkEffect = nullptr;
    engine::Node* actorImg = nullptr;
    engine::Node* btnOpenSkillView = nullptr;
    engine::Image* imgHpValue = nullptr;
    engine::Text* textInfo = nullptr;
    int infoFontSize = 0;  // the template's, before FitInfoWidth
    engine::Text* textHpValue = nullptr;
    engine::Image* imgPortrait = nullptr;
    engine::Node* attackEffsParent = nullptr;
    engine::Node* skillEffsParent = nullptr;

    double hpLastValue = 0.0;
    std::string stringBuilder;
    // What the info text was fitted to last: its size setting, width and measurer.
    struct InfoFit {
        float sizeScale = 0.0f;
        float room = -1.0f;
        unsigned measurer = 0;
        bool operator==(const InfoFit&) const = default;
    };
    InfoFit infoFit_;
    std::vector<StateStyleItem> stateStyleItems;
    NodePool attackEffPool;
    NodePool skillEffPool;
    std::vector<XTimer::Timer> battleSkillTimers;
    // Installed by the opponent: runs after this actor was hurt (info, isSkill).
    std::function<void(const BeHurtInfo&, bool)> onBeHurtInfoToTarget;

    // The fighting vector's HP and HPMax; 1 while no fighter is bound.
    virtual double getHp() const { return Numbers() ? Numbers()->HP : 1.0; }
    virtual double getHpMax() const { return Numbers() ? Numbers()->HPMax : 1.0; }
    bool hasStuned() const { return HasStatus(RoleStatusType::Stuned); }
    bool hasCannotUseSkill() const { return HasStatus(RoleStatusType::CannotUseSkill); }
    bool hasSkillImmune() const { return HasStatus(RoleStatusType::SkillImmune); }
    bool hasNoHurt() const { return HasStatus(RoleStatusType::NoHurt); }
    bool hasInvincibility() const { return HasStatus(RoleStatusType::Invincibility); }

    virtual void UpdateShowAll() {}
    virtual void UpdateShowAll(const BaseRoleData& roleData);
    virtual void UpdateShowHp() {}
    virtual void AddHp(double /*hpChangeValue*/, bool /*isShowText*/) {}
    virtual void UpdateShowHp(double hP, double hPMax);
    virtual bool IsDead() const { return false; }
    virtual void UpdateLogic(float /*deltaTime*/) {}
    virtual void BeHurtAnm();
    virtual bool IsCanUseSkill() { return true; }
    virtual void StartShowStatus(const std::shared_ptr<RoleStatusData>& roleStatusData);
    virtual void ReviveRole();
    virtual StateStyleItem* GetStatusItem(RoleStatusType statusType);
    virtual void StopStatus(const std::shared_ptr<RoleStatusData>& roleStatusData);
    virtual engine::Node* GetSkillEffect(const std::string& skillEffectName);
    // Refused while invincible or skill-immune; [type, seconds] lasts seconds x rate.
    virtual void AddStatus(const std::vector<float>& status, float rate);
    virtual void ShowStatusName(std::string_view statusName);
    virtual void CreateActorPortrait() {}
    virtual void PlayAttackAudio() {}
    virtual void PlaySkillAudio(int skillID);
    virtual void UseSkills_105Or106(int /*conditionTarget*/, int /*conditionId*/) {}
    virtual void AddDebuff(const std::shared_ptr<DebuffData>& /*debuffData*/) {}
    virtual void RemoveDebuff(const DebuffData* /*debuffData*/) {}
    // The fighter this one is fighting; none between fights.
    virtual BattleActor* Opponent() const { return nullptr; }

    // Binds the widgets; called once by the fight controller.
    void InitFind();
    // Flies one normal-attack effect to a world position; onAnmEnd runs on arrival.
    void AttackEff(engine::Vec2 targetPosition, std::function<void()> onAnmEnd, float anmTime);
    void UpdateShowInfo(const BaseRoleData& roleData);
    // Each stat keeps its own line: in a long language or large text the info text gets
    // smaller rather than breaking a number ("350." over "0").
    void FitInfoWidth();
    // The info box is two whole lines tall at the current text size; the rest scrolls.
    void FitInfoBox();
    void StopAllTimer();
    engine::Node* ShowPassiveSkillStyle(const std::string& skillID);
    engine::Vec2 WorldPosition() const;
    // The world position of the HP text (floating numbers start there).
    engine::Vec2 HpTextPosition() const;

    // Sets the first text found in an effect object.
    static void SetEffectText(engine::Node* effect, const std::string& text);
    static std::string SkillName(int skillId);

  protected:
    using SkillPtr = std::shared_ptr<BattleSkillData>;
    using SkillList = std::vector<SkillPtr>;

    // The fighter's fighting vector; none before data is bound.
    virtual const BaseRoleData* Numbers() const { return nullptr; }
    // The fighter's statuses; none before data is bound.
    virtual const RoleStatusDatas* Statuses() const { return nullptr; }
    virtual RoleStatusDatas* MutableStatuses() { return nullptr; }
    bool HasStatus(RoleStatusType type) const;
    // The fight gains (rate or flat layer) and the buffs of the fighter; none before data is bound.
    virtual BaseRoleData* FightGains(bool /*rate*/) { return nullptr; }
    virtual BuffDatas* Buffs() { return nullptr; }
    // Skills the generic trigger handlers leave alone (the hero's inborn skills).
    virtual bool SkipsSkill(int /*skillId*/) const { return false; }

    // Runs fn, in book order, for each skill of a trigger group whose condition target matches,
    // whose chance comes up, that has a level and (when the handler counts uses) uses left, and
    // whose own effect is not what raised this trigger.
    void ForEachTriggered(const std::optional<SkillList>& group, int conditionTarget, bool countsUses,
                          const std::function<void(const SkillPtr&)>& fn);
    // Heals by the skill's value (a share of HPMax when it is a rate); a trigger raised by the
    // heal skips that skill.
    void Heal(const BattleSkillData& skill);
    void HealBy(int skillId, double amount);
    // Adds the skill's value to the fight gains (rate or flat by the skill) at its attribute.
    void AddFightGain(const BattleSkillData& skill);
    // The buff of an HP-threshold skill: removed while the test fails; added when it passes, an
    // existing one taking the new value when `refresh`.
    void SetThresholdBuff(const BattleSkillData& skill, bool met, bool refresh);
    // Puts the skill's debuff on the opponent; after `seconds` it leaves whoever is the opponent then.
    void PutTimedDebuffOnOpponent(const BattleSkillData& skill, float seconds);
    // Floating number or dodge word of a hit report, and the dodge and critical triggers.
    void ShowHitReport(const BeHurtInfo& info);

    std::set<int> applying_;

    // Timers that die with the actor (each is also cancelled when the actor is destroyed).
    XTimer::Timer After(float seconds, std::function<void()> fn);
    XTimer::Timer Every(float interval, int maxCount, std::function<void()> fn);
    static void CancelTimer(XTimer::Timer& timer);
    // Moves an effect object in world space; onArrive runs when it gets there (not if it died).
    void FlyEffect(engine::Node* effect, engine::Vec2 to, float seconds, std::function<void()> onArrive);
    // Shows an effect at a world position.
    static void PlaceEffect(engine::Node* effect, engine::Vec2 at);
    static void HideEffect(const engine::NodeRef& effect);

    void OnDestroy() override;

    // Wraps a callback that may outlive this actor (data, tweens, the opponent): it does nothing
    // once the actor is gone.
    template <class Fn>
    auto Guard(Fn fn) const {
        return [life = std::weak_ptr<int>(life_), fn = std::move(fn)](auto&&... args) {
            if (!life.expired()) fn(std::forward<decltype(args)>(args)...);
        };
    }

  private:
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    std::vector<XTimer::Timer> ownedTimers_;
    engine::Tween::Ptr hurtTween_;
};

}  // namespace lc
