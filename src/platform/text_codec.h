#pragma once

// The game keeps its texts as wide strings (one wchar_t per code point on Linux) and
// converts them explicitly at every file and library boundary.

#include <string>
#include <string_view>

namespace brelio {

// Invalid UTF-8 sequences become U+FFFD.
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);

// UTF-16 little-endian bytes without a byte-order mark. Characters beyond the basic
// plane become surrogate pairs; unpaired surrogates read back as U+FFFD.
std::string WideToUtf16le(std::wstring_view wide);
std::wstring Utf16leToWide(std::string_view bytes);

}  // namespace brelio
