/*
 * Checks DecodeWave, which converts a wave file's bytes into samples in the device format, or
 * gives std::nullopt when it refuses the file. One table lists accepted files, each with the byte
 * count expected after conversion, and refused ones. The refused ones cover rates outside 4000 to
 * 384000 Hz, zero or more than eight channels, data without a whole frame, sounds that are too
 * long, and damaged headers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/wave_decoder.h"
#include "support/wave_files.h"

namespace brelio {
namespace {

// Bytes in one second of device sound, 2 bytes per sample per channel. The device's own format
// case, 44100 Hz stereo, passes through unchanged, so this is 44100 × 2 × 2 = 176400.
constexpr std::size_t kDeviceBytesPerSecond = kDeviceRate * kDeviceChannels * 2;

// The wave file with its data chunk claiming `bytes`, whatever it holds.
std::string ClaimingMore(std::string wave, std::uint32_t bytes) {
  // In a canonical wave header the data chunk's size field lies at offset 40, written
  // little-endian.
  for (std::size_t i = 0; i < 4; ++i) wave[40 + i] = static_cast<char>((bytes >> (8 * i)) & 0xFF);
  return wave;
}

TEST(WaveDecoder, OnlySaneSoundsAreTurnedIntoDeviceSamples) {
  struct Case {
    const char* name;
    std::string file;
    std::size_t expectedBytes;  // 0: refused
  };
  // Expected sizes follow from durations. 44100 bytes of 22050 Hz 16-bit mono is one second, as is
  // 4000 bytes of 4000 Hz 8-bit mono. 38400 × 4 bytes at 384000 Hz stereo is a tenth of a second.
  // The 4 GB claim is held to the 4410 bytes actually present, a tenth of a second.
  const Case cases[] = {
      {"the device's own format", testing::WaveFile(44100, 2, 16, 4000), 4000},
      {"a voice: mono at 22050 Hz", testing::WaveFile(22050, 1, 16, 44100), kDeviceBytesPerSecond},
      {"8 bits at the lowest rate", testing::WaveFile(4000, 1, 8, 4000), kDeviceBytesPerSecond},
      {"the highest rate", testing::WaveFile(384000, 2, 16, 38400 * 4), kDeviceBytesPerSecond / 10},
      {"eight channels", testing::WaveFile(44100, 8, 16, 4410 * 16), kDeviceBytesPerSecond / 10},
      {"1 Hz", testing::WaveFile(1, 1, 16, 4000), 0},
      {"just below the lowest rate", testing::WaveFile(3999, 1, 16, 4000), 0},
      {"just above the highest rate", testing::WaveFile(384001, 1, 16, 4000), 0},
      {"a rate near the integer's end", testing::WaveFile(0xFFFFFFF0u, 1, 16, 4000), 0},
      {"no channel", testing::WaveFile(44100, 0, 16, 4000), 0},
      {"nine channels", testing::WaveFile(44100, 9, 16, 44100 * 18), 0},
      {"no whole sample frame", testing::WaveFile(44100, 2, 16, 3), 0},
      {"no sound at all", testing::WaveFile(44100, 2, 16, 0), 0},
      {"longer than the game ever plays", testing::WaveFile(4000, 1, 8, 8u << 20), 0},
      {"a data chunk that claims 4 GB", ClaimingMore(testing::WaveFile(22050, 1, 16, 4410), 0xFFFFFF00u),
       kDeviceBytesPerSecond / 10},
      {"no RIFF header", testing::WaveFile(22050, 1, 16, 4410).substr(8), 0},
      {"no wave at all", "RIFF garbage", 0},
      {"empty", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::vector<unsigned char>> samples = DecodeWave(c.file);
    if (c.expectedBytes == 0) {
      EXPECT_FALSE(samples.has_value());
    } else {
      ASSERT_TRUE(samples.has_value());
      // Resampling may round by a few frames.
      EXPECT_NEAR(static_cast<double>(samples->size()), static_cast<double>(c.expectedBytes), 64.0);
      // Each result holds whole device frames of four bytes.
      EXPECT_EQ(samples->size() % 4, 0u);
    }
  }
}

}  // namespace
}  // namespace brelio
