/*
 * Forwards the game's two end-of-game calls to the free dialog functions, supplying the board,
 * request targets, session and settings the object was built with.
 */
#include "dialogs/wx_game_end_dialogs.h"

#include "dialogs/points_dialog.h"
#include "dialogs/ranking_dialog.h"

namespace brelio {

int WxGameEndDialogs::ShowPointsDialog(int score, bool qualifies) {
  return brelio::ShowPointsDialog(board_, frame_, session_.App(), score, qualifies);
}

void WxGameEndDialogs::ShowRankingDialog(int group, int set, int score) {
  brelio::ShowRankingDialog(board_, boardRequests_, session_, settings_, group, set, true, score);
}

}  // namespace brelio
