#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace talvox {

// What DecodeUtf8 returns for a byte that does not start a well-formed sequence.
constexpr char32_t kBadCodePoint = 0xFFFFFFFF;

// The code point that starts at `pos`; moves `pos` past it (past one byte when the
// sequence is malformed, overlong, a surrogate or beyond U+10FFFF).
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of a code point; returns false (and appends nothing) for a
// surrogate or a value beyond U+10FFFF.
bool AppendUtf8(std::string& out, char32_t c);

// A character that the Japanese voice cannot read by itself: an ideograph, or the
// iteration marks that only stand in for one (々, 〆).
bool IsKanji(char32_t c);

// Katakana letters and the prolonged sound mark, as the analyser writes readings.
bool IsKatakana(char32_t c);

}  // namespace talvox
