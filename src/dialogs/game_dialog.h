#pragma once

// What the game's modal dialogs share: a fixed size with a close box and no minimise or
// maximise box, Esc and the close box that end the dialog through OnCancel, an ending
// that works whether the dialog runs modally or was only shown, and one-shot timers that
// call OnTimer and are all stopped when the dialog goes.

#include <wx/dialog.h>

#include <memory>
#include <set>

#include "platform/timers.h"

namespace brelio {

class GameDialog : public wxDialog {
 public:
  // The window style of every game dialog: a caption with its system menu and close box.
  static constexpr long kStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;

  // The dialog's own timer has the id `timerId`; a dialog may run others by their ids.
  // With `timers` null the dialog runs its own wx timers; tests pass fakes and call
  // OnTimer themselves.
  GameDialog(wxWindow* parent, const wxString& caption, int timerId = 0, Timers* timers = nullptr);
  ~GameDialog() override;

  // Esc and the close box: the dialog ends with Cancel unless it does more.
  virtual void OnCancel();
  // One tick of the dialog's timer; ids other than its own are passed over.
  virtual void OnTimer(int id) {}

 protected:
  // Ends the dialog with `result`: a modal run returns it, a dialog only shown hides.
  void EndWith(int result);
  // Starts (or restarts with a new period) the one-shot timer.
  void StartTimer(int milliseconds) { StartTimer(timerId_, milliseconds); }
  void StopTimer() { StopTimer(timerId_); }
  // Notes that the timer fired: a one-shot timer is over once it ticks.
  void TimerFired() { TimerFired(timerId_); }
  int TimerId() const { return timerId_; }
  // The same for the timer `id`.
  void StartTimer(int id, int milliseconds);
  void StopTimer(int id);
  void TimerFired(int id) { running_.erase(id); }
  bool TimerOn(int id) const { return running_.count(id) != 0; }
  // Stops every timer that runs.
  void StopTimers();

 private:
  int timerId_;
  std::unique_ptr<Timers> ownTimers_;
  Timers* timers_;
  std::set<int> running_;
};

}  // namespace brelio
