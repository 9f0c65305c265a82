#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace lc::engine {

// Children stacked from the top down.
class VerticalLayoutGroup : public LinearLayoutGroup {
  public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
};

}  // namespace lc::engine
