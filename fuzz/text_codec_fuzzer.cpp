// Bytes through the text codecs and the whole-number reader, as every file reader uses them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/text_codec.h"
#include "platform/whole_number.h"

namespace {
// A Unicode scalar value: at most 0x10FFFF and not a surrogate half (D800 to DFFF).
bool IsScalarValue(wchar_t c) {
  const auto value = static_cast<std::uint32_t>(c);
  return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brelio;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::wstring fromUtf8 = Utf8ToWide(bytes);
  for (wchar_t c : fromUtf8) FUZZ_CHECK(IsScalarValue(c));
  // Decoded text survives a trip through the encoder and back unchanged.
  FUZZ_CHECK(Utf8ToWide(WideToUtf8(fromUtf8)) == fromUtf8);
  // No scalar value needs more than four UTF-8 bytes: three characters make at most twelve.
  FUZZ_CHECK(WideToUtf8(fromUtf8).size() <= 4 * fromUtf8.size());

  const std::wstring fromUtf16 = Utf16leToWide(bytes);
  for (wchar_t c : fromUtf16) FUZZ_CHECK(IsScalarValue(c));
  FUZZ_CHECK(Utf16leToWide(WideToUtf16le(fromUtf16)) == fromUtf16);
  // Each character takes at least two bytes, so seven bytes give at most three characters.
  FUZZ_CHECK(fromUtf16.size() <= size / 2);

  const LeadingNumber leading = ReadLeadingNumber(fromUtf8);
  FUZZ_CHECK(leading.end <= fromUtf8.size());
  // Without digits nothing is read and the value stays 0.
  FUZZ_CHECK(leading.hasDigits || (leading.value == 0 && leading.end == 0));
  if (const std::optional<int> whole = ParseWholeNumber(fromUtf8)) {
    FUZZ_CHECK(leading.hasDigits && !leading.overflowed && leading.value == *whole);
    // The number's own printed form must parse back to it.
    FUZZ_CHECK(ParseWholeNumber(std::to_wstring(*whole)) == whole);
  }
  return 0;
}
