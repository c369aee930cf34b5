/*
 * Reads the WAV images the voice produces and writes finished speech to a file. ParseWave walks
 * the RIFF chunks from offset 12, needs a mono 16-bit PCM fmt chunk before the data chunk, and
 * turns the little-endian sample bytes into a Pcm; WriteWave leaves building the image to the
 * platform helper.
 */
#include "speech/wave.h"

#include <algorithm>
#include <fstream>

#include "platform/wave_image.h"

namespace talvox {

namespace {

std::uint32_t Read32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  // Little-endian: the byte at at + 3 ends up highest, so bytes 01 02 03 04 read as 0x04030201.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

std::uint16_t Read16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

}  // namespace

std::optional<Pcm> ParseWave(std::string_view image) {
  if (image.size() < 12 || image.substr(0, 4) != "RIFF" || image.substr(8, 4) != "WAVE") return std::nullopt;
  bool haveFormat = false;
  Pcm pcm;
  for (std::size_t at = 12; at + 8 <= image.size();) {
    std::string_view id = image.substr(at, 4);
    std::size_t size = Read32(image, at + 4);
    std::size_t body = at + 8;
    std::size_t available = image.size() - body;
    if (id == "fmt ") {
      if (size < 16 || available < 16) return std::nullopt;
      // Offsets in the fmt body: 0 is the format tag (1 for PCM), 2 the channel count, 4 the
      // sample rate and 14 the bits per sample.
      const bool monoPcm16 = Read16(image, body) == 1 && Read16(image, body + 2) == 1 && Read16(image, body + 14) == 16;
      pcm.rate = static_cast<int>(Read32(image, body + 4));
      if (!monoPcm16 || pcm.rate <= 0) return std::nullopt;
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return std::nullopt;
      // An odd trailing byte is dropped: 7 bytes available give 3 samples.
      std::size_t bytes = std::min(size, available) / 2 * 2;
      pcm.samples.resize(bytes / 2);
      for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        pcm.samples[i] = static_cast<std::int16_t>(Read16(image, body + 2 * i));
      }
      return pcm;
    }
    // Any chunk other than data must fit whole, including a fmt chunk with a larger size than the
    // 16 bytes read.
    if (size > available) return std::nullopt;
    // A chunk with an odd size is followed by a pad byte, which is skipped too: a 5-byte body
    // moves on 6 bytes.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

bool WriteWave(const std::string& path, const Pcm& pcm) {
  const std::string image = brelio::MonoPcm16WaveImage(pcm.samples, pcm.rate);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(image.data(), static_cast<std::streamsize>(image.size()));
  file.close();
  return !file.fail();
}

}  // namespace talvox
