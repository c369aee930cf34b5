// Checks the sounds the build puts into the program folder: the synthesised effect
// sounds and the spoken voice of every idiom half of the shipped question files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "game/question_set.h"
#include "platform/file_io.h"
#include "platform/text_codec.h"

namespace brelio {
namespace {

// Both folders end in a slash so that file names can be appended directly. Sounds are read from
// the program folder, while question files are read from the source tree so they can be compared.
const std::string kProgramFolder = BRELIO_PROGRAM_DIR "/";
const std::string kSourceQuestions = BRELIO_SOURCE_DIR "/data/BrelioMZururir/";

// Holds the header fields and sample figures that ReadWave gathers. Samples are measured only when
// format is 1 and bits is 16.
struct Wave {
  int format = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  double seconds = 0;
  int peak = 0;       // largest sample magnitude
  int edge = 0;       // largest magnitude among the first and last frames
};

// Reads an unsigned little-endian integer of `bytes` bytes starting at `at`, folding from the last
// byte down so the first byte ends up lowest; the bytes 0x10 0x27 give 0x2710, which is 10000.
std::uint32_t Le(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

// A RIFF/WAVE file with a 16-bit PCM fmt chunk and a data chunk that fits the file.
std::optional<Wave> ReadWave(const std::string& path) {
  // Needs the 12-byte RIFF header: "RIFF", a four-byte size that is not checked, then "WAVE".
  auto bytes = ReadWholeFile(Utf8ToWide(path));
  if (!bytes || bytes->size() < 12 || bytes->compare(0, 4, "RIFF") != 0 || bytes->compare(8, 4, "WAVE") != 0)
    return std::nullopt;
  const std::string& b = *bytes;
  Wave wave;
  // Walks the chunks after the header. Each chunk has a four-byte id and a four-byte little-endian
  // size, and the walk ends with nullopt when fewer than 8 bytes remain without a data chunk
  // having been seen.
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string id = b.substr(at, 4);
    const std::size_t size = Le(b, at + 4, 4);
    const std::size_t body = at + 8;
    // Compares the size with the bytes left rather than adding it to body, so a huge size cannot
    // wrap around. A chunk claiming more than the file holds rejects the whole file.
    if (size > b.size() - body) return std::nullopt;
    // The fmt fields sit at fixed offsets: format at 0, channels at 2, rate at 4 and bits per
    // sample at 14. The byte rate and block align between them are skipped.
    if (id == "fmt " && size >= 16) {
      wave.format = static_cast<int>(Le(b, body, 2));
      wave.channels = static_cast<int>(Le(b, body + 2, 2));
      wave.rate = static_cast<int>(Le(b, body + 4, 4));
      wave.bits = static_cast<int>(Le(b, body + 14, 2));
    } else if (id == "data") {
      // A data chunk is measured only if a 16-bit PCM fmt chunk came before it. A data chunk ahead
      // of fmt fails here because format is still 0.
      if (wave.format != 1 || wave.bits != 16 || wave.channels < 1 || wave.rate <= 0) return std::nullopt;
      // Each 16-bit sample is two bytes and channels are interleaved, so a stereo chunk of 88200
      // bytes is 44100 samples, 22050 frames, and 0.5 s at 44100 Hz. An odd trailing byte or a
      // partial frame is dropped.
      const std::size_t samples = size / 2;
      const std::size_t frames = samples / static_cast<std::size_t>(wave.channels);
      if (frames == 0) return std::nullopt;
      wave.seconds = static_cast<double>(frames) / wave.rate;
      for (std::size_t i = 0; i < samples; ++i) {
        // The cast to int16_t reads the raw value as signed, so -32768 has magnitude 32768.
        int value = std::abs(static_cast<std::int16_t>(Le(b, body + 2 * i, 2)));
        wave.peak = std::max(wave.peak, value);
        const std::size_t frame = i / static_cast<std::size_t>(wave.channels);
        // Every channel of the first frame and of the last frame counts toward edge.
        if (frame == 0 || frame + 1 == frames) wave.edge = std::max(wave.edge, value);
      }
      return wave;
    }
    // Chunks are padded to an even length, so an odd size skips one extra byte.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

struct EffectSound {
  const char* name;
  double shortest;
  double longest;
};

TEST(ShippedSounds, EffectSoundsArePlayableWavesOfTheirLength) {
  // Each entry names a file relative to the program folder and gives the allowed length in
  // seconds.
  const EffectSound sounds[] = {
      {"media/chimes.wav", 0.3, 0.8},
      {"media/chord.wav", 0.3, 0.8},
      {"Eomede.wav", 1.5, 2.0},
      {"media/default.wav", 0.15, 0.6},
  };
  for (const EffectSound& sound : sounds) {
    SCOPED_TRACE(sound.name);
    auto wave = ReadWave(kProgramFolder + sound.name);
    // ASSERT ends the test at the first unreadable file, because the checks below dereference
    // wave.
    ASSERT_TRUE(wave) << "missing or not a 16-bit PCM WAV file";
    EXPECT_TRUE(wave->channels == 1 || wave->channels == 2);
    EXPECT_TRUE(wave->rate == 22050 || wave->rate == 44100);
    EXPECT_GE(wave->seconds, sound.shortest);
    EXPECT_LE(wave->seconds, sound.longest);
    // The peak must exceed 8000 so the sound is audible, and stay below 32767 so that no sample
    // sits at full scale.
    EXPECT_GT(wave->peak, 8000) << "audible";
    EXPECT_LT(wave->peak, 32767) << "not clipped";
    // An edge below 330 means the first and last frames are close to zero.
    EXPECT_LT(wave->edge, 330) << "starts and ends near silence, without a click";
  }
}

// The game plays <question folder><id><F or B>_<reading>.wav for a card's half.
TEST(ShippedSounds, EveryIdiomHalfHasItsVoiceBesideItsQuestionFile) {
  // Voices are read from the question subfolder of the program folder, beside the copied question
  // files.
  const std::string folder = kProgramFolder + "BrelioMZururir/";
  for (int level = 0; level < 4; ++level) {
    const std::string file = WideToUtf8(QuestionFileName(level));
    // The shipped question file must match the source one byte for byte, so the records loaded
    // from the source below are the ones the game reads.
    EXPECT_EQ(ReadWholeFile(Utf8ToWide(folder + file)), ReadWholeFile(Utf8ToWide(kSourceQuestions + file))) << file;
    QuestionSet set(Utf8ToWide(kSourceQuestions));
    set.LoadLevelQuestions(level);
    // The first 54 questions of each level are checked, so each level must load at least that
    // many.
    for (int i = 0; i < 54; ++i) {
      const QuestionRecord& r = set.Questions()[static_cast<std::size_t>(i)];
      // F goes with the first reading and B with the second, as VoiceFileName does for half 0 and
      // half 1.
      for (const auto& [mark, reading] : {std::pair{"F", r.firstReading}, std::pair{"B", r.secondReading}}) {
        // Builds a name such as L1-03F_にっしん.wav from the record id, the mark and the reading,
        // converted to UTF-8 for the path.
        const std::string name = WideToUtf8(r.recordId) + mark + "_" + WideToUtf8(reading) + ".wav";
        auto wave = ReadWave(folder + name);
        ASSERT_TRUE(wave) << name;
        // Every voice must last longer than 0.2 s and less than 5 s.
        EXPECT_GT(wave->seconds, 0.2) << name;
        EXPECT_LT(wave->seconds, 5.0) << name;
      }
    }
  }
}

}  // namespace
}  // namespace brelio
