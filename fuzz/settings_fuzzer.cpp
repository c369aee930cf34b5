// A settings file's bytes, read as start-up reads them and written back as the game's
// exit writes them. A failed check of the settings library would stop the game with a
// window: here it ends the run.
#include <unistd.h>
#include <wx/debug.h>
#include <wx/init.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz/fuzz_check.h"
#include "model/settings.h"
#include "platform/config.h"
#include "platform/text_codec.h"
#include "ranking/deletion_password.h"

namespace {

std::string settingsPath;

void FailOnAssertion(const wxString& file, int line, const wxString&, const wxString& condition, const wxString&) {
  std::fprintf(stderr, "settings library check failed: %s:%d %s\n", static_cast<const char*>(file.utf8_str()), line,
               static_cast<const char*>(condition.utf8_str()));
  std::abort();
}

const wchar_t* const kReadValues[][2] = {{L"Window Size", L"Rect"}, {L"Window Size", L"icon"},
                                         {L"Window Size", L"max"},  {L"Mydata", L"data"},
                                         {L"Mydata", L"fontname"},  {L"Mydata", L"DeletionPassword"}};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wxInitialize();
  wxSetAssertHandler(FailOnAssertion);
  // In memory where there is such a folder: each run syncs the file it writes to disk.
  std::string folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm/brelio-settings-fuzz-XXXXXX"
                                                    : "/tmp/brelio-settings-fuzz-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) std::abort();
  settingsPath = folder + "/Brelio.ini";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brelio;
  if (size > (std::size_t{64} << 10)) return 0;  // refused unread: nothing to check
  std::ofstream(settingsPath, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                       static_cast<std::streamsize>(size));
  const std::wstring path = Utf8ToWide(settingsPath);
  std::wstring before[std::size(kReadValues)];
  {
    auto config = OpenSettingsFile(path);
    const StoredSettings loaded = LoadSettings(*config);
    FUZZ_CHECK(loaded.group >= 0 && loaded.group < kGroupCount);
    for (int group = 0; group < kGroupCount; ++group) {
      const int set = loaded.selectedSets[static_cast<std::size_t>(group)];
      FUZZ_CHECK(set >= 0 && set < SetCountOfGroup(group));
    }
    FUZZ_CHECK(loaded.kanaKanji == 0 || loaded.kanaKanji == 1);
    FUZZ_CHECK(loaded.dictionary == 0 || loaded.dictionary == 1);
    if (const std::optional<WindowPlacement> placement = LoadPlacement(*config)) {
      FitsOnScreens(placement->normal, {0, 40}, {{{0, 0, 1920, 1080}, {0, 40, 1920, 1080}}});
    }
    ParseStoredPassword(config->GetString(kDeletionPasswordSection, kDeletionPasswordEntry, L""));
    for (std::size_t i = 0; i < std::size(kReadValues); ++i)
      before[i] = config->GetString(kReadValues[i][0], kReadValues[i][1], L"(absent)");

    // The exit writes its values over what the file holds then.
    config->WriteString(L"Mydata", L"fontname", L"Noto Sans CJK JP");
    config->WriteInt(L"Brelio-Bar", L"StatusBarVisible", 1);
    config->Flush();
  }
  // What was read is still there, and what was written reads back.
  auto again = OpenSettingsFile(path);
  for (std::size_t i = 0; i < std::size(kReadValues); ++i) {
    if (kReadValues[i][1] == std::wstring(L"fontname")) continue;
    FUZZ_CHECK(again->GetString(kReadValues[i][0], kReadValues[i][1], L"(absent)") == before[i]);
  }
  FUZZ_CHECK(again->GetString(L"Mydata", L"fontname", L"") == L"Noto Sans CJK JP");
  FUZZ_CHECK(again->GetInt(L"Brelio-Bar", L"StatusBarVisible", 0) == 1);
  return 0;
}
