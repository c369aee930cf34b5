// Talvox, the game's speech module: reads a speech request (an SSML document) aloud in
// Japanese and returns when it has been spoken. Each call stands alone: the analyser,
// the voice and the sound device are opened for it and let go before it returns.

#include <cstdlib>
#include <string>

#include "speech/japanese_voice.h"
#include "speech/kana_reader.h"
#include "speech/request_file.h"
#include "speech/sound_device.h"
#include "speech/voice_text.h"

namespace talvox {

namespace {

// When set, the speech goes into this WAV file instead of the sound device.
constexpr const char* kWaveOutVariable = "TALVOX_WAV_OUT";

void Speak(const wchar_t* path) {
  std::optional<std::string> request = ReadRequestFile(path);
  if (!request) return;
  // Without the analyser a kanji would only be named as a letter: say nothing instead.
  std::unique_ptr<KanaReader> reader = KanaReader::Open();
  if (!reader) return;
  std::optional<std::string> voiceDocument =
      VoiceDocument(*request, [&](std::string_view text) { return reader->Read(text); });
  reader.reset();
  if (!voiceDocument) return;
  std::optional<Pcm> speech = SpeakJapanese(*voiceDocument);
  if (!speech) return;
  const char* waveOut = std::getenv(kWaveOutVariable);
  if (waveOut != nullptr && *waveOut != '\0') {
    WriteWave(waveOut, *speech);
  } else {
    PlayOnSoundDevice(*speech);
  }
}

}  // namespace

}  // namespace talvox

// The module's one export. A missing or malformed request, a missing analyser, voice or
// sound device: nothing is heard, and the result is still 1, as it is whenever the
// call has run.
extern "C" __attribute__((visibility("default"))) int SpeakExe(const wchar_t* path) {
  try {
    talvox::Speak(path);
  } catch (...) {
    // Nothing may leave a C entry point; an out-of-memory here only costs the speech.
  }
  return 1;
}
