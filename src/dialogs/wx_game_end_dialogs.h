#pragma once

// The end-of-game dialogs the board's card game calls: the points dialog, then (for a
// qualifying score the player confirmed) the ranking dialog in entry mode.

#include "game/game_end_dialogs.h"
#include "game/game_session.h"
#include "model/game_request.h"
#include "platform/config.h"

class wxWindow;

namespace brelio {

class WxGameEndDialogs : public GameEndDialogs {
 public:
  // `board` is the window both dialogs are centred over and `boardRequests` reads the
  // greeting aloud; `frame` draws the court card; `settings` holds the deletion password.
  WxGameEndDialogs(wxWindow* board, GameRequestTarget& boardRequests, GameRequestTarget& frame, GameSession& session,
                   const Config& settings)
      : board_(board), boardRequests_(boardRequests), frame_(frame), session_(session), settings_(settings) {}

  int ShowPointsDialog(int score, bool qualifies) override;
  void ShowRankingDialog(int group, int set, int score) override;

 private:
  wxWindow* board_;
  GameRequestTarget& boardRequests_;
  GameRequestTarget& frame_;
  GameSession& session_;
  const Config& settings_;
};

}  // namespace brelio
