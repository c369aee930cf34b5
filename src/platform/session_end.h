#pragma once

// The game told to end from outside, by a logout or a `kill`: it ends as a window close
// does, with everything written.

#include <wx/modalhook.h>

#include <functional>
#include <memory>
#include <vector>

namespace brelio {

// Watches SIGTERM, SIGINT and SIGHUP, each unless it was ignored when the game started (as
// `nohup` leaves SIGHUP). The first of them runs `onEnd` on the interface thread, from its
// event loop, never inside the signal handler; a signal after that ends the program at
// once, as the signal itself would have. Destroying the watch gives the signals back their
// usual effect.
class EndSignals {
 public:
  explicit EndSignals(std::function<void()> onEnd);
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

 private:
  struct Watch;
  static int OnSignal(void* watch);
  void Take(int signal);

  std::function<void()> onEnd_;
  bool taken_ = false;
  std::vector<std::unique_ptr<Watch>> watches_;
  std::vector<unsigned> sources_;
};

// The modal dialogs that are open, so that an end from outside can take them away first,
// as the player would with their cancel buttons: while one is open, the frame's close box
// does nothing.
class OpenDialogs : public wxModalDialogHook {
 public:
  OpenDialogs();
  ~OpenDialogs() override;

  bool Any() const { return !open_.empty(); }
  // Ends every open dialog as cancelled; each is gone once its ShowModal has returned.
  void CancelAll();

 protected:
  int Enter(wxDialog* dialog) override;
  void Exit(wxDialog* dialog) override;

 private:
  std::vector<wxDialog*> open_;
};

}  // namespace brelio
