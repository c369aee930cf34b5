#pragma once

// Wave files turned into the samples the game's sound device plays: signed 16-bit,
// stereo, 44100 Hz. Kept apart from the device, so any file can be checked without one.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace brelio {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;

// No sound of the game comes near these: a file beyond them is damaged or hostile.
constexpr std::size_t kMaxWaveFileBytes = std::size_t{32} << 20;
// About six minutes in the device's format.
constexpr std::size_t kMaxDecodedBytes = std::size_t{64} << 20;

// The sound of a wave file's bytes in the device's format. Nothing unless the file starts
// with the RIFF wave header, SDL reads it, its rate lies between 4000 and 384000 Hz, it
// has 1 to 8 channels, it holds at least one sample frame, and it fits in
// kMaxDecodedBytes through every step of the conversion; nothing either when memory runs
// out.
std::optional<std::vector<unsigned char>> DecodeWave(std::string_view bytes);

}  // namespace brelio
