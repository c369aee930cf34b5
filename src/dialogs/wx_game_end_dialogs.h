#pragma once

// The end-of-game dialogs the board's card game calls: the points dialog, then (for a
// qualifying score the player confirmed) the ranking dialog in entry mode.

#include "app/app_state.h"
#include "board/game_end_dialogs.h"
#include "frame/game_request.h"
#include "platform/config.h"

class wxWindow;

namespace brelio {

class WxGameEndDialogs : public GameEndDialogs {
 public:
  // `board` is the window both dialogs are centred over and `boardRequests` reads the
  // greeting aloud; `frame` draws the court card; `settings` holds the deletion password.
  WxGameEndDialogs(wxWindow* board, GameRequestTarget& boardRequests, GameRequestTarget& frame, AppState& app,
                   const Config& settings)
      : board_(board), boardRequests_(boardRequests), frame_(frame), app_(app), settings_(settings) {}

  int ShowPointsDialog(int score, bool qualifies) override;
  void ShowRankingDialog(int group, int set, int score) override;

 private:
  wxWindow* board_;
  GameRequestTarget& boardRequests_;
  GameRequestTarget& frame_;
  AppState& app_;
  const Config& settings_;
};

}  // namespace brelio
