#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Vec2.h"

namespace lc {

// A spinning decoration: the Euler angles grow by animaSpeed (degrees per second about x, y,
// z) every frame. On the flat canvas z turns the node; x and y spin it edge-on (its scale
// follows the cosine of the angle, like a coin turning).
class AnimaRotate : public engine::Component {
  public:
    struct Euler {
        float x = 0, y = 0, z = 0;
    };
    Euler animaSpeed{0, 1, 0};
    float time = 0.0f;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    const Euler& Angles() const { return angles_; }

  protected:
    void Awake() override;
    void Update(float dt) override;

  private:
    Euler angles_;
    engine::Vec2 baseScale_{1, 1};
};

}  // namespace lc
