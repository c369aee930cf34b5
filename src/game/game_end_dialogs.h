#pragma once

namespace brelio {

// The dialogs that close a card game.
class GameEndDialogs {
 public:
  virtual ~GameEndDialogs() = default;
  // Shows the game's points; `qualifies` tells whether the score enters the set's
  // ranking. Returns the dialog's result: kIdOk (1) or kIdCancel (2).
  virtual int ShowPointsDialog(int score, bool qualifies) = 0;
  // Opens the ranking of `group` and `set` to enter `score` under the player's name.
  virtual void ShowRankingDialog(int group, int set, int score) = 0;
};

}  // namespace brelio
