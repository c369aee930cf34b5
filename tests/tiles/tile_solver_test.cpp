#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tiles/tile_solver.h"

namespace brelio {
namespace {

constexpr int S = kParkingSlot;

TileBoard Board(std::array<int, kTileCells> tiles) {
  return MakeTileBoard(tiles, FirstBlank(MakeTileBoard(tiles, 0)) >= 0 ? kTileTakenOut : kTilePlaying);
}

// Replays clicks through the game's own click rules.
TileBoard Replay(TileBoard board, const std::vector<int>& clicks) {
  for (int x : clicks) Click(board, x);
  return board;
}

struct StrategyCase {
  const char* name;
  std::array<int, kTileCells> tiles;
  std::vector<int> clicks;
  StrategyOutcome outcome;
  std::array<int, kTileCells> reached;
};

TEST(TileStrategy, PlansAsItsScriptsSay) {
  const StrategyCase cases[] = {
      {"tile 1 in", {1, 6, 3, 4, 2, 8, 5, 7},
       {0, 2, 6, 5, 1, 3, 7, 6, 6, 5, 1, 3, 7, 6, 2, 1, 5, 7, 3, 2, 2, 6, 5, 1, 0, 4, 5, 1, S},
       StrategyOutcome::Solved, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"only tile 1 out", {0, 2, 3, 4, 5, 6, 7, 8}, {S}, StrategyOutcome::Solved, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"solved", {1, 2, 3, 4, 5, 6, 7, 8}, {0, S}, StrategyOutcome::Solved, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"tile 2 outside its search", {0, 5, 3, 4, 6, 2, 7, 8}, {}, StrategyOutcome::GaveUp, {0, 5, 3, 4, 6, 2, 7, 8}},
      {"last block without a script", {0, 4, 5, 6, 2, 3, 7, 8}, {1, 3, 7, 6, 2, 1, 5, 7, 3, 2, 1},
       StrategyOutcome::NoScript, {4, 0, 3, 5, 2, 6, 7, 8}},
      {"ends out of order", {0, 4, 2, 3, 5, 6, 7, 8}, {}, StrategyOutcome::OutOfOrder, {1, 5, 3, 2, 4, 6, 7, 8}},
  };
  for (const StrategyCase& c : cases) {
    SCOPED_TRACE(c.name);
    StrategyPlan plan = PlanByStrategy(Board(c.tiles));
    if (!c.clicks.empty() || c.outcome == StrategyOutcome::GaveUp) {
      EXPECT_EQ(plan.clicks, c.clicks);
    }
    EXPECT_EQ(plan.outcome, c.outcome);
    EXPECT_EQ(plan.reached.m_tileBoard, c.reached);
    // What the planning did to its copy is what the replay does to the board.
    EXPECT_EQ(Replay(Board(c.tiles), plan.clicks).m_tileBoard, c.reached);
  }
}

TEST(TileStrategy, OutOfOrderCaseTakesTwentySevenClicksEndingWithTheSlot) {
  StrategyPlan plan = PlanByStrategy(Board({0, 4, 2, 3, 5, 6, 7, 8}));
  EXPECT_EQ(plan.clicks.size(), 27u);
  EXPECT_EQ(plan.clicks.back(), S);
}

TEST(TileStrategy, OutcomesOverEveryReachableArrangement) {
  std::map<StrategyOutcome, int> outcomes;
  for (const auto& [board, shortest] : ReachableBoards()) ++outcomes[PlanByStrategy(board).outcome];
  EXPECT_EQ(outcomes[StrategyOutcome::Solved], 22497);
  EXPECT_EQ(outcomes[StrategyOutcome::GaveUp], 104);
  EXPECT_EQ(outcomes[StrategyOutcome::NoScript], 13);
  EXPECT_EQ(outcomes[StrategyOutcome::OutOfOrder], 66);
}

TEST(TileSolver, ReachableArrangementsAreTheBlankOnesAndTheTileOneInOnes) {
  std::vector<ReachableBoard> boards = ReachableBoards();
  std::set<std::array<int, kTileCells>> distinct;
  int withBlank = 0;
  for (const auto& [board, shortest] : boards) {
    distinct.insert(board.m_tileBoard);
    withBlank += FirstBlank(board) >= 0 ? 1 : 0;
  }
  // The distance from the solved picture is the shortest way back to it.
  for (std::size_t i = 0; i < boards.size(); i += 997) {
    EXPECT_EQ(static_cast<int>(ShortestClicks(boards[i].board).size()), boards[i].shortest);
  }
  EXPECT_EQ(boards.size(), 22680u);
  EXPECT_EQ(distinct.size(), 22680u);
  EXPECT_EQ(withBlank, 20160);
}

TEST(TileSolver, EveryReachableArrangementEndsSolvedThroughTheClickRules) {
  int completed = 0;
  for (const auto& [board, shortest] : ReachableBoards()) {
    std::vector<int> clicks = Plan(board);
    TileBoard replayed = Replay(board, clicks);
    ASSERT_TRUE(IsInOrder(replayed)) << "plan of " << ::testing::PrintToString(board.m_tileBoard);
    ASSERT_EQ(replayed.m_nTileState, kTileSolved);
    completed += PlanByStrategy(board).outcome == StrategyOutcome::Solved ? 0 : 1;
  }
  EXPECT_EQ(completed, 183);
}

TEST(TileSolver, KeepsTheStrategyWhereItSolvesAndCompletesItWhereNot) {
  const std::vector<int> solvedByStrategy = PlanByStrategy(Board({1, 6, 3, 4, 2, 8, 5, 7})).clicks;
  EXPECT_EQ(Plan(Board({1, 6, 3, 4, 2, 8, 5, 7})), solvedByStrategy);

  // Given up before any click: the plan is a shortest solution from the start.
  TileBoard gaveUp = Board({0, 5, 3, 4, 6, 2, 7, 8});
  EXPECT_EQ(Plan(gaveUp), ShortestClicks(gaveUp));

  // Stopped midway: the strategy's eleven clicks, then a shortest way from where they left it.
  TileBoard noScript = Board({0, 4, 5, 6, 2, 3, 7, 8});
  std::vector<int> plan = Plan(noScript);
  StrategyPlan strategy = PlanByStrategy(noScript);
  ASSERT_GT(plan.size(), strategy.clicks.size());
  EXPECT_TRUE(std::equal(strategy.clicks.begin(), strategy.clicks.end(), plan.begin()));
  EXPECT_EQ(std::vector<int>(plan.begin() + 11, plan.end()), ShortestClicks(strategy.reached));

  // Out of order after its last click: completed from 1 5 3 2 4 6 7 8 (tile 1 in).
  TileBoard outOfOrder = Board({0, 4, 2, 3, 5, 6, 7, 8});
  std::vector<int> completed = Plan(outOfOrder);
  EXPECT_GT(completed.size(), 27u);
  EXPECT_TRUE(IsInOrder(Replay(outOfOrder, completed)));
}

TEST(TileSolver, ShortestClicks) {
  EXPECT_EQ(ShortestClicks(Board({0, 2, 3, 4, 5, 6, 7, 8})), std::vector<int>{S});
  // The slot pushes the upper row's tiles right up to the blank.
  EXPECT_EQ(ShortestClicks(Board({2, 3, 0, 4, 5, 6, 7, 8})), std::vector<int>{S});
  EXPECT_EQ(ShortestClicks(Board({2, 0, 3, 4, 5, 6, 7, 8})), std::vector<int>{S});
  EXPECT_EQ(ShortestClicks(Board({0, 2, 3, 4, 5, 6, 8, 7})).size(), 0u) << "two tiles swapped cannot be solved";
  EXPECT_TRUE(ShortestClicks(Board({1, 2, 3, 4, 5, 6, 7, 8})).empty());
  // Tile 1 in, out of order: it must go out first and come back last.
  std::vector<int> path = ShortestClicks(Board({1, 3, 4, 2, 5, 6, 7, 8}));
  ASSERT_FALSE(path.empty());
  EXPECT_NE(path.front(), S);
  EXPECT_EQ(path.back(), S);
  EXPECT_TRUE(IsInOrder(Replay(Board({1, 3, 4, 2, 5, 6, 7, 8}), path)));
}

TEST(TileSolver, PlansOnTheArrangementWhateverTheState) {
  // A solved board ignores the replay; the plan is the same two clicks.
  EXPECT_EQ(Plan(MakeTileBoard({1, 2, 3, 4, 5, 6, 7, 8}, kTileSolved)), (std::vector<int>{0, S}));
  // Still sliding to the right: tile 1 out and back.
  EXPECT_EQ(Plan(MakeTileBoard({1, 2, 3, 4, 5, 6, 7, 8}, kTileStarting)), (std::vector<int>{0, S}));
}

}  // namespace
}  // namespace brelio
