#pragma once

#include <memory>

#include "core/scene/UIBase.h"
#include "engine/scene/NodeRef.h"

namespace lc::engine {
class Slider;
class Toggle;
}  // namespace lc::engine

namespace lc {

class UIToggle;

// The lobby's settings: music and sound volumes with their on/off switches, the language, the
// text size, clearing all saved progress, and the game version.
class UIMainSetting : public UIBase {
  public:
    static constexpr float kOnThreshold = 0.1f;  // a volume above this shows its switch on
    static constexpr const char* kClearQuestionKey = "setting_clear_question";
    static constexpr const char* kClearDoneKey = "setting_clear_done";
    static constexpr const char* kClearNotBackedUpKey = "setting_clear_not_backed_up";
    static constexpr const char* kVersionKey = "setting_version";

    // Bound by the template.
    engine::NodeRef btnCloseBg, btnCloseRightTop, btnClearData;
    engine::NodeRef sliderSoundVolume, sliderMusicVolume;
    engine::NodeRef textGameVersion;
    engine::NodeRef toggleMusicVolume, toggleSoundVolume;
    engine::NodeRef toggleChinese, toggleEnglish, toggleTextStandard, toggleTextLarge;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;

    void OnClick_btnClose();
    void OnClick_btnClearData();

    // Erases the whole store and creates a new player as at first start; the erasure and the
    // new player reach the disk in one transaction, so a crash leaves one or the other.
    static void ClearAllProgress();

  protected:
    void Awake() override;

  private:
    void BindWidgets();
    void BindVolume(engine::NodeRef& slider, engine::NodeRef& toggle, bool music);
    void BindChoice(engine::NodeRef& toggle, const char* what, void (*choose)());
    void ShowVolumes();
    void ShowChoices();
    static void ShowVolume(engine::NodeRef& slider, engine::NodeRef& toggle, float volume);
    static void SetVolume(bool music, float volume);
    static float Volume(bool music);
    void OnClearConfirmed();

    bool bound_ = false;
};

}  // namespace lc
