#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace lc::engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between min and max set by pressing or dragging along the slider's rectangle.
// The fill rect is stretched from the start to the value; the handle sits at the value.
class Slider : public Selectable, public DragHandler {
  public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    NodeRef fillRect;
    NodeRef handleRect;
    Event<float> onValueChanged;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

    float Value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;

  protected:
    void OnEnable() override;
    void Update(float dt) override;

  private:
    void Set(float v, bool notify);
    void SetFromPointer(const PointerEvent& e);
    void UpdateVisuals();
    float value_ = 0.0f;
};

}  // namespace lc::engine
