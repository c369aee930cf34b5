#pragma once

// Helpers for the dialog tests on the virtual display.

#include <functional>
#include <string>

#include <wx/toplevel.h>

namespace brelio::testing {

// Lets the toolkit map and paint what it has queued.
void LetTheDisplayCatchUp(int milliseconds = 150);

// With BRELIO_SNAPSHOT_DIR set, saves what `window` shows on the screen as <name>.png
// in that folder, to be looked at.
void SnapshotIfAsked(wxWindow& window, const std::string& name);
// The same for a rectangle of the screen as it stands, raising nothing (an open pop-up
// menu would close).
void SnapshotAreaIfAsked(const wxRect& screenRect, const std::string& name);

// The first shown top-level window of type T, or null.
template <typename T>
T* FindOpenDialog() {
  for (wxWindow* window : wxTopLevelWindows) {
    if (auto* dialog = dynamic_cast<T*>(window); dialog != nullptr && dialog->IsShown()) return dialog;
  }
  return nullptr;
}

// Calls `action` from the event loop every `milliseconds` until it returns true; for
// driving modal dialogs. Returns an object that stops it when destroyed.
class Poller {
 public:
  Poller(int milliseconds, std::function<bool()> action);
  ~Poller();

 private:
  class Timer;
  Timer* timer_;
};

}  // namespace brelio::testing
