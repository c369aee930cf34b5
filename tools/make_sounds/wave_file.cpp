/*
 * Turns samples into 16-bit values and writes them as one mono WAV image. Values are clamped to
 * −1..1 and scaled by 32767, so 0.7 becomes 22937 and 1.5 becomes 32767.
 */
#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "platform/wave_image.h"

namespace brelio::tools {

bool WriteWaveFile(const std::string& path, const std::vector<double>& samples, int sampleRate) {
  std::vector<std::int16_t> pcm;
  pcm.reserve(samples.size());
  for (double s : samples) {
    pcm.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0)));
  }
  const std::string bytes = MonoPcm16WaveImage(pcm, sampleRate);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

}  // namespace brelio::tools
