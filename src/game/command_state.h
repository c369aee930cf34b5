#pragma once

// Which commands the player can choose at the moment. The menu bar's and the tool bar's
// items and the on-board menu's buttons are all greyed by this one answer, so a command
// is never offered in one place while it is refused in another.

#include "game/game_session.h"

namespace brelio {

// Whether command `commandId` can be chosen now: the ranking in the card games (the tile
// game keeps none), the hints while no hint runs outside the six-choice quiz, the tile
// start and the helper in the tile game as far as the tile game takes them; every other
// command always.
bool CommandEnabled(const GameSession& session, int commandId);

}  // namespace brelio
