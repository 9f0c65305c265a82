#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Vec2.h"

namespace lc {

// Grows the top bar on tall phones: each time it is shown, the target is pinned to the top edge
// of its parent with height needAdaptiveHeight_1 when the screen's long side / short side is at
// least needAdaptiveRate, else needAdaptiveHeight_0.
class TopUIAdaptive : public engine::Component {
  public:
    engine::NodeRef targetRect;
    float needAdaptiveRate = 1.9f;
    float needAdaptiveHeight_0 = 0.0f;
    float needAdaptiveHeight_1 = 0.0f;
    engine::Vec2 viewSize;
    float viewRate = 0.0f;

    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void Apply();

  protected:
    void OnEnable() override { Apply(); }
};

}  // namespace lc
