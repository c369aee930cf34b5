#pragma once

#include "platform/crt_random.h"
#include "tiles/tile_board.h"

namespace brelio {

// Random slides made before the blank is walked home.
constexpr int kShuffleMoves = 10 * kTileCells;

// Shuffles the tiles by legal slides only, with cell 0 playing the blank (tile 1 out):
// 80 random slides, alternately along the blank's column and its row, then the blank is
// walked back to cell 0 by rotations of 2 x 2 blocks. Cell 0 then gets its tile back, so
// the result is always reachable in play. A shuffle that leaves tile 8 in the last cell
// is shuffled again from there, so the board is never solved. Sets state 1. With a
// blank already on the board (tile 1 out) that blank is the one moved, and it ends in
// cell 0 with tile 1 still out.
void ShuffleTiles(TileBoard& board, CrtRandom& random);

}  // namespace brelio
