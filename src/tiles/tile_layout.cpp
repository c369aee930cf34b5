/*
 * Works out where the tile grid, its cells and the parking slot stand for a given client size,
 * picture aspect and game state. It maps clicks to targets and targets back to click points.
 * MovedTileLayout shifts a whole layout so that, during the slides, hit tests stay on the drawn
 * grid.
 */
#include "tiles/tile_layout.h"

#include <algorithm>

namespace brelio {

namespace {

bool Inside(const Rect& rect, Point p) {
  return p.x >= rect.left && p.x < rect.right && p.y >= rect.top && p.y < rect.bottom;
}

}  // namespace

TileLayout LayoutTileBoard(Size client, Size picture, int state) {
  const int W = client.width, H = client.height;
  const int pw = picture.width, ph = picture.height;
  int h = H * 19 / 20;
  // One of kTileCols + 1 columns of the width is held back for the slot.
  int w = (W * 19 / 20) * kTileCols / (kTileCols + 1);
  // The aspect is kept by shrinking the side that would overflow. For example, a 400 by 200
  // picture with w 600 and h 570 gives 228000 > 120000, so h becomes 600 * 200 / 400 = 300.
  if (pw == ph) {
    w = h = std::min(w, h);
  } else if (h * pw < w * ph) {
    w = h * pw / ph;
  } else if (h * pw > w * ph) {
    h = w * ph / pw;
  }
  TileLayout layout;
  layout.m_nTileCellHeight = h / kTileRows;
  layout.m_nTileCellWidth = w / kTileCols;
  const int cw = layout.m_nTileCellWidth, ch = layout.m_nTileCellHeight;
  const bool playing = state == kTilePlaying || state == kTileTakenOut;
  // While playing, slot and grid are centred as kTileCols + 1 cells and the grid starts one cell
  // in; otherwise the grid alone is centred.
  const int x0 = playing ? (W - cw * (kTileCols + 1)) / 2 + cw : (W - cw * kTileCols) / 2;
  const int y0 = (H - ch * kTileRows) / 2;
  for (int i = 0; i < kTileCells; ++i) {
    const int left = x0 + TileCol(i) * cw, top = y0 + TileRow(i) * ch;
    layout.m_rcTileCells[static_cast<std::size_t>(i)] = {left, top, left + cw, top + ch};
  }
  // The slot is one cell high, level with the top row.
  layout.m_rcOutside = {x0 - cw, y0, x0, y0 + ch};
  layout.m_rcTileBoard = {x0, y0, layout.m_rcTileCells.back().right, layout.m_rcTileCells.back().bottom};
  return layout;
}

TileLayout MovedTileLayout(TileLayout layout, int dx) {
  for (Rect& cell : layout.m_rcTileCells) cell = cell.Offset(dx, 0);
  layout.m_rcOutside = layout.m_rcOutside.Offset(dx, 0);
  layout.m_rcTileBoard = layout.m_rcTileBoard.Offset(dx, 0);
  return layout;
}

int TileClickTarget(const TileLayout& layout, Point point, int state) {
  if (state == kTileWaiting) {
    for (int i = 0; i < kTileCells; ++i) {
      if (layout.m_rcTileCells[static_cast<std::size_t>(i)].HoldsWithEdges(point)) return i;
    }
    return kNoTileTarget;
  }
  // The slot is tested first, so its right edge, which is also the grid's left edge, counts as the
  // slot.
  if (layout.m_rcOutside.HoldsWithEdges(point)) return kParkingSlot;
  for (int i = 0; i < kTileCells; ++i) {
    if (Inside(layout.m_rcTileCells[static_cast<std::size_t>(i)], point)) return i;
  }
  return kNoTileTarget;
}

bool ReplayPoint(const TileLayout& layout, int target, Point& point) {
  if (target < kParkingSlot || target >= kTileCells) return false;
  const Rect& rect = target == kParkingSlot ? layout.m_rcOutside : layout.m_rcTileCells[static_cast<std::size_t>(target)];
  // One pixel in keeps the point off the left edge it shares with the slot, so TileClickTarget in
  // play returns the same target.
  point = {rect.left + 1, rect.top + 1};
  return true;
}

Rect DrawnCell(const Rect& grid, int cell) {
  // The cell size is derived from the grid itself, so it follows a grid that has been moved.
  const int cw = grid.Width() / kTileCols, ch = grid.Height() / kTileRows;
  const int left = grid.left + TileCol(cell) * cw, top = grid.top + TileRow(cell) * ch;
  return {left, top, left + cw, top + ch};
}

}  // namespace brelio
