#pragma once

// Starts the real program's start-up inside a GUI test, with its settings and data in
// temporary folders, and closes it again at the end of the test.

#include <wx/weakref.h>

#include <memory>

#include "app/brelio_app.h"
#include "frame/main_frame.h"
#include "support/temp_folder.h"

namespace brelio::testing {

class RunningGame {
 public:
  // Runs start-up; `frame` is null when it failed.
  RunningGame();
  ~RunningGame();
  // Closes the frame as the player would (saving the settings) and lets wx delete it.
  void Close();
  // Runs start-up again with the same folders, as a restart of the program.
  void Restart();
  // Handles the events that are waiting.
  static void Pump();

  // Null once the frame is gone, also when something else closed it.
  wxWeakRef<CMainFrame> frame;
  ScopedXdgFolders folders;

 private:
  void Start();
};

}  // namespace brelio::testing
