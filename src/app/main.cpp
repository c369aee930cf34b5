// The program's entry point; start-up itself is the application object's.
#include <wx/app.h>

#include <string>

#include "app/brelio_app.h"
#include "dialogs/deletion_password.h"
#include "platform/text_codec.h"

int main(int argc, char** argv) {
  // The owner sets another deletion password with: brelio --set-deletion-password ABCDEFG
  if (argc == 3 && std::string(argv[1]) == "--set-deletion-password") {
    return brelio::RunSetDeletionPasswordCommand(brelio::Utf8ToWide(argv[2]));
  }
  wxApp::SetInstance(new brelio::CBrelioApp());
  return wxEntry(argc, argv);
}
