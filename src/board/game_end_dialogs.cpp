/*
 * A default GameEndDialogs that shows nothing: the points dialog answers cancel and the ranking
 * does nothing.
 */
#include "board/game_end_dialogs.h"

#include "platform/message_box.h"

namespace brelio {

namespace {

class SilentGameEndDialogs : public GameEndDialogs {
 public:
  int ShowPointsDialog(int, bool) override { return kIdCancel; }
  void ShowRankingDialog(int, int, int) override {}
};

}  // namespace

// One shared instance that lives for the whole program.
GameEndDialogs& NoGameEndDialogs() {
  static SilentGameEndDialogs dialogs;
  return dialogs;
}

}  // namespace brelio
