#include "platform/wave_decoder.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

namespace brelio {

namespace {

constexpr int kMinRate = 4000;
constexpr int kMaxRate = 384000;
constexpr int kMaxChannels = 8;

struct WaveBuffer {
  void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

std::uint32_t ReadLittleEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

void WriteLittleEndian32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A wave file starts "RIFF", its length, "WAVE". (SDL also takes files without the
// first two, which the game has no use for.)
bool HasWaveHeader(std::string_view bytes) {
  return bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE";
}

// SDL sets memory aside for as many bytes as a chunk of the file claims to hold, before
// it reads them: a 76-byte file could ask for 4 GB. A chunk that claims more than the
// file holds is cut to what it holds; SDL reads a cut sound as far as it goes.
void CutChunksToTheFile(std::string& wave) {
  if (ReadLittleEndian32(wave, 4) > wave.size() - 8) WriteLittleEndian32(wave, 4, static_cast<std::uint32_t>(wave.size() - 8));
  for (std::size_t chunk = 12; chunk + 8 <= wave.size();) {
    const std::size_t holds = wave.size() - (chunk + 8);
    std::uint32_t claims = ReadLittleEndian32(wave, chunk + 4);
    if (claims > holds) {
      claims = static_cast<std::uint32_t>(holds);
      WriteLittleEndian32(wave, chunk + 4, claims);
    }
    chunk += 8 + static_cast<std::size_t>(claims) + (claims & 1);
  }
}

}  // namespace

std::optional<std::vector<unsigned char>> DecodeWave(std::string_view bytes) {
  if (bytes.size() > kMaxWaveFileBytes || !HasWaveHeader(bytes)) return std::nullopt;
  std::string wave(bytes);
  CutChunksToTheFile(wave);
  SDL_RWops* stream = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
  if (stream == nullptr) return std::nullopt;
  SDL_AudioSpec spec{};
  Uint8* loaded = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(stream, 1, &spec, &loaded, &length) == nullptr) return std::nullopt;
  std::unique_ptr<Uint8, WaveBuffer> sound(loaded);

  // A rate of 1 Hz asks the converter for tens of thousands of times the file's size.
  if (spec.freq < kMinRate || spec.freq > kMaxRate || spec.channels < 1 || spec.channels > kMaxChannels) {
    return std::nullopt;
  }
  const std::size_t frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
  if (frameBytes == 0) return std::nullopt;
  // The converter works on whole sample frames.
  const std::size_t soundBytes = length - length % frameBytes;
  if (soundBytes == 0) return std::nullopt;

  SDL_AudioCVT convert{};
  const int built =
      SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, kDeviceChannels, kDeviceRate);
  if (built < 0 || convert.len_mult < 1) return std::nullopt;
  // The converter needs room for len_mult times the input, and counts in int.
  const std::uint64_t workBytes = static_cast<std::uint64_t>(soundBytes) * static_cast<std::uint64_t>(convert.len_mult);
  if (workBytes > kMaxDecodedBytes) return std::nullopt;
  try {
    std::vector<unsigned char> samples(static_cast<std::size_t>(workBytes));
    std::copy_n(sound.get(), soundBytes, samples.begin());
    if (built == 1) {
      convert.buf = samples.data();
      convert.len = static_cast<int>(soundBytes);
      if (SDL_ConvertAudio(&convert) != 0 || convert.len_cvt < 0 ||
          static_cast<std::size_t>(convert.len_cvt) > samples.size()) {
        return std::nullopt;
      }
      samples.resize(static_cast<std::size_t>(convert.len_cvt));
    } else {
      samples.resize(soundBytes);
    }
    if (samples.empty()) return std::nullopt;
    return samples;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace brelio
