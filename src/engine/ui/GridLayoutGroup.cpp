#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace lc::engine {

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
    int n = std::max(count, 1);
    int k = std::max(constraintCount, 1);
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = k;
        rows = (n + k - 1) / k;
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = k;
        columns = (n + k - 1) / k;
    } else {
        float width = GetNode() ? InnerSize().x : 0.0f;
        columns = std::max(
            1, static_cast<int>(std::floor((width + cellSpacing.x + 0.001f) / (cellSize.x + cellSpacing.x))));
        columns = std::min(columns, n);
        rows = (n + columns - 1) / columns;
    }
}

bool GridLayoutGroup::AppendSettings(LayoutKey& key) const {
    key.Add(cellSize);
    key.Add(cellSpacing);
    key.Add(static_cast<int>(startCorner));
    key.Add(static_cast<int>(startAxis));
    key.Add(static_cast<int>(constraint));
    key.Add(constraintCount);
    return true;
}

void GridLayoutGroup::Arrange() {
    auto children = LayoutChildren();
    if (children.empty()) return;
    int count = static_cast<int>(children.size());
    int columns = 1, rows = 1;
    GridShape(count, columns, rows);
    // Cells actually used on each axis decide the block's size for alignment.
    int usedCols = startAxis == GridAxis::Horizontal ? std::min(columns, count) : (count + rows - 1) / rows;
    int usedRows =
        startAxis == GridAxis::Horizontal ? (count + columns - 1) / columns : std::min(rows, count);
    Vec2 block{usedCols * cellSize.x + (usedCols - 1) * cellSpacing.x,
               usedRows * cellSize.y + (usedRows - 1) * cellSpacing.y};
    Vec2 inner = InnerSize();
    float x0 = padding.left + (inner.x - block.x) * AnchorX(childAlignment);
    float y0 = padding.top + (inner.y - block.y) * AnchorY(childAlignment);
    bool right = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    bool lower = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int col = startAxis == GridAxis::Horizontal ? i % columns : i / rows;
        int row = startAxis == GridAxis::Horizontal ? i / columns : i % rows;
        if (right) col = usedCols - 1 - col;
        if (lower) row = usedRows - 1 - row;
        Place(*children[i], x0 + col * (cellSize.x + cellSpacing.x), y0 + row * (cellSize.y + cellSpacing.y),
              cellSize);
    }
}

Vec2 GridLayoutGroup::PreferredSize() const {
    int count = static_cast<int>(LayoutChildren().size());
    int columns = 1, rows = 1;
    GridShape(count, columns, rows);
    if (count == 0) columns = rows = 0;
    auto span = [](int n, float cell, float gap) { return n > 0 ? n * cell + (n - 1) * gap : 0.0f; };
    return {span(columns, cellSize.x, cellSpacing.x) + padding.left + padding.right,
            span(rows, cellSize.y, cellSpacing.y) + padding.top + padding.bottom};
}

}  // namespace lc::engine
