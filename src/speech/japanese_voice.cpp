#include "speech/japanese_voice.h"

#include "speech/child_process.h"

namespace talvox {

namespace {

// The voice renders far faster than it speaks: the longest text the game sends takes a
// fraction of a second, so this bound is only ever met by a voice that hangs.
constexpr std::chrono::seconds kRenderTimeout{30};
// Over an hour and a half of speech; any request is far shorter.
constexpr std::size_t kLargestWave = 256u << 20;

}  // namespace

std::optional<Pcm> SpeakJapanese(const std::string& ssml) {
  const std::vector<std::string> argv = {TALVOX_ESPEAK_PROGRAM, "-v", "ja", "-m", "-b", "1", "--stdout"};
  std::optional<std::string> wave = RunProgram(argv, ssml, kRenderTimeout, kLargestWave);
  if (!wave) return std::nullopt;
  return ParseWave(*wave);
}

}  // namespace talvox
