#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvox {

// Mono 16-bit samples, as the voice makes them.
struct Pcm {
  int rate = 0;
  std::vector<std::int16_t> samples;
};

// Reads a mono 16-bit PCM WAV image. A data chunk that claims more than the image
// holds is taken as far as it goes: a voice writing to a pipe cannot know its length
// in advance and puts a placeholder there.
std::optional<Pcm> ParseWave(std::string_view image);

// Writes the samples as a WAV file; false when the file cannot be written.
bool WriteWave(const std::string& path, const Pcm& pcm);

}  // namespace talvox
