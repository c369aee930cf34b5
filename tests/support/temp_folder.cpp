/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction. ScopedXdgFolders owns two such folders and points the XDG data and
 * config variables at them for its lifetime, afterwards restoring the earlier values or their
 * absence. Members are built before the constructor body runs, so both folders exist before the
 * variables are set, and the destructor body restores the variables before the folders go.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/utf8.h"

namespace brelio::testing {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "brelio-test-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  // If mkdtemp fails, the path falls back to the pattern itself, still ending in XXXXXX, where no
  // folder was made.
  path_ = std::string(made != nullptr ? made : pattern.c_str()) + "/";
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Owner permissions are added back first, so a folder a test made unreadable or unwritable can
  // still be removed; errors go into `ignored` instead of throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

// Decoded here rather than by the game's text codec: the speech module's tests use
// this folder too, and they link nothing of the game.
std::wstring TempFolder::WidePath() const {
  std::wstring wide;
  for (std::size_t pos = 0; pos < path_.size();) {
    const Utf8Sequence sequence = ReadUtf8Sequence(path_, pos);
    // Each code point becomes one wchar_t, and an invalid sequence becomes U+FFFD.
    wide += sequence.valid ? static_cast<wchar_t>(sequence.codePoint) : L'\uFFFD';
    pos += sequence.length;
  }
  return wide;
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const {
  std::filesystem::path file = std::filesystem::path(path_) / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  return file.string();
}

namespace {
void Remember(const char* name, std::string& value, bool& had) {
  const char* current = std::getenv(name);
  // `had` separates an unset variable from one set to an empty string, so Restore unsets it
  // instead of setting it empty.
  had = current != nullptr;
  if (had) value = current;
}
void Restore(const char* name, const std::string& value, bool had) {
  if (had) setenv(name, value.c_str(), 1);
  else unsetenv(name);
}
}  // namespace

ScopedXdgFolders::ScopedXdgFolders() {
  Remember("XDG_DATA_HOME", oldData_, hadData_);
  Remember("XDG_CONFIG_HOME", oldConfig_, hadConfig_);
  setenv("XDG_DATA_HOME", data_.Path().c_str(), 1);
  setenv("XDG_CONFIG_HOME", config_.Path().c_str(), 1);
}

ScopedXdgFolders::~ScopedXdgFolders() {
  Restore("XDG_DATA_HOME", oldData_, hadData_);
  Restore("XDG_CONFIG_HOME", oldConfig_, hadConfig_);
}

}  // namespace brelio::testing
