#pragma once

#include "engine/scene/Component.h"

namespace lc::engine {

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its node to what the layout group or the text on the same node prefers.
class ContentSizeFitter : public Component {
  public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    void Fit();
};

}  // namespace lc::engine
