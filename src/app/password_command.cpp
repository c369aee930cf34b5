/*
 * Carries out the owner's deletion-password command. It finds the settings file, reads the
 * password, checks it after folding, and stores it through SetDeletionPassword. It returns 2 when
 * there is no home folder or the write fails, and 1 when no password is given or it is malformed.
 */
#include "app/password_command.h"

#include <cstdio>
#include <optional>
#include <string>

#include "platform/config.h"
#include "platform/data_paths.h"
#include "platform/terminal.h"
#include "platform/text_codec.h"
#include "ranking/deletion_password.h"

namespace brelio {

int RunSetDeletionPasswordCommand() {
  const std::wstring path = SettingsFile();
  if (path.empty()) {
    std::fputs("There is no home folder (HOME is not set), so there is nowhere to keep the password.\n", stderr);
    return 2;
  }
  const std::optional<std::string> typed = ReadSecretLine("New deletion password (seven letters A-Z): ");
  if (!typed) {
    std::fputs("No password was given.\n", stderr);
    return 1;
  }
  const std::wstring password = Utf8ToWide(*typed);
  // Only the folded form is checked; the password as typed is what gets stored.
  if (!IsValidDeletionPassword(FoldPasswordInput(password))) {
    std::fputs("The deletion password must be seven letters A-Z.\n", stderr);
    return 1;
  }
  auto settings = OpenSettingsFile(path);
  if (!SetDeletionPassword(*settings, password)) {
    std::fprintf(stderr, "Could not write the settings file %s.\n", WideToUtf8(path).c_str());
    return 2;
  }
  std::printf("The new deletion password is stored (as a salted hash) in %s.\n", WideToUtf8(path).c_str());
  return 0;
}

}  // namespace brelio
