/*
 * Builds a PCM wave file in memory: a 44-byte header written little-endian through the two
 * lambdas, then silent sample bytes.
 */
#include "support/wave_files.h"

namespace brelio::testing {

std::string WaveFile(std::uint32_t rate, std::uint16_t channels, std::uint16_t bits, std::uint32_t dataBytes) {
  std::string wave;
  auto u32 = [&wave](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) wave += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto u16 = [&wave](std::uint16_t v) {
    wave += static_cast<char>(v & 0xFF);
    wave += static_cast<char>(v >> 8);
  };
  // Bytes per frame, for example 2 channels of 16 bits give 4.
  const auto frameBytes = static_cast<std::uint16_t>(channels * bits / 8);
  wave += "RIFF";
  u32(36 + dataBytes);
  wave += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(channels);
  u32(rate);
  u32(rate * frameBytes);
  u16(frameBytes);
  u16(bits);
  wave += "data";
  u32(dataBytes);
  // Silence is 0x80 for 8-bit unsigned samples and zero for wider signed ones.
  wave.append(dataBytes, bits == 8 ? '\x80' : '\0');
  return wave;
}

std::string SilentWave(int milliseconds) {
  const std::uint32_t rate = 22050;
  // Mono 16-bit at 22050 Hz is 44100 bytes a second, so 500 ms asks for 22050 data bytes.
  return WaveFile(rate, 1, 16, rate * 2 * static_cast<std::uint32_t>(milliseconds) / 1000);
}

}  // namespace brelio::testing
