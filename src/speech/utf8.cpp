/*
 * Thin wrappers over the platform UTF-8 routines that give the speech code its own rules: a bad
 * sequence decodes to kBadCodePoint and moves on by one byte, and encoding refuses anything that
 * is not a Unicode scalar value.
 */
#include "speech/utf8.h"

#include "platform/utf8.h"

namespace talvox {

char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  const brelio::Utf8Sequence sequence = brelio::ReadUtf8Sequence(text, pos);
  if (!sequence.valid) {
    // Stepping a single byte keeps every scan loop moving through malformed input; the next byte
    // gets its own try.
    ++pos;
    return kBadCodePoint;
  }
  pos += sequence.length;
  return sequence.codePoint;
}

bool AppendUtf8(std::string& out, char32_t c) {
  if (!brelio::IsUnicodeScalar(c)) return false;
  brelio::AppendUtf8(out, c);
  return true;
}

bool IsKanji(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF)     // unified ideographs
         || (c >= 0x3400 && c <= 0x4DBF)  // extension A
         || (c >= 0xF900 && c <= 0xFAFF)  // compatibility ideographs
         || (c >= 0x20000 && c <= 0x3FFFF)  // extensions B and later
         || c == 0x3005 || c == 0x3006;   // 々 〆
}

// The range ends at the prolonged sound mark U+30FC and skips U+30FB, the middle dot, which is
// punctuation rather than a letter.
bool IsKatakana(char32_t c) { return c >= 0x30A1 && c <= 0x30FC && c != 0x30FB; }

}  // namespace talvox
