#include "platform/wave_decoder.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

namespace brelio {

namespace {

constexpr int kMinRate = 4000;
constexpr int kMaxRate = 384000;
constexpr int kMaxChannels = 8;

struct WaveBuffer {
  void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

}  // namespace

std::optional<std::vector<unsigned char>> DecodeWave(std::string_view bytes) {
  if (bytes.size() > kMaxWaveFileBytes) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return std::nullopt;
  SDL_AudioSpec spec{};
  Uint8* loaded = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(stream, 1, &spec, &loaded, &length) == nullptr) return std::nullopt;
  std::unique_ptr<Uint8, WaveBuffer> wave(loaded);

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
    std::copy_n(wave.get(), soundBytes, samples.begin());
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
