#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

namespace lc::engine {

// The root of a UI tree, with a canvas scaler that scales with the screen size: the scale
// factor blends the width and height ratios to the reference resolution logarithmically by
// `match` (0 = width, 1 = height). The canvas node's rect becomes screen size / scale factor,
// anchored at the lower left (canvas units, y up).
class Canvas : public Component {
  public:
    Vec2 referenceResolution{750.0f, 1334.0f};
    float match = 0.5f;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

    // Screen size in physical pixels (window drawable size).
    void SetScreenSize(Vec2 pixels);
    Vec2 ScreenSize() const { return screen_; }
    float ScaleFactor() const { return scale_; }  // pixels per canvas unit
    Vec2 CanvasSize() const;                      // screen size in canvas units

    // Canvas units (y up, origin lower left) <-> screen pixels (y down, origin top left).
    Vec2 ScreenToCanvas(Vec2 pixel) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;

    static float ComputeScaleFactor(Vec2 screen, Vec2 reference, float match);

  protected:
    void Awake() override;

  private:
    void ApplyRect();
    Vec2 screen_{750.0f, 1334.0f};
    float scale_ = 1.0f;
};

}  // namespace lc::engine
