#pragma once

// Where the tile board stands on the board window: the cell grid, and the parking slot
// one cell left of it. Laid out when the game is set up, when the window's size changes
// and when the reveal ends; the slides move the grid with its cells and its slot, so
// that what a click hits is always what is drawn there.

#include <array>

#include "platform/geometry.h"
#include "tiles/tile_board.h"

namespace brelio {

struct TileLayout {
  std::array<Rect, kTileCells> m_rcTileCells{};  // the cells: hit tests and the helper's clicks
  Rect m_rcOutside;                              // the parking slot
  Rect m_rcTileBoard;                            // where the grid is drawn
  int m_nTileCellWidth = 0;
  int m_nTileCellHeight = 0;
  friend bool operator==(const TileLayout&, const TileLayout&) = default;
};

// The grid fitted into 19/20 of `client`, keeping the picture's aspect and one column of
// room for the slot. While playing (states 2 and 3) slot and grid are centred together;
// otherwise the grid alone is.
TileLayout LayoutTileBoard(Size client, Size picture, int state);

// The same board `dx` pixels further right: grid, cells and slot.
TileLayout MovedTileLayout(TileLayout layout, int dx);

// What a click at `point` is aimed at: a cell, kParkingSlot, or kNoTileTarget. A waiting
// board counts any point of a cell, edges included. A game counts the slot with its
// edges and a cell without its right and bottom edges.
constexpr int kNoTileTarget = -2;
int TileClickTarget(const TileLayout& layout, Point point, int state);

// Where the helper's replayed click for `target` lands: one pixel inside the top-left
// corner of the cell or of the slot. False for an index beside the board.
bool ReplayPoint(const TileLayout& layout, int target, Point& point);

// The rectangle of cell `cell` as drawn inside `grid`.
Rect DrawnCell(const Rect& grid, int cell);

}  // namespace brelio
