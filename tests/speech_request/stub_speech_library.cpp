// A stand-in for the speech library that records each call instead of speaking. Into
// the folder named by BRELIO_SPEECH_STUB_RECORD it writes what it was called with
// ("path": the wide characters as they are in memory) and what lay at that path during
// the call ("request": the bytes, "mode": the octal st_mode of the entry itself).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string Utf8(const wchar_t* wide) {
  std::string out;
  for (; *wide != L'\0'; ++wide) {
    auto c = static_cast<char32_t>(*wide);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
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
