/*
 * Helpers for on-screen dialog tests. They pump the wx event loop for a while and save screen
 * areas with the `import` command when BRELIO_SNAPSHOT_DIR is set. Poller owns a wxTimer that
 * calls an action repeatedly until the action returns true.
 */
#include "support/dialog_snapshot.h"

#include <wx/app.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace brelio::testing {

void LetTheDisplayCatchUp(int milliseconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < until) {
    // Yield(true) handles pending events even inside another yield; the short sleep keeps the loop
    // from spinning.
    wxTheApp->Yield(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void SnapshotIfAsked(wxWindow& window, const std::string& name) {
  const char* folder = std::getenv("BRELIO_SNAPSHOT_DIR");
  if (folder == nullptr) return;
  // Raising and repainting, then waiting 400 ms, lets the window be painted on top before the
  // capture.
  window.Raise();
  window.Refresh();
  window.Update();
  LetTheDisplayCatchUp(400);
  SnapshotAreaIfAsked(window.GetScreenRect(), name);
}

void SnapshotAreaIfAsked(const wxRect& r, const std::string& name) {
  const char* folder = std::getenv("BRELIO_SNAPSHOT_DIR");
  if (folder == nullptr) return;
  // Crops the root window to WxH+X+Y; the output path is single-quoted so spaces in the folder
  // survive. A failure is only logged.
  std::string command = "import -window root -crop " + std::to_string(r.width) + "x" + std::to_string(r.height) +
                        "+" + std::to_string(r.x) + "+" + std::to_string(r.y) + " '" + folder + "/" + name + ".png'";
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "snapshot failed: %s\n", command.c_str());
}

class Poller::Timer : public wxTimer {
 public:
  explicit Timer(std::function<bool()> action) : action_(std::move(action)) {}
  void Notify() override {
    // Once the action reports true, the timer stops; until then it fires again at each interval.
    if (action_()) Stop();
  }

 private:
  std::function<bool()> action_;
};

Poller::Poller(int milliseconds, std::function<bool()> action) : timer_(new Timer(std::move(action))) {
  timer_->Start(milliseconds);
}

Poller::~Poller() {
  // Stopping first keeps Notify from firing during deletion.
  timer_->Stop();
  delete timer_;
}

}  // namespace brelio::testing
