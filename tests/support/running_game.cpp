#include "support/running_game.h"

#include <wx/evtloop.h>

namespace brelio::testing {

RunningGame::RunningGame() { Start(); }

RunningGame::~RunningGame() { Close(); }

void RunningGame::Start() {
  SharedAppState() = AppState{};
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
  for (int i = 0; i < 5; ++i) {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->DeletePendingObjects();
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (loop != nullptr) loop->YieldFor(wxEVT_CATEGORY_ALL);
  }
}

}  // namespace brelio::testing
