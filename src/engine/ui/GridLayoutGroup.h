#pragma once

#include "engine/ui/LayoutGroup.h"

namespace lc::engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of cellSize. The first child goes to startCorner; startAxis says whether
// the next ones fill the row (Horizontal) or the column (Vertical) first. A lower-left start
// with horizontal fill puts child i at column i % n, row i / n counted from the bottom.
class GridLayoutGroup : public LayoutGroup {
  public:
    Vec2 cellSize{100, 100};
    Vec2 cellSpacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
    void Arrange() override;
    Vec2 PreferredSize() const override;
    // Columns and rows used for count children.
    void GridShape(int count, int& columns, int& rows) const;

  protected:
    bool AppendSettings(LayoutKey& key) const override;
};

}  // namespace lc::engine
