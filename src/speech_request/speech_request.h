#pragma once

// Reading a text aloud: the text goes into a request file in the data folder, and the
// speech library, loaded from the program folder for this one request, speaks it.

#include <string>
#include <string_view>

#include "platform/sound.h"

namespace brelio {

constexpr std::wstring_view kSpeechRequestFileName = L"msspeak2.xml";
constexpr std::wstring_view kSpeechLibraryFileName = L"Talvox.so";
// The library's one export: takes the request file's path, returns when it has been
// spoken. Its result says nothing about what was heard.
constexpr const char* kSpeakExport = "SpeakExe";
using SpeakExeFunction = int (*)(const wchar_t* requestPath);

class SpeechRequest {
 public:
  // Both folders end in a separator. `sound` is the game's own sound device, let go
  // while the library speaks.
  SpeechRequest(std::wstring dataFolder, std::wstring programFolder, Sound& sound);

  // Reads `text` aloud and returns once it has been spoken: 1 when the request file
  // was written and the library was tried, 0 when the file could not be written (also
  // when the data folder is empty: the game has none without a home folder). A
  // missing library or export drops the text without a word; the request file is
  // gone afterwards either way.
  int SpeakText(std::wstring_view text) const;

  // Loads the library, calls its export with `requestPath` and frees it again: 1
  // after the export ran, 0 when the library or its export is missing. During the
  // call the game's sound device is released (what plays stops) and taken back after
  // it, so that the library finds a device where only one can be open at a time.
  int CallSpeechLibrary(const std::wstring& requestPath) const;

  std::wstring RequestPath() const { return dataFolder_ + std::wstring(kSpeechRequestFileName); }
  std::wstring LibraryPath() const { return programFolder_ + std::wstring(kSpeechLibraryFileName); }

 private:
  std::wstring dataFolder_;
  std::wstring programFolder_;
  Sound& sound_;
};

}  // namespace brelio
