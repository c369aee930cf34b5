/*
 * Answers whether a command can be chosen now, from the session's frame group, hint state and tile
 * game. Ids not named here are always enabled.
 */
#include "game/command_state.h"

#include "model/command_ids.h"
#include "model/ranking_table.h"

namespace brelio {

bool CommandEnabled(const GameSession& session, int commandId) {
  switch (commandId) {
    case ID_RANKING: return HasRanking(session.Frame().m_nGroup);
    case ID_HINT_ALL:
    case ID_HINT_ONE_BY_ONE:
    case ID_HINT_ALWAYS: return session.HintsOffered();
    case ID_TILE_START: return session.Tiles().CanStart();
    case ID_SOLVE_TILES: return session.Tiles().CanSolve();
    default: return true;
  }
}

}  // namespace brelio
