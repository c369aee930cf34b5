#pragma once

// The tile game's rules as plain functions over a board value. Two idioms written as a
// picture of eight kanji are cut into eight tiles, numbered 1 to 8 in reading order,
// lying on a grid of four columns and two rows; cell i holds tile i + 1 when solved.
// There is no gap until tile 1 is taken out into the parking slot left of the grid; the
// other tiles then slide into the gap, and a click on the slot brings tile 1 back.
//
// Nothing here draws, plays a sound or starts a timer: a click says what changed and
// the board window does the rest.

#include <array>

namespace brelio {

constexpr int kTileCols = 4;
constexpr int kTileRows = 2;
constexpr int kTileCells = kTileCols * kTileRows;
// What a click on the parking slot is called where clicks are cells.
constexpr int kParkingSlot = -1;
// A cell without a tile: tile 1 is out in the parking slot.
constexpr int kBlank = 0;

// Values of m_nTileState.
enum TileState : int {
  kTileWaiting = 0,   // the whole picture stands in the middle, no parking slot
  kTileStarting = 1,  // slide to the right, shuffle, reveal
  kTilePlaying = 2,   // playing; no tile taken out since the reveal
  kTileTakenOut = 3,  // playing; tile 1 has been taken out since the reveal
  kTileSolved = 4,
};

constexpr int TileRow(int cell) { return cell / kTileCols; }
constexpr int TileCol(int cell) { return cell % kTileCols; }
// The tile that belongs in each cell.
constexpr int TileGoal(int cell) { return cell + 1; }

struct TileBoard {
  std::array<int, kTileCells> m_tileBoard{1, 2, 3, 4, 5, 6, 7, 8};  // tile in each cell, kBlank for none
  int m_nTileState = kTileWaiting;
  friend bool operator==(const TileBoard&, const TileBoard&) = default;
};

// Tiles in goal order, waiting.
TileBoard ResetTileBoard();

// A board with the given tiles (cells 0 to 7) in the given state.
TileBoard MakeTileBoard(const std::array<int, kTileCells>& tiles, int state);

// The first cell holding the blank, or -1 while tile 1 is in.
int FirstBlank(const TileBoard& board);
// Every tile in its cell (tile 1 in, so no blank).
bool IsInOrder(const TileBoard& board);

// What a click did.
struct TileClick {
  enum Kind {
    None,     // nothing changed
    Start,    // a click on the waiting picture starts the game (state 1)
    TakeOut,  // tile 1 went out into the parking slot
    Slide,    // tiles slid into the blank
    PutBack,  // tile 1 came back from the parking slot
  };
  Kind kind = None;
  // The cells that changed, first to last (both included); -1 when none did.
  int first = -1;
  int last = -1;
  bool solved = false;  // the put-back completed the picture (state 4)
  friend bool operator==(const TileClick&, const TileClick&) = default;
};

// A click on `cell` (0 to 7) or on the parking slot (kParkingSlot); anything else is a
// click beside the board and does nothing. The rules pick their case by whether a blank
// is on the board, never by the state, except that a solved board and one that is
// starting (state 1) ignore every click, and a waiting one starts on a click on any cell.
TileClick Click(TileBoard& board, int cell);

}  // namespace brelio
