#pragma once

#include <memory>
#include <string>

#include "core/scene/UIBase.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Rect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace lc::engine {
class Image;
class Node;
}  // namespace lc::engine

namespace lc {

class BattleChoiceCard;
class UIText;

// What the skill choice and the layer award choice share: up to three cards, a countdown that
// takes a card by itself in automatic battle (three real seconds at any game speed), and a
// rewarded advert that draws the cards again.
class BattleChoiceScreen : public UIBase {
  public:
    static constexpr int randomSkillMaxCount = 3;
    float autoStartSelectTime = 3.0f;  // real seconds of countdown
    float autoSelectShowTime = 0.3f;   // real seconds the picked card stays enlarged
    float lastStartTimeMax = 0.0f;
    float currentStartAutoTime = 0.0f;
    int randomIndex = -1;  // last card drawn for the automatic pick

    void OnShow(const UIArgs& args) override;

    // The countdown is running or an automatic pick is under way.
    bool IsCountingDown() const;
    void StopAutoSelect();
    void OnClick_btnADRandom();
    // Where the picked card's copy goes so that, grown by `scale` about its pivot, it lies in
    // `room` (centred there when it cannot fit).
    static engine::Vec2 GrownPlace(const engine::RectTransform& card, engine::Rect room, float scale);

  protected:
    void OnDisable() override;

    // Widget lookups of the subclass; called once before the first drawing.
    virtual void InitFind() = 0;
    // Draws new candidates and fills the cards.
    virtual void DrawAndFill() = 0;
    virtual int DrawnCount() const = 0;
    // Card index, or null.
    virtual BattleChoiceCard* Card(int index) const = 0;
    virtual std::string AdRewardName() const = 0;
    virtual void OnFirstShow() {}

    // Hidden advert countdown mark and the countdown bar, under "bg".
    void FindShared(const std::string& adButtonPath);
    engine::Node* btnADRandom = nullptr;
    engine::Node* autoCDParent = nullptr;
    engine::Image* imgProgressBar_AutoCD = nullptr;
    UIText* textProgressValue_AutoCD = nullptr;

  private:
    void StartAutoSelect();
    void ShowCountdownValue(float value);
    void OnCountdownEnd();
    void AutoPick();
    void ClearPickCopy();
    static float GameSpeed();

    bool found_ = false;
    engine::Tween::Ptr countdown_;
    engine::Tween::Ptr pickStep_;
    engine::NodeRef pickCopy_;
};

}  // namespace lc
