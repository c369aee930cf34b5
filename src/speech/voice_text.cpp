/*
 * Builds the document the voice speaks: each run of character data is first turned into a reading
 * by the caller's function, then a space is put wherever kana follows a Latin letter directly.
 * Markup and well-formedness are left to RewriteCharacterData.
 */
#include "speech/voice_text.h"

#include "speech/utf8.h"

namespace talvox {

namespace {

bool IsLatinLetter(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }

bool IsKana(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF)     // hiragana and katakana
         || (c >= 0x31F0 && c <= 0x31FF)  // small katakana for Ainu
         || (c >= 0xFF65 && c <= 0xFF9F);  // half-width katakana
}

}  // namespace

std::string SetLettersApartFromKana(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  bool afterLetter = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t c = DecodeUtf8(text, pos);
    // Only the character just before counts: in "Cさん" the flag is set by "C" and "さ" is kana, so
    // the result is "C さん".
    if (afterLetter && IsKana(c)) out += ' ';
    // The input bytes are copied, not re-encoded, so a malformed byte (kBadCodePoint, neither
    // letter nor kana) passes through unchanged.
    out.append(text.substr(start, pos - start));
    afterLetter = IsLatinLetter(c);
  }
  return out;
}

std::optional<std::string> VoiceDocument(std::string_view request, const TextRewrite& reading) {
  return RewriteCharacterData(request,
                              [&](std::string_view text) { return SetLettersApartFromKana(reading(text)); });
}

}  // namespace talvox
