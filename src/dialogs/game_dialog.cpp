/*
 * Gives the game's dialogs one way to end and one set of timers. The constructor supplies wx
 * timers when none are passed and sends Esc and the close box to OnCancel. running_ holds the ids
 * that were started but have not yet fired or been stopped, and the destructor stops those.
 */
#include "dialogs/game_dialog.h"

#include "platform/wx_services.h"

namespace brelio {

GameDialog::GameDialog(wxWindow* parent, const wxString& caption, int timerId, Timers* timers)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, kStyle),
      timerId_(timerId),
      timers_(timers) {
  if (timers_ == nullptr) {
    ownTimers_ = std::make_unique<WxTimers>([this](int id) { OnTimer(id); });
    timers_ = ownTimers_.get();
  }
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
  // Other keys are skipped on, so Enter still reaches the default button.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE) OnCancel();
    else event.Skip();
  });
}

GameDialog::~GameDialog() { StopTimers(); }

void GameDialog::OnCancel() { EndWith(wxID_CANCEL); }

void GameDialog::EndWith(int result) {
  if (IsModal()) {
    EndModal(result);
  } else {
    SetReturnCode(result);
    Hide();
  }
}

void GameDialog::StartTimer(int id, int milliseconds) {
  running_.insert(id);
  timers_->Start(id, milliseconds);
}

void GameDialog::StopTimer(int id) {
  // An id that was never started, has already fired or was already stopped is left alone.
  if (running_.erase(id) == 0) return;
  timers_->Stop(id);
}

void GameDialog::StopTimers() {
  while (!running_.empty()) StopTimer(*running_.begin());
}

}  // namespace brelio
