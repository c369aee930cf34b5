// Runs the GUI tests inside an initialised wxWidgets application (on the display that
// xvfb-run provides).
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  wxApp::SetInstance(new wxApp());
  wxEntryStart(argc, argv);
  if (!wxTheApp->CallOnInit()) return 2;
  int result = RUN_ALL_TESTS();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}
