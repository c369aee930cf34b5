#pragma once

// The bytes of a RIFF wave file holding 16-bit mono PCM: what the game's effect
// sounds are built as and what the speech module hands to the sound device.
// Header-only, so that the speech module and the build tools use it without linking
// the game's code.

#include <cstdint>
#include <span>
#include <string>

namespace brelio {

inline std::string MonoPcm16WaveImage(std::span<const std::int16_t> samples, int sampleRate) {
  const auto put16 = [](std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
  };
  const auto put32 = [&put16](std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
  };
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  const auto rate = static_cast<std::uint32_t>(sampleRate);
  std::string image;
  image.reserve(44 + dataBytes);
  image += "RIFF";
  put32(image, 36 + dataBytes);
  image += "WAVEfmt ";
  put32(image, 16);
  put16(image, 1);  // PCM
  put16(image, 1);  // mono
  put32(image, rate);
  put32(image, rate * 2);  // bytes a second
  put16(image, 2);         // bytes a frame
  put16(image, 16);        // bits a sample
  image += "data";
  put32(image, dataBytes);
  for (std::int16_t s : samples) put16(image, static_cast<std::uint16_t>(s));
  return image;
}

}  // namespace brelio
