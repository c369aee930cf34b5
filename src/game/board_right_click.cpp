/*
 * Chooses what a right click on the board does, by the tile layout in the tile group and by the
 * card under the point in the others.
 */
#include "game/board_right_click.h"

namespace brelio {

namespace {

constexpr RightClick kToggleMenu{RightClick::Action::ToggleMenu};

RightClick Lookup(const FrameState& frame, int entry) {
  if (frame.m_bDictMenu == 0) return {};
  return {RightClick::Action::ShowLookup, entry};
}

RightClick TileRightClick(const FrameState& frame, const TileLayout& tiles, Point point) {
  if (!tiles.m_rcTileBoard.ContainsWithEdges(point)) return kToggleMenu;
  // The cells are searched from the last index down, so the later cell wins on a shared edge.
  for (int cell = kTileCells - 1; cell >= 0; --cell) {
    if (tiles.m_rcTileCells[static_cast<std::size_t>(cell)].ContainsWithEdges(point)) {
      return Lookup(frame, TileRow(cell));
    }
  }
  return {};
}

}  // namespace

RightClick BoardRightClick(const FrameState& frame, const CardGame& cards, const TileLayout& tiles, Point point) {
  if (frame.m_nGroup == kTileGroup) return TileRightClick(frame, tiles, point);
  const int card = cards.CardFromPoint(point.x, point.y);
  if (card < 0) return kToggleMenu;
  // States below face-up are face-down (0) and removed (-1).
  if (cards.CardStateOf(card) < kCardFaceUp) return {};
  return Lookup(frame, card);
}

}  // namespace brelio
