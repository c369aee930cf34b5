#pragma once

namespace brelio {

// The owner's "brelio --set-deletion-password": reads the new deletion password from the
// terminal without showing it (or from the standard input when that is not a terminal),
// stores its salted hash in the settings file, tells the owner what happened on the
// standard output or error, and returns the program's exit status (0 when stored).
// The password is never taken from the command line, where the shell's history and the
// process list would keep it.
int RunSetDeletionPasswordCommand();

}  // namespace brelio
