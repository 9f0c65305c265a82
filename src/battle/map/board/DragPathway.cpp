#include "battle/map/board/DragPathway.h"

#include <algorithm>

#include "battle/map/board/GridItem.h"

namespace lc {

namespace {

constexpr int kLastMonsterSum = 4;  // cell (2, 2)
constexpr int kBossSum = 6;         // cell (3, 3)

}  // namespace

int DragPathway::IndexSum(const GridItem& cell) {
    return cell.indexX() + cell.indexY();
}

bool DragPathway::Contains(const GridItem* cell) const {
    return std::find(dragEnterGrids.begin(), dragEnterGrids.end(), cell) != dragEnterGrids.end();
}

void DragPathway::Enter(GridItem* cell) {
    if (!cell) return;
    if (Contains(cell)) {
        std::erase(dragEnterGrids, cell);
        cell->SetActive_promptTargetPathWay(false);
    } else {
        dragEnterGrids.push_back(cell);
        cell->SetActive_promptTargetPathWay(true);
    }
    if (dragEnterGrids.size() == 1) {
        GridItem* only = dragEnterGrids.front();
        only->Set_isCorrectTargetPathway(only->State() == LevelGridState::CanGo);
    } else if (dragEnterGrids.size() >= 2) {
        GridItem* p = dragEnterGrids[dragEnterGrids.size() - 2];
        GridItem* l = dragEnterGrids.back();
        l->Set_isCorrectTargetPathway(IndexSum(*l) == IndexSum(*p) + 1);
        if (!p->isCorrectTargetPathway) cell->Set_isCorrectTargetPathway(false);
        if (IndexSum(*p) == kLastMonsterSum && IndexSum(*l) == kBossSum)
            cell->Set_isCorrectTargetPathway(true);
    }
    if (cell->State() == LevelGridState::Kill) cell->Set_isCorrectTargetPathway(false);
}

void DragPathway::Clear() {
    for (GridItem* cell : dragEnterGrids) cell->SetActive_promptTargetPathWay(false);
    dragEnterGrids.clear();
}

std::optional<std::string> DragPathway::Refusal() const {
    if (dragEnterGrids.empty()) return std::nullopt;
    if (dragEnterGrids.front()->State() != LevelGridState::CanGo) return std::string(kWrongPath);
    auto killed = [](const GridItem* c) { return c->State() == LevelGridState::Kill; };
    if (std::any_of(dragEnterGrids.begin(), dragEnterGrids.end(), killed)) return std::string(kPassedCell);
    auto wrong = [](const GridItem* c) { return !c->isCorrectTargetPathway; };
    if (std::any_of(dragEnterGrids.begin(), dragEnterGrids.end(), wrong)) return std::string(kWrongPath);
    return std::nullopt;
}

GridItem* DragPathway::TakeFirst() {
    if (dragEnterGrids.empty()) return nullptr;
    GridItem* first = dragEnterGrids.front();
    dragEnterGrids.erase(dragEnterGrids.begin());
    return first;
}

}  // namespace lc
