#include "tiles/tile_board.h"

#include <algorithm>

namespace brelio {

TileBoard ResetTileBoard() { return TileBoard{}; }

TileBoard MakeTileBoard(const std::array<int, kTileCells>& tiles, int state) {
  TileBoard board;
  board.m_tileBoard = tiles;
  board.m_nTileState = state;
  return board;
}

int FirstBlank(const TileBoard& board) {
  for (int cell = 0; cell < kTileCells; ++cell) {
    if (board.m_tileBoard[static_cast<std::size_t>(cell)] == kBlank) return cell;
  }
  return -1;
}

bool IsInOrder(const TileBoard& board) {
  for (int cell = 0; cell < kTileCells; ++cell) {
    if (board.m_tileBoard[static_cast<std::size_t>(cell)] != TileGoal(cell)) return false;
  }
  return true;
}

namespace {

int& At(TileBoard& board, int cell) { return board.m_tileBoard[static_cast<std::size_t>(cell)]; }

// Moves the blank from `blank` to `cell` one step at a time along their row or column:
// every tile between moves one place toward the blank.
void SlideInto(TileBoard& board, int blank, int cell) {
  const int step = TileRow(blank) == TileRow(cell) ? (cell > blank ? 1 : -1) : (cell > blank ? kTileCols : -kTileCols);
  for (int at = blank; at != cell; at += step) std::swap(At(board, at), At(board, at + step));
}

TileClick Changed(TileClick::Kind kind, int a, int b) { return {kind, std::min(a, b), std::max(a, b), false}; }

TileClick ClickSlot(TileBoard& board) {
  int blank = -1;
  for (int col = 0; col < kTileCols; ++col) {
    if (At(board, col) == kBlank) {
      blank = col;
      break;
    }
  }
  // Tile 1 can only come back into the upper row, so the blank must be there first.
  if (blank < 0) return {};
  for (int cell = blank; cell > 0; --cell) At(board, cell) = At(board, cell - 1);
  At(board, 0) = TileGoal(0);
  TileClick click = Changed(TileClick::PutBack, 0, blank);
  if (IsInOrder(board)) {
    board.m_nTileState = kTileSolved;
    click.solved = true;
  }
  return click;
}

TileClick ClickCell(TileBoard& board, int cell) {
  if (At(board, cell) == kBlank) return {};
  const int blank = FirstBlank(board);
  if (blank < 0) {
    // Tile 1 goes out: only an upper-row tile opens the gap, and the tiles left of it
    // close up over cell 0.
    if (TileRow(cell) != 0) return {};
    for (int at = 0; at < cell; ++at) At(board, at) = At(board, at + 1);
    At(board, cell) = kBlank;
    board.m_nTileState = kTileTakenOut;
    return Changed(TileClick::TakeOut, 0, cell);
  }
  if (TileRow(cell) != TileRow(blank) && TileCol(cell) != TileCol(blank)) return {};
  SlideInto(board, blank, cell);
  return Changed(TileClick::Slide, blank, cell);
}

}  // namespace

TileClick Click(TileBoard& board, int cell) {
  // While the picture slides, is shuffled and turns over, what the player sees is not yet
  // the board that is played: a click then would take a tile out of a board that is
  // still in order, or of one not shown yet.
  if (board.m_nTileState == kTileSolved || board.m_nTileState == kTileStarting) return {};
  const bool onCell = cell >= 0 && cell < kTileCells;
  if (board.m_nTileState == kTileWaiting) {
    if (!onCell) return {};
    board.m_nTileState = kTileStarting;
    return {TileClick::Start, -1, -1, false};
  }
  if (cell == kParkingSlot) return ClickSlot(board);
  if (!onCell) return {};
  return ClickCell(board, cell);
}

}  // namespace brelio
