#pragma once

// The helper that plays the tile game for the player (オタスケマン). It plans at once on a
// copy of the board and gives the clicks to replay: cells 0 to 7, or kParkingSlot.
//
// The plan follows a fixed strategy that places the tiles one by one with short scripts
// of clicks, in the order of target cells 7, 3, 6, 2, 5, 1, 4, 0. The scripts do not fit
// every arrangement; where the strategy gives up, or would end with the board out of
// order, the plan goes on from where the strategy left the board with a shortest
// sequence of clicks, so a replayed plan always ends solved.

#include <vector>

#include "tiles/tile_board.h"

namespace brelio {

// How the strategy alone ended.
enum class StrategyOutcome {
  Solved,      // its clicks leave the board solved
  GaveUp,      // a tile was not where it looks for it
  NoScript,    // the last four cells hold an arrangement its table has no script for
  OutOfOrder,  // it ran to its end, but the board is not in order
};

struct StrategyPlan {
  std::vector<int> clicks;  // every click recorded, including those that change nothing
  StrategyOutcome outcome = StrategyOutcome::Solved;
  TileBoard reached;        // the board after the clicks, in a playing state
};

// The strategy's clicks for `board`, and how it ended. Some of its clicks land beside
// the board (an index below -1 or above 7): they change nothing.
StrategyPlan PlanByStrategy(const TileBoard& board);

// A shortest sequence of clicks that solves `board` (tile 1 back in), by breadth-first
// search over the arrangements reachable from it; empty when it is solved already or
// cannot be solved.
std::vector<int> ShortestClicks(const TileBoard& board);

// Every arrangement play can lead to from the solved picture (tile 1 in or out), each
// once, in a playing state, nearest first, with the fewest clicks that solve it (every
// click can be undone by one other, so that is its distance from the solved picture).
struct ReachableBoard {
  TileBoard board;
  int shortest = 0;
};
std::vector<ReachableBoard> ReachableBoards();

// The clicks the helper replays: the strategy's, completed by a shortest sequence where
// the strategy does not solve the board.
std::vector<int> Plan(const TileBoard& board);

}  // namespace brelio
