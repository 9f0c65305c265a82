#include "ui/lobby/UILoading.h"

#include <algorithm>
#include <cstdio>

#include "core/scene/ScreenRegistry.h"
#include "core/scene/UIFind.h"
#include "engine/ui/Slider.h"
#include "ui/widgets/UIText.h"

namespace lc {

LC_REGISTER_SCREEN(UILoading)

void UILoading::Awake() {
    textInfo_ = Find<UIText>(GetNode(), "textInfo");
    textProgress_ = Find<UIText>(GetNode(), "textProgress");
    sliderProgressBar_ = Find<engine::Slider>(GetNode(), "sliderProgressBar");
}

void UILoading::UpdateShow(float value, float maxValue) {
    const float fraction = maxValue != 0.0f ? value / maxValue : 0.0f;
    currentSliderValue = std::clamp(fraction, 0.0f, 1.0f);
    if (sliderProgressBar_) sliderProgressBar_->SetValueWithoutNotify(currentSliderValue);
    if (textProgress_) textProgress_->SetText(PercentText(currentSliderValue));
}

void UILoading::SetInfo(const std::string& info) {
    if (textInfo_) textInfo_->SetText(info);
}

std::string UILoading::PercentText(float fraction) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f%%", static_cast<double>(fraction) * 100.0);
    return buf;
}

}  // namespace lc
