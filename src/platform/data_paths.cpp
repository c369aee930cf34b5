#include "platform/data_paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/text_codec.h"

namespace brelio {

namespace {
// An XDG base folder, or empty when neither it nor HOME is an absolute path: without a
// home the relative fallbacks would land in the root folder.
std::wstring XdgFolder(const char* variable, const char* fallbackUnderHome) {
  auto absolute = [](const char* value) { return value != nullptr && value[0] == '/'; };
  const char* value = std::getenv(variable);
  std::string base;
  if (absolute(value)) {
    base = value;
  } else {
    const char* home = std::getenv("HOME");
    if (!absolute(home)) return {};
    base = std::string(home) + "/" + fallbackUnderHome;
  }
  if (base.back() != '/') base += '/';
  return Utf8ToWide(base);
}

std::wstring Below(const std::wstring& base, std::wstring_view rest) {
  return base.empty() ? std::wstring() : base + std::wstring(rest);
}
}  // namespace

std::wstring DataFolder() { return Below(XdgFolder("XDG_DATA_HOME", ".local/share"), L"Quillmere/"); }

std::wstring DataFilePath(std::wstring_view fileName) { return Below(DataFolder(), fileName); }

std::wstring SettingsFile() { return Below(XdgFolder("XDG_CONFIG_HOME", ".config"), L"Quillmere/Brelio.ini"); }

bool MakeFolders(const std::wstring& folder) {
  if (folder.empty()) return false;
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
