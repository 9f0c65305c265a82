#pragma once

#include "engine/ui/LayoutGroup.h"

namespace lc::engine {

// Children in a row (axis 0) or a column (axis 1), in sibling order, left to right / top down.
// With childControlWidth/Height the group sets that size to fill the inner cross size (or
// shares the main axis equally when it is the main axis).
class LinearLayoutGroup : public LayoutGroup {
  public:
    bool childControlWidth = false;
    bool childControlHeight = false;

    void Arrange() override;
    Vec2 PreferredSize() const override;

  protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}
    bool AppendSettings(LayoutKey& key) const override;

  private:
    Vec2 ChildSize(const Node& child, Vec2 inner, size_t count) const;
    int axis_;
};

}  // namespace lc::engine
