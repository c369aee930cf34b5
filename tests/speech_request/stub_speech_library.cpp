// A stand-in for the speech library that records each call instead of speaking. Into
// the folder named by BRELIO_SPEECH_STUB_RECORD it writes what it was called with
// ("path": the wide characters as they are in memory) and what lay at that path during
// the call ("request": the bytes, "mode": the octal st_mode of the entry itself).

#include <sys/stat.h>
#include <locale.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The path in UTF-8, as the game's file names are, whatever the process's locale.
std::string Utf8(const wchar_t* wide) {
  locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  if (utf8 == nullptr) return {};
  locale_t old = uselocale(utf8);
  std::string out;
  std::size_t length = std::wcstombs(nullptr, wide, 0);
  if (length != static_cast<std::size_t>(-1)) {
    out.resize(length);
    std::wcstombs(out.data(), wide, length);
  }
  uselocale(old);
  freelocale(utf8);
  return out;
}

void Save(const std::string& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

}  // namespace

extern "C" __attribute__((visibility("default"))) int SpeakExe(const wchar_t* path) {
  const char* record = std::getenv("BRELIO_SPEECH_STUB_RECORD");
  if (record == nullptr || path == nullptr) return 1;
  const std::string folder = std::string(record) + "/";
  Save(folder + "path", std::string(reinterpret_cast<const char*>(path), std::wcslen(path) * sizeof(wchar_t)));
  const std::string narrow = Utf8(path);
  struct stat entry {};
  if (lstat(narrow.c_str(), &entry) == 0) {
    char mode[16];
    std::snprintf(mode, sizeof mode, "%o", static_cast<unsigned>(entry.st_mode));
    Save(folder + "mode", mode);
  }
  std::ifstream request(narrow, std::ios::binary);
  if (request) Save(folder + "request", std::string(std::istreambuf_iterator<char>(request), {}));
  return 1;
}
