#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/XTimer.h"
#include "core/scene/UIBase.h"
#include "engine/scene/Vec2.h"
#include "engine/tween/Ease.h"

namespace lc::engine {
class Button;
class Image;
class Node;
class Text;
class Toggle;
}  // namespace lc::engine

namespace lc {

class BattleGridsManager;
class BattlePlayPK;

// The battle screen: hosts the board and the fight controller, shows the map and layer, plays
// the layer-entry curtain, carries the run's buttons, runs the end sequence and advances the
// timer service every frame while it is shown.
class UIBattle : public UIBase {
  public:
    // Language keys of the prompts.
    static constexpr const char* kNextLayerTooEarly = "battle_next_layer_too_early";
    static constexpr const char* kAutoAdQuestion = "battle_auto_ad_question";
    static constexpr const char* kAutoAdReward = "ad_reward_auto_battle";
    static constexpr const char* kRetreatAll = "battle_retreat_all";
    static constexpr const char* kRetreatAlive = "battle_retreat_alive";
    // Said under the 60 % question: the full share is kept only right after a boss kill.
    static constexpr const char* kRetreatRule = "battle_retreat_rule";
    static constexpr const char* kRetreatDead = "battle_retreat_dead";
    static constexpr const char* kNewPlayerHint = "battle_new_player_hint";
    static constexpr const char* kEnterSound = "jinRuXiaYiCeng";
    // The next-layer button of the bottom bar, in colour once the layer is cleared.
    static constexpr const char* kNextLayerReady = "SA_UI/icon_next_layer";
    static constexpr const char* kNextLayerNotYet = "SA_UI/icon_next_layer_off";

    engine::Button* btnAuto = nullptr;
    engine::Toggle* toggleAutoSelectSkill = nullptr;
    engine::Button* btnBattleSpeed = nullptr;
    engine::Text* btnBattleSpeed_Text = nullptr;
    engine::Button* btnClearDragPathway = nullptr;
    engine::Button* btnCloseAuto = nullptr;
    engine::Button* btnOpenSkillView = nullptr;
    engine::Button* btnOpenDetails = nullptr;
    engine::Button* btnOpenAttributeView = nullptr;
    engine::Button* btnLevelAward = nullptr;
    engine::Button* btnRetreat = nullptr;
    engine::Text* textMapName = nullptr;
    engine::Text* textMapLayer = nullptr;
    engine::Button* btnOpenSetting = nullptr;
    engine::Button* btnEnterNextLayer = nullptr;
    engine::Button* btnMonsterAttributeSwitch = nullptr;
    engine::Text* btnMonsterAttributeSwitch_Text = nullptr;
    engine::Image* btnMonsterAttributeSwitch_Image = nullptr;
    engine::Node* enterLevelAnm = nullptr;
    engine::Node* anmLeft = nullptr;
    engine::Node* anmRight = nullptr;

    float enterAnmTime = 1.0f;
    engine::Ease enterAnmEase = engine::Ease::Linear;
    BattleGridsManager* battleGridsManager = nullptr;
    BattlePlayPK* battlePlayPK = nullptr;
    bool isMonsterAttributeSwitch = false;
    std::string sprite_Eye_1;  // attributes hidden
    std::string sprite_Eye_2;  // attributes shown
    std::vector<std::string> bgms;
    static inline bool isPromptNewPlayer = false;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;

    void UpdateTopInfo();
    void ShowEnterAnm();
    void OnClick_btnEnterNextLayer();
    void OnClick_btnAuto();
    void OnClick_btnCloseAuto();
    void OnClick_btnRetreat();
    void OnClick_btnClearDragPathway();
    void OnClick_btnMonsterAttributeSwitch();
    void StartAutoBattle();
    void OpenLookAd(const std::string& rewardName, int rewardCount, const std::string& extraData);
    void StartEndSequence(float wait);
    void SetSpeedText(float speed);
    void SetShowClearPathway(bool show);
    void StyleNextLayer();
    void ShowNewPlayerHintWhenIdle();
    // Fits the board and the fighters into the canvas height (tall phones keep scale 1).
    void FitLayout();

    static std::string SpeedText(float speed);
    static std::string RetreatText(float rate);

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

  private:
    void InitFind();
    void BindButtons();
    void StyleAttributeSwitch();
    void After(float seconds, std::function<void()> fn);
    void OnGameOver() { StartEndSequence(2.0f); }
    void OpenSelectSkill();

    bool found_ = false;
    bool bound_ = false;
    bool listening_ = false;
    engine::Vec2 fittedFor_;
    std::vector<XTimer::Timer> timers_;
};

}  // namespace lc
