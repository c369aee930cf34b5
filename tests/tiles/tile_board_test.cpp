/*
 * Checks the pure rules of the eight-cell tile board: how Click changes the cells and the state
 * for each state and target, and what ResetTileBoard gives. Each ClickCase builds a board from
 * cells and a state, clicks once, and compares the returned TileClick, the cells afterwards and
 * the state afterwards. Cells 0 to 3 form the upper row and 4 to 7 the lower one; a zero marks the
 * blank and S the slot beside the board.
 */
#include <gtest/gtest.h>

#include "tiles/tile_board.h"

namespace brelio {
namespace {

constexpr int S = kParkingSlot;
using Tiles = std::array<int, kTileCells>;
// Tile k sits in cell k - 1, the solved picture.
constexpr Tiles kInOrder{1, 2, 3, 4, 5, 6, 7, 8};

struct ClickCase {
  const char* name;
  Tiles before;
  int state;
  int click;
  Tiles after;
  int stateAfter;
  TileClick result;
};

TEST(TileClick, RulesAndStateTransitions) {
  using K = TileClick;
  // Two traces: taking tile 1 out of {1,3,2,...} at cell 2 moves tiles 3 and 2 one cell left and
  // leaves the blank where the click landed, and putting it back into {3,0,2,...} moves tile 3
  // right into the blank at cell 1 and sets tile 1 in cell 0. A slide moves every tile between the
  // click and the blank one step toward it, so clicking cell 0 with the blank at 3 shifts three
  // tiles. In these cases the slot answers only while a blank is in the upper row.
  const ClickCase cases[] = {
      {"waiting: a cell starts the game", kInOrder, kTileWaiting, 5, kInOrder, kTileStarting, {K::Start, -1, -1}},
      {"waiting: the slot does nothing", kInOrder, kTileWaiting, S, kInOrder, kTileWaiting, {}},
      {"solved: ignored", kInOrder, kTileSolved, 0, kInOrder, kTileSolved, {}},
      {"solved: slot ignored", kInOrder, kTileSolved, S, kInOrder, kTileSolved, {}},
      {"no blank: upper cell takes tile 1 out", {1, 3, 2, 4, 6, 5, 7, 8}, kTilePlaying, 2,
       {3, 2, 0, 4, 6, 5, 7, 8}, kTileTakenOut, {K::TakeOut, 0, 2}},
      {"no blank: cell 0 itself", kInOrder, kTilePlaying, 0, {0, 2, 3, 4, 5, 6, 7, 8}, kTileTakenOut, {K::TakeOut, 0, 0}},
      {"starting: no tile goes out", kInOrder, kTileStarting, 3, kInOrder, kTileStarting, {}},
      {"starting: nor slides", {2, 3, 4, 0, 5, 6, 7, 8}, kTileStarting, 0, {2, 3, 4, 0, 5, 6, 7, 8}, kTileStarting, {}},
      {"starting: nor comes back", {0, 2, 3, 4, 5, 6, 7, 8}, kTileStarting, S, {0, 2, 3, 4, 5, 6, 7, 8},
       kTileStarting, {}},
      {"no blank: lower row does nothing", kInOrder, kTilePlaying, 6, kInOrder, kTilePlaying, {}},
      {"no blank: slot does nothing", {1, 3, 2, 4, 5, 6, 7, 8}, kTilePlaying, S, {1, 3, 2, 4, 5, 6, 7, 8},
       kTilePlaying, {}},
      {"row slide toward the blank", {2, 3, 4, 0, 5, 6, 7, 8}, kTileTakenOut, 0, {0, 2, 3, 4, 5, 6, 7, 8},
       kTileTakenOut, {K::Slide, 0, 3}},
      {"row slide in the lower row", {2, 3, 4, 5, 6, 7, 8, 0}, kTileTakenOut, 5, {2, 3, 4, 5, 6, 0, 7, 8},
       kTileTakenOut, {K::Slide, 5, 7}},
      {"column slide", {2, 0, 3, 4, 5, 6, 7, 8}, kTileTakenOut, 5, {2, 6, 3, 4, 5, 0, 7, 8}, kTileTakenOut,
       {K::Slide, 1, 5}},
      {"neither row nor column", {2, 0, 3, 4, 5, 6, 7, 8}, kTileTakenOut, 6, {2, 0, 3, 4, 5, 6, 7, 8},
       kTileTakenOut, {}},
      {"the blank itself", {2, 0, 3, 4, 5, 6, 7, 8}, kTileTakenOut, 1, {2, 0, 3, 4, 5, 6, 7, 8}, kTileTakenOut, {}},
      {"beside the board", {2, 0, 3, 4, 5, 6, 7, 8}, kTileTakenOut, 8, {2, 0, 3, 4, 5, 6, 7, 8}, kTileTakenOut, {}},
      {"slot: blank in the lower row", {2, 3, 4, 5, 6, 7, 8, 0}, kTileTakenOut, S, {2, 3, 4, 5, 6, 7, 8, 0},
       kTileTakenOut, {}},
      {"slot: put back out of order keeps the state", {3, 0, 2, 4, 5, 6, 7, 8}, kTileTakenOut, S,
       {1, 3, 2, 4, 5, 6, 7, 8}, kTileTakenOut, {K::PutBack, 0, 1}},
      {"slot: put back solves", {2, 3, 0, 4, 5, 6, 7, 8}, kTileTakenOut, S, kInOrder, kTileSolved,
       {K::PutBack, 0, 2, true}},
      {"slot: first blank of the upper row counts", {0, 2, 3, 4, 5, 6, 7, 8}, kTilePlaying, S, kInOrder, kTileSolved,
       {K::PutBack, 0, 0, true}},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    TileBoard board = MakeTileBoard(c.before, c.state);
    EXPECT_EQ(Click(board, c.click), c.result);
    EXPECT_EQ(board.m_tileBoard, c.after);
    EXPECT_EQ(board.m_nTileState, c.stateAfter);
  }
}

TEST(TileClick, ResetIsInOrderAndWaiting) {
  TileBoard board = ResetTileBoard();
  EXPECT_EQ(board.m_tileBoard, kInOrder);
  EXPECT_EQ(board.m_nTileState, kTileWaiting);
  EXPECT_TRUE(IsInOrder(board));
  // FirstBlank gives -1 when no cell holds zero, as on the fresh board.
  EXPECT_EQ(FirstBlank(board), -1);
}

}  // namespace
}  // namespace brelio
