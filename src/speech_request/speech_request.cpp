#include "speech_request/speech_request.h"

#include <utility>

#include "platform/file_io.h"
#include "platform/shared_library.h"
#include "speech_request/ssml_document.h"

namespace brelio {

SpeechRequest::SpeechRequest(std::wstring dataFolder, std::wstring programFolder, Sound& sound)
    : dataFolder_(std::move(dataFolder)), programFolder_(std::move(programFolder)), sound_(sound) {}

int SpeechRequest::SpeakText(std::wstring_view text) const {
  // Without a data folder (no home folder) the request has nowhere to go.
  if (dataFolder_.empty()) return 0;
  const std::wstring path = RequestPath();
  if (!WriteFreshPrivateFile(path, BuildSsml(text))) return 0;
  CallSpeechLibrary(path);
  RemoveFile(path);
  return 1;
}

int SpeechRequest::CallSpeechLibrary(const std::wstring& requestPath) const {
  // Loaded for this request only, so a library replaced between two greetings is the
  // one that speaks the second.
  SharedLibrary library(LibraryPath());
  auto speak = reinterpret_cast<SpeakExeFunction>(library.Find(kSpeakExport));
  if (speak == nullptr) return 0;
  // The library opens a sound device of its own. Where a device takes one user at a
  // time (a sound card without a mixer, SDL's silent driver) it would find the game's
  // open, return at once and the text would go unheard.
  ReleasedSoundDevice released(sound_);
  speak(requestPath.c_str());
  return 1;
}

}  // namespace brelio
