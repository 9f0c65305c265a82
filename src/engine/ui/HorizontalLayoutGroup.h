#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace lc::engine {

// Children side by side, left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
  public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

}  // namespace lc::engine
