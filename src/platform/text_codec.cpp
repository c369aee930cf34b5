/*
 * Converts between wide strings and UTF-8 or UTF-16LE bytes; invalid input on either side becomes
 * U+FFFD rather than failing, with the utf8.h helpers handling UTF-8 one sequence at a time.
 */
#include "platform/text_codec.h"

#include "platform/utf8.h"

namespace brelio {

namespace {
constexpr wchar_t kReplacement = 0xFFFD;
}  // namespace

std::wstring Utf8ToWide(std::string_view utf8) {
  std::wstring out;
  // Each code point takes at least one byte, so the byte count bounds the output's length.
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Sequence sequence = ReadUtf8Sequence(utf8, i);
    out += sequence.valid ? static_cast<wchar_t>(sequence.codePoint) : kReplacement;
    // A malformed sequence still advances by its reported length of at least one byte, so the loop
    // always ends.
    i += sequence.length;
  }
  return out;
}

std::string WideToUtf8(std::wstring_view wide) {
  std::string out;
  out.reserve(wide.size());
  for (wchar_t w : wide) {
    auto c = static_cast<char32_t>(w);
    // Surrogates and values above U+10FFFF have no UTF-8 form.
    if (!IsUnicodeScalar(c)) c = kReplacement;
    AppendUtf8(out, c);
  }
  return out;
}

std::string WideToUtf16le(std::wstring_view wide) {
  std::string out;
  out.reserve(wide.size() * 2);
  auto unit = [&out](char16_t u) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
  };
  for (wchar_t w : wide) {
    auto c = static_cast<char32_t>(w);
    if (!IsUnicodeScalar(c)) c = kReplacement;
    if (c >= 0x10000) {
      // Example: U+1F600 minus 0x10000 is 0xF600, giving a high unit of 0xD800 + 0x3D = 0xD83D and
      // a low unit of 0xDC00 + 0x200 = 0xDE00.
      c -= 0x10000;
      unit(static_cast<char16_t>(0xD800 + (c >> 10)));
      unit(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      unit(static_cast<char16_t>(c));
    }
  }
  return out;
}

std::wstring Utf16leToWide(std::string_view bytes) {
  std::wstring out;
  out.reserve(bytes.size() / 2);
  auto unitAt = [&bytes](std::size_t i) {
    return static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                 (static_cast<unsigned char>(bytes[i + 1]) << 8));
  };
  std::size_t i = 0;
  // A trailing odd byte is dropped.
  while (i + 1 < bytes.size()) {
    char16_t u = unitAt(i);
    i += 2;
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 1 < bytes.size()) {
        char16_t low = unitAt(i);
        if (low >= 0xDC00 && low <= 0xDFFF) {
          i += 2;
          out += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
          continue;
        }
      }
      // A high surrogate without a following low one becomes U+FFFD, and the unit after it is read
      // again on its own.
      out += kReplacement;
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      out += kReplacement;
    } else {
      out += static_cast<wchar_t>(u);
    }
  }
  return out;
}

}  // namespace brelio
