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
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE) OnCancel();
    else event.Skip();
  });
}

GameDialog::~GameDialog() { StopTimer(); }

void GameDialog::OnCancel() { EndWith(wxID_CANCEL); }

void GameDialog::EndWith(int result) {
  if (IsModal()) {
    EndModal(result);
  } else {
    SetReturnCode(result);
    Hide();
  }
}

void GameDialog::StartTimer(int milliseconds) {
  m_bTimerOn = 1;
  timers_->Start(timerId_, milliseconds);
}

void GameDialog::StopTimer() {
  if (m_bTimerOn == 0) return;
  timers_->Stop(timerId_);
  m_bTimerOn = 0;
}

}  // namespace brelio
