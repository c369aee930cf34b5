// A sound file's bytes, as the game decodes a voice before it plays it (no device needed).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/wave_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto samples = brelio::DecodeWave(std::string_view(reinterpret_cast<const char*>(data), size));
  if (samples) {
    FUZZ_CHECK(!samples->empty() && samples->size() <= brelio::kMaxDecodedBytes);
    FUZZ_CHECK(samples->size() % (2 * brelio::kDeviceChannels) == 0);
  }
  return 0;
}
