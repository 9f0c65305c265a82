#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lc {

class GridItem;

// The preset path the player lays by dragging over monsters, with its step rules: each step
// raises the cell's index sum by exactly one (the step from (2, 2) to the boss cell by two),
// a wrong step spoils everything after it, and a cleared cell is never a correct step.
class DragPathway {
  public:
    // Language keys of the refusals.
    static constexpr const char* kWrongPath = "path_wrong";
    static constexpr const char* kPassedCell = "path_passed_cell";

    std::vector<GridItem*> dragEnterGrids;

    // The finger entered a cell while dragging: toggles it in the path and marks the step.
    void Enter(GridItem* cell);
    // Hides every path marker and empties the path.
    void Clear();
    // The refusal (a language key) of a finished drag, none when the path may be walked.
    std::optional<std::string> Refusal() const;
    // The first cell, removed from the path (null when empty).
    GridItem* TakeFirst();

    bool Empty() const { return dragEnterGrids.empty(); }
    size_t Size() const { return dragEnterGrids.size(); }
    bool Contains(const GridItem* cell) const;

    static int IndexSum(const GridItem& cell);
};

}  // namespace lc
