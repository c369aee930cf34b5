#pragma once

#include <cstdint>
#include <string>

namespace brelio::testing {

// A silent PCM wave file with the header's values as given, whatever they claim.
std::string WaveFile(std::uint32_t rate, std::uint16_t channels, std::uint16_t bits, std::uint32_t dataBytes);

// A mono 16-bit wave file of the given length at 22050 Hz, silent.
std::string SilentWave(int milliseconds);

}  // namespace brelio::testing
