#include "support/running_game.h"

#include <wx/app.h>
#include <wx/utils.h>

namespace brelio::testing {

RunningGame::RunningGame() { Start(); }

RunningGame::~RunningGame() { Close(); }

void RunningGame::Start() {
  if (wxGetApp().InitInstance()) frame = wxGetApp().MainFrame();
  Pump();
}

void RunningGame::Restart() {
  Close();
  Start();
}

void RunningGame::Close() {
  if (frame == nullptr) return;
  frame->Close(true);
  frame = nullptr;
  Pump();
}

void RunningGame::Pump() {
  // The window system lays windows out in its own time: give it a few rounds.
  for (int i = 0; i < 20; ++i) {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    wxYield();
    wxMilliSleep(5);
  }
}

}  // namespace brelio::testing
