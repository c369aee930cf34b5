// Runs the GUI tests inside the game's own application object, initialised on the
// display that xvfb-run provides. Start-up itself (the frame) is left to each test.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "app/brelio_app.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  wxApp::SetInstance(new brelio::CBrelioApp());
  if (!wxEntryStart(argc, argv)) return 2;
  // A logged error must fail loudly on stderr, never wait in a window for a click.
  delete wxLog::SetActiveTarget(new wxLogStderr());
  int result = RUN_ALL_TESTS();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}
