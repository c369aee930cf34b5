// The program's entry point; start-up itself is the application object's.
#include <wx/app.h>

#include "app/brelio_app.h"

int main(int argc, char** argv) {
  wxApp::SetInstance(new brelio::CBrelioApp());
  return wxEntry(argc, argv);
}
