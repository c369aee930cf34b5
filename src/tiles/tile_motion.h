#pragma once

// The tile board's two animations as arithmetic over small values: the slide of the grid
// (to the right to make room for the parking slot, and back to the middle once solved)
// and the reveal that turns the cells over one after the other.

#include "platform/geometry.h"
#include "tiles/tile_board.h"

namespace brelio {

constexpr int kSlideFirstDelay = 110;  // from the start command to the slide's first tick
constexpr int kSlideFrameDelay = 55;
constexpr int kSlideBackDelay = 800;   // from the solving click to the slide back
constexpr int kRevealFirstDelay = 330; // from the end of the slide to the first reveal frame
constexpr int kRevealFrameDelay = 55;

struct TileSlide {
  int m_nSlideTarget = 0;
  int m_nSlideDistance = 0;
  int m_nSlideStep = 0;
  int m_nSlideTick = 0;
};

// One tick of a slide of `grid` (the drawn grid) toward the right (`toRight`) or back
// to the middle of a client `clientWidth` wide. The first tick (tick count 0) only works
// out the target, distance and step; later ones move the grid, stopping exactly on the
// target. Returns whether the grid moved, and sets `ended` when the slide is over.
bool SlideTick(TileSlide& slide, Rect& grid, int clientWidth, bool toRight, bool& ended);

// The slide laid out again for a new size of the board, where it starts at the left
// edge `from` and ends at `to`; `left` is the grid's left edge in the old layout.
// Returns the left edge in the new one: `from` before the first tick, `to` once the
// slide is over, and in between the same share of the way as before. A slide under way
// goes on from there toward `to`, at the pace the new distance gives.
int RetargetSlide(TileSlide& slide, int left, int from, int to);

struct TileReveal {
  int m_nRevealCell = 0;
  int m_nRevealFrame = 0;
};

// What one reveal tick draws: picture cell `pictureCell` into `cell` (the cell's own tile
// on its last frame), or nothing and `finished` once every cell is turned.
struct RevealFrame {
  int cell = -1;
  int pictureCell = -1;
  bool finished = false;
};

// Each cell shows the eight tiles in order, then settles on its own: nine frames a cell,
// cells 0 to 7 in order.
RevealFrame RevealTick(TileReveal& reveal, const TileBoard& board);

// What the board shows while the reveal runs over `shuffled`, which was `before` until
// the shuffle: the cells turned so far show their tiles, the cell being turned the frame
// it has come to, and the cells still to come what they showed before the shuffle.
TileBoard RevealShown(const TileBoard& before, const TileBoard& shuffled, const TileReveal& reveal);

}  // namespace brelio
