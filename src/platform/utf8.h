#pragma once

// One UTF-8 sequence at a time, for the text codecs of the game and of the speech
// module alike. Header-only, so that the speech module uses it without linking the
// game's code.

#include <cstddef>
#include <string>
#include <string_view>

namespace brelio {

constexpr bool IsUnicodeScalar(char32_t c) {
  return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

struct Utf8Sequence {
  char32_t codePoint = 0;  // meaningful only when valid
  std::size_t length = 1;  // bytes taken; a malformed sequence takes its lead and the continuations it had
  bool valid = false;      // false for a stray byte, a cut sequence, an overlong form, a surrogate, beyond U+10FFFF
};

inline Utf8Sequence ReadUtf8Sequence(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t extra = 0;
  char32_t c = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, c = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, c = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, c = lead & 0x07, smallest = 0x10000;
  } else {
    return {0, 1, false};
  }
  std::size_t length = 1;
  for (; length <= extra && pos + length < text.size(); ++length) {
    const auto next = static_cast<unsigned char>(text[pos + length]);
    if ((next & 0xC0) != 0x80) break;
    c = (c << 6) | (next & 0x3F);
  }
  const bool valid = length == extra + 1 && c >= smallest && IsUnicodeScalar(c);
  return {c, length, valid};
}

// Appends the UTF-8 form of a Unicode scalar value.
inline void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace brelio
