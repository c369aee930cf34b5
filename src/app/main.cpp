// The program's entry point; start-up itself is the application object's.
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <string>

#include "app/brelio_app.h"
#include "app/password_command.h"
#include "platform/toolkit_start.h"

int main(int argc, char** argv) {
  // A failed toolkit check in the released game must never stop it with a window that
  // asks whether to go on: what the game reads from disk is checked by the game itself.
  wxDISABLE_ASSERTS_IN_RELEASE_BUILD();
  // The owner sets another deletion password with: brelio --set-deletion-password
  if (argc >= 2 && std::string(argv[1]) == "--set-deletion-password") {
    if (argc != 2) {
      std::fputs("usage: brelio --set-deletion-password   (the password is then asked for)\n", stderr);
      return 2;
    }
    // The settings file needs wx's base, not a display.
    wxApp::SetInstance(new wxAppConsole());
    wxInitializer base;
    if (!base.IsOk()) return 2;
    return brelio::RunSetDeletionPasswordCommand();
  }
  brelio::SkipOpenGlProbe();
  wxApp::SetInstance(new brelio::CBrelioApp());
  return wxEntry(argc, argv);
}
