/*
 * Checks ShuffleTiles against the arrangements ReachableBoards lists, and Reachable keeps only
 * their tile arrays. Each shuffle must produce a board in that set that is not in order and does
 * not end with tile kTileCells in the last cell. The tests also check that the same seed gives the
 * same board.
 */
#include <gtest/gtest.h>

#include <set>

#include "tiles/tile_shuffle.h"
#include "tiles/tile_solver.h"

namespace brelio {
namespace {

std::set<std::array<int, kTileCells>> Reachable() {
  std::set<std::array<int, kTileCells>> reachable;
  for (const auto& [board, shortest] : ReachableBoards()) reachable.insert(board.m_tileBoard);
  return reachable;
}

TEST(TileShuffle, OverManySeedsReachableNeverSolvedNeverTileEightLast) {
  const auto reachable = Reachable();
  for (std::uint32_t seed = 0; seed < 3000; ++seed) {
    CrtRandom random;
    // Seeds are spaced 7919 apart instead of one apart.
    random.Seed(seed * 7919u);
    TileBoard board = ResetTileBoard();
    ShuffleTiles(board, random);
    SCOPED_TRACE(seed);
    ASSERT_EQ(board.m_nTileState, kTileStarting);
    ASSERT_EQ(board.m_tileBoard[0], 1) << "tile 1 stays in";
    ASSERT_FALSE(IsInOrder(board));
    ASSERT_NE(board.m_tileBoard[kTileCells - 1], kTileCells);
    ASSERT_TRUE(reachable.count(board.m_tileBoard));
  }
}

TEST(TileShuffle, ARestartWithTileOneOutKeepsItOutAndStaysSolvable) {
  const auto reachable = Reachable();
  for (std::uint32_t seed = 1; seed < 500; ++seed) {
    CrtRandom random;
    random.Seed(seed);
    // The gap away from cell 0: the restart that could leave an unsolvable board.
    TileBoard board = MakeTileBoard({3, 2, 0, 4, 6, 5, 7, 8}, kTileTakenOut);
    ShuffleTiles(board, random);
    ASSERT_EQ(FirstBlank(board), 0) << "tile 1 stays out, the gap in the upper-left cell";
    ASSERT_NE(board.m_tileBoard[kTileCells - 1], kTileCells);
    ASSERT_TRUE(reachable.count(board.m_tileBoard));
  }
}

TEST(TileShuffle, SameSeedSameBoard) {
  CrtRandom first, second;
  first.Seed(2024);
  second.Seed(2024);
  TileBoard a = ResetTileBoard(), b = ResetTileBoard();
  ShuffleTiles(a, first);
  ShuffleTiles(b, second);
  EXPECT_EQ(a, b);
  // Equal generator states show that both shuffles made the same number of draws.
  EXPECT_EQ(first.State(), second.State());
}

}  // namespace
}  // namespace brelio
