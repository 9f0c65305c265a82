#pragma once

#include <memory>
#include <string>

#include "core/scene/UIBase.h"

namespace lc::engine {
class Slider;
}

namespace lc {

class UIText;

// A progress screen for a loading step.
class UILoading : public UIBase {
  public:
    float currentSliderValue = 0.0f;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    // Bar at value / maxValue (clamped to 0..1), text "50.00%".
    void UpdateShow(float value, float maxValue);
    void SetInfo(const std::string& info);
    // "0.00%" form of a fraction: 0.5 -> "50.00%".
    static std::string PercentText(float fraction);

  protected:
    void Awake() override;

  private:
    UIText* textInfo_ = nullptr;
    UIText* textProgress_ = nullptr;
    engine::Slider* sliderProgressBar_ = nullptr;
};

}  // namespace lc
