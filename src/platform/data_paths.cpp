#include "platform/data_paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/text_codec.h"

namespace brelio {

namespace {
std::wstring XdgFolder(const char* variable, const char* fallbackUnderHome) {
  const char* value = std::getenv(variable);
  std::string base;
  if (value != nullptr && value[0] == '/') {
    base = value;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home != nullptr ? home : "") + "/" + fallbackUnderHome;
  }
  if (base.empty() || base.back() != '/') base += '/';
  return Utf8ToWide(base);
}
}  // namespace

std::wstring DataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share") + L"Quillmere/"; }

std::wstring SettingsFile() { return XdgFolder("XDG_CONFIG_HOME", ".config") + L"Quillmere/Brelio.ini"; }

bool MakeFolders(const std::wstring& folder) {
  std::error_code error;
  std::filesystem::path path(WideToUtf8(folder));
  std::filesystem::create_directories(path, error);
  return std::filesystem::is_directory(path, error);
}

int CreateDataFolder() {
  MakeFolders(DataFolder());
  return 1;
}

}  // namespace brelio
