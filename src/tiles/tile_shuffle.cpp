#include "tiles/tile_shuffle.h"

#include <initializer_list>
#include <utility>

namespace brelio {

namespace {

// Moves the shuffle's blank from `blank` to `cell` in its row or column, the tiles
// between sliding one place toward it. Values are swapped, so whatever cell 0 held
// travels with the blank and comes home with it.
void SlideBlank(TileBoard& board, int blank, int cell) {
  auto& tiles = board.m_tileBoard;
  const int step = TileRow(blank) == TileRow(cell) ? (cell > blank ? 1 : -1) : (cell > blank ? kTileCols : -kTileCols);
  for (int at = blank; at != cell; at += step) {
    std::swap(tiles[static_cast<std::size_t>(at)], tiles[static_cast<std::size_t>(at + step)]);
  }
}

// The blank takes three legal slides through a 2 x 2 block: to each cell of `path` in turn.
int Rotate(TileBoard& board, int blank, std::initializer_list<int> path) {
  for (int cell : path) {
    SlideBlank(board, blank, cell);
    blank = cell;
  }
  return blank;
}

}  // namespace

void ShuffleTiles(TileBoard& board, CrtRandom& random) {
  // With tile 1 out, the board's own blank does the shuffling, so every slide is one the
  // player could make. Moving that blank like a tile while cell 0 plays the blank would
  // give, half the time, an arrangement that no sequence of moves can solve.
  const int realBlank = FirstBlank(board);
  int blank = realBlank >= 0 ? realBlank : 0;
  do {
    for (int i = 0; i < kShuffleMoves;) {
      int cell = 0;
      if (i % 2 == 0) {
        const int row = random.Below(kTileRows);
        if (row == TileRow(blank)) continue;  // drawn again, not counted
        cell = row * kTileCols + TileCol(blank);
      } else {
        const int col = random.Below(kTileCols);
        if (col == TileCol(blank)) continue;
        cell = TileRow(blank) * kTileCols + col;
      }
      SlideBlank(board, blank, cell);
      blank = cell;
      ++i;
    }
    // Up to the upper row through the block above-right (above-left in the last column).
    while (TileRow(blank) > 0) {
      const int side = TileCol(blank) < kTileCols - 1 ? blank + 1 : blank - 1;
      blank = Rotate(board, blank, {side, side - kTileCols, blank - kTileCols});
    }
    // Left along the upper row through the lower one.
    while (TileCol(blank) > 0) {
      blank = Rotate(board, blank, {blank + kTileCols, blank + kTileCols - 1, blank - 1});
    }
  } while (board.m_tileBoard[kTileCells - 1] == kTileCells);
  board.m_nTileState = kTileStarting;
}

}  // namespace brelio
