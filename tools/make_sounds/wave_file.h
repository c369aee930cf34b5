#pragma once

#include <string>
#include <vector>

namespace brelio::tools {

// Writes samples in -1..1 as a 16-bit PCM mono WAV file; false when it cannot be written.
bool WriteWaveFile(const std::string& path, const std::vector<double>& samples, int sampleRate);

}  // namespace brelio::tools
