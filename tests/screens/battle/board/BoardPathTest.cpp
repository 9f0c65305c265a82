/*
 * Drives the hero token over the battle grid with simulated pointer drags and checks which paths
 * the board accepts. On release, the first cell of an accepted path becomes currentAtkGrid and the
 * rest wait in dragEnterGrids, to be attacked one after another as kills happen. Outside a fight,
 * a refused path leaves both empty and raises a prompt. Tests call Open() first, because board is
 * null until then, and let a kill and the token's move finish before they start a new path. One
 * test feeds a DragPathway by hand, without the pointer, to reach its rules directly.
 */
#include "BoardTestWorld.h"
#include "core/scene/Util.h"

namespace lc::test {
namespace {

class BoardPathTest : public BoardTestWorld {};

TEST_F(BoardPathTest, LayerStartsWithTheBottomLeftMonsterOpen) {
    Open();
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            GridItem* c = Cell(x, y);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->Node()->Name(), "grid_" + std::to_string(x) + "_" + std::to_string(y));
            EXPECT_EQ(c->State(), x == 0 && y == 0 ? LevelGridState::CanGo : LevelGridState::None);
        }
    }
    // Columns grow to the right and rows upward on the screen.
    EXPECT_LT(Centre(Cell(0, 0)->Node()).x, Centre(Cell(1, 0)->Node()).x);
    EXPECT_LT(Centre(Cell(0, 0)->Node()).y, Centre(Cell(0, 1)->Node()).y);
    ASSERT_EQ(board->autoCanAttackList.size(), 1u);
    EXPECT_EQ(board->autoCanAttackList[0], Cell(0, 0));
    EXPECT_NE(At("UIBattle/battleGrids/imgPlayerHero"), nullptr);
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BoardPathTest, DropOnAnUnreachableMonsterIsRefusedTwice) {
    Open();
    // Along the row under the board, then up into (1, 0): only that cell is entered.
    const engine::Vec2 token = Centre(board->HeroToken());
    const engine::Vec2 target = Centre(Cell(1, 0)->Node());
    // DragThrough would head straight from the token to the cell centre, with no say over what is
    // crossed on the way, so the corner point is given by hand.
    DragPoints({{target.x, token.y}, target});
    EXPECT_TRUE(PromptShown(Util::LangText(BattleGridsManager::kUnreachablePrompt)));
    EXPECT_TRUE(PromptShown(Util::LangText(DragPathway::kWrongPath)));
    EXPECT_EQ(board->currentAtkGrid, nullptr);
    EXPECT_FALSE(board->battleDragHero->IsMarkerShown());
}

TEST_F(BoardPathTest, ShortDragAttacksTheNeighbourAndTheTokenMoves) {
    Open();
    DragThrough({{0, 0}});
    EXPECT_EQ(board->currentAtkGrid, Cell(0, 0));
    EXPECT_TRUE(board->battleDragHero->IsMarkerShown());
    // A second drag while fighting does nothing.
    DragThrough({{0, 1}});
    EXPECT_EQ(board->currentAtkGrid, Cell(0, 0));
    ASSERT_TRUE(WaitKilled(0, 0));
    EXPECT_EQ(Cell(0, 1)->State(), LevelGridState::CanGo);
    EXPECT_EQ(Cell(1, 0)->State(), LevelGridState::CanGo);
    // Gives the token time to settle on the killed cell. Drags start from the token's centre, so
    // one begun too early would start somewhere along the way.
    StepSeconds(1.1);
    const engine::Vec2 token = Centre(board->HeroToken());
    const engine::Vec2 cell = Centre(Cell(0, 0)->Node());
    EXPECT_NEAR(token.x, cell.x, 1.0f);
    EXPECT_NEAR(token.y, cell.y, 1.0f);
    EXPECT_NEAR(run->exp, static_cast<float>(run->mapConfig->monsterExp), 1e-4);
}

TEST_F(BoardPathTest, PresetPathIsWalkedOneSecondApart) {
    Open();
    DragThrough({{0, 0}, {0, 1}, {1, 1}, {1, 2}});
    EXPECT_EQ(board->currentAtkGrid, Cell(0, 0));
    EXPECT_TRUE(At("UIBattle/bottom/btnClearDragPathway")->ActiveSelf());
    ASSERT_TRUE(WaitKilled(0, 0));
    // The next cell waits a second after the kill.
    StepSeconds(0.9);
    EXPECT_EQ(board->currentAtkGrid, nullptr);
    StepSeconds(0.2);
    EXPECT_EQ(board->currentAtkGrid, Cell(0, 1));
    ASSERT_TRUE(WaitKilled(0, 1));
    // The limit has to cover the one-second pause before this fight as well as the fight itself.
    ASSERT_TRUE(WaitKilled(1, 1, 10.0));
    EXPECT_TRUE(At("UIBattle/bottom/btnClearDragPathway")->ActiveSelf());  // (1, 2) is still ahead
    StepSeconds(1.1);
    EXPECT_EQ(board->currentAtkGrid, Cell(1, 2));
    // The last cell is under attack: nothing is left to clear.
    EXPECT_FALSE(At("UIBattle/bottom/btnClearDragPathway")->ActiveSelf());
    ASSERT_TRUE(WaitKilled(1, 2, 10.0));
    EXPECT_EQ(board->killGrids.size(), 4u);
    EXPECT_TRUE(board->dragEnterGrids.Empty());
}

