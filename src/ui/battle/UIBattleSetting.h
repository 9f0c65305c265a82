#pragma once

#include <memory>

#include "core/scene/UIBase.h"

namespace lc::engine {
class Button;
class Slider;
class Toggle;
}  // namespace lc::engine

namespace lc {

// Sound and music volume during a run; the volumes are saved when the screen closes.
class UIBattleSetting : public UIBase {
  public:
    engine::Button* btnCloseBg = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Button* btnCloseRightTop = nullptr;
    engine::Slider* sliderSoundVolume = nullptr;
    engine::Slider* sliderMusicVolume = nullptr;
    engine::Toggle* toggleMusicVolume = nullptr;
    engine::Toggle* toggleSoundVolume = nullptr;

    static constexpr float kSwitchedOn = 0.1f;  // a volume above this shows its switch on

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void OnShow(const UIArgs& args) override;
    void OnClick_Close();

  private:
    void InitFind();
    void ShowVolumes();
    bool found_ = false;
};

}  // namespace lc
