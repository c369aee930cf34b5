#pragma once

// What a right click on the board asks for: the dictionary pop-up for an idiom shown on
// the board, the on-board menu opened or closed, or nothing. Whether the menu is open
// plays no part.

#include "game/card_game.h"
#include "model/frame_state.h"
#include "platform/geometry.h"
#include "tiles/tile_layout.h"

namespace brelio {

struct RightClick {
  enum class Action { Nothing, ToggleMenu, ShowLookup };
  Action action = Action::Nothing;
  int entry = -1;  // with ShowLookup: the entry the pop-up names (FrameState::m_nDictEntry)
  friend bool operator==(const RightClick&, const RightClick&) = default;
};

// In the card groups: a click beside every card toggles the menu; a face-up or raised
// card offers its idiom while the dictionary entry is on; a face-down or removed card
// does nothing. In the tile group: a click outside the drawn tile board toggles the menu;
// inside it, the laid-out cell under the point (the higher one where two share an edge)
// offers the idiom of its row, whichever tile lies there; no cell, or the entry off, does
// nothing.
RightClick BoardRightClick(const FrameState& frame, const CardGame& cards, const TileLayout& tiles, Point point);

}  // namespace brelio