struct PathCase {
    const char* name;
    std::vector<std::pair<int, int>> before;  // walked first, one drag per cell
    std::vector<std::pair<int, int>> path;
    const char* refusal;  // language key; null: the path is walked
};

class BoardPathRules : public BoardTestWorld, public ::testing::WithParamInterface<PathCase> {};

TEST_P(BoardPathRules, FollowTheIndexSums) {
    const PathCase& c = GetParam();
    Open();
    for (const auto& [x, y] : c.before) {
        DragThrough({{x, y}});
        ASSERT_TRUE(WaitKilled(x, y)) << x << "," << y;
        StepSeconds(1.2);
    }
    DragThrough(c.path);
    if (c.refusal) {
        EXPECT_TRUE(PromptShown(Util::LangText(c.refusal)));
        EXPECT_EQ(board->currentAtkGrid, nullptr);
        EXPECT_TRUE(board->dragEnterGrids.Empty());
        // A refusal drops the whole path, so even the cells that were correct lose their mark.
        for (const auto& [x, y] : c.path) EXPECT_FALSE(Cell(x, y)->promptTargetPathWay->ActiveSelf());
    } else {
        EXPECT_EQ(board->currentAtkGrid, Cell(c.path[0].first, c.path[0].second));
        // The first cell left the queue when its fight began: the three cells of UpThenRight leave
        // two waiting.
        EXPECT_EQ(board->dragEnterGrids.Size(), c.path.size() - 1);
    }
}

// The sum x + y has to grow by exactly one per cell. UpThenRight gives 1, 2, 3 after the kill at
// sum 0. FirstCellNotOpen starts at 2, SkipsASum jumps from 0 to 2, and DownStepSpoilsTheRest runs
// 0, 1, 2, 1, 2, so its fourth cell falls back.
INSTANTIATE_TEST_SUITE_P(
    Paths, BoardPathRules,
    ::testing::Values(PathCase{"UpThenRight", {{0, 0}}, {{0, 1}, {1, 1}, {1, 2}}, nullptr},
                      PathCase{"FirstCellNotOpen", {{0, 0}}, {{1, 1}, {1, 2}}, DragPathway::kWrongPath},
                      PathCase{"SkipsASum", {}, {{0, 0}, {1, 1}}, DragPathway::kWrongPath},
                      PathCase{"DownStepSpoilsTheRest",
                               {},
                               {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 2}},
                               DragPathway::kWrongPath}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardPathTest, EnteringACellTwiceTakesItOutAndKilledCellsAreNeverCorrect) {
    Open();
    DragPathway path;
    path.Enter(Cell(0, 0));
    path.Enter(Cell(0, 1));
    path.Enter(Cell(0, 1));
    ASSERT_EQ(path.Size(), 1u);
    EXPECT_FALSE(Cell(0, 1)->promptTargetPathWay->ActiveSelf());
    // The state is set directly, without a fight, so that only the path's own handling of a killed
    // cell is tested.
    Cell(0, 1)->gridData->SetState(LevelGridState::Kill);
    path.Enter(Cell(0, 1));
    EXPECT_FALSE(Cell(0, 1)->isCorrectTargetPathway);
    EXPECT_EQ(path.Refusal(), std::optional<std::string>(DragPathway::kPassedCell));
    path.Clear();
    // Only the index sums count: a step that changes both indices passes when the sum grows by one.
    path.Enter(Cell(0, 0));
    path.Enter(Cell(1, 0));
    // From (1, 0) to (0, 2) x falls by one and y grows by two, so the sum still goes from 1 to 2.
    path.Enter(Cell(0, 2));
    EXPECT_TRUE(Cell(0, 2)->isCorrectTargetPathway);
    path.Clear();
}

TEST_F(BoardPathTest, ClearPathButtonEmptiesTheRestOfAWalk) {
    Open();
    DragThrough({{0, 0}, {0, 1}, {0, 2}});
    ASSERT_EQ(board->dragEnterGrids.Size(), 2u);
    Click("UIBattle/bottom/btnClearDragPathway");
    EXPECT_TRUE(board->dragEnterGrids.Empty());
    EXPECT_FALSE(At("UIBattle/bottom/btnClearDragPathway")->ActiveSelf());
    ASSERT_TRUE(WaitKilled(0, 0));
    // Longer than the one-second pause between cells, so a cell left in the queue would be under
    // attack by now.
    StepSeconds(1.5);
    EXPECT_EQ(board->currentAtkGrid, nullptr);
}

}  // namespace
}  // namespace lc::test
