/*
 * Turns Japanese text into kana for speech. Open makes a MeCab tagger from the default
 * configuration and keeps it only when its dictionary is UTF-8. Read walks the tagger's word nodes
 * over the text and copies the gaps between words unchanged. A word containing kanji becomes the
 * katakana pronunciation from its dictionary features. Any other word only has its full-width
 * Latin letters and digits narrowed to ASCII. The destructor releases the tagger.
 */
#include "speech/kana_reader.h"

#include <mecab.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "speech/utf8.h"

namespace talvox {

namespace {

// The charset is lowercased before comparing, so "UTF-8" and "utf8" both pass; a missing
// dictionary info or charset counts as not UTF-8.
bool ReadsUtf8(mecab_t* tagger) {
  const mecab_dictionary_info_t* info = mecab_dictionary_info(tagger);
  if (info == nullptr || info->charset == nullptr) return false;
  std::string charset(info->charset);
  std::transform(charset.begin(), charset.end(), charset.begin(), [](unsigned char c) { return std::tolower(c); });
  return charset == "utf-8" || charset == "utf8";
}

// DecodeUtf8 advances pos past each character, which is what moves this loop and the ones below
// forward.
bool HasKanji(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (IsKanji(DecodeUtf8(text, pos))) return true;
  }
  return false;
}

bool IsAllKatakana(std::string_view text) {
  // An empty field is not taken as a pronunciation.
  if (text.empty()) return false;
  for (std::size_t pos = 0; pos < text.size();) {
    if (!IsKatakana(DecodeUtf8(text, pos))) return false;
  }
  return true;
}

// Every comma splits, and empty fields are kept so indices stay aligned: "a,,b" gives "a", "",
// "b", and a text without a comma gives one field.
std::vector<std::string_view> SplitFields(std::string_view feature) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    std::size_t comma = feature.find(',', start);
    fields.push_back(feature.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

// The dictionary's entries end with the reading (field 7) and the pronunciation
// (field 8). The pronunciation is what a speaker says (トーキョー, not トウキョウ).
std::string_view Pronunciation(const char* feature) {
  if (feature == nullptr) return {};
  std::vector<std::string_view> fields = SplitFields(feature);
  // Field 8 is tried first, then field 7; a field holding anything but katakana is passed over,
  // and when neither qualifies the word yields empty text.
  for (std::size_t index : {8u, 7u}) {
    if (fields.size() > index && IsAllKatakana(fields[index])) return fields[index];
  }
  return {};
}

std::string NarrowLettersAndDigits(std::string_view text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t c = DecodeUtf8(text, pos);
    const bool wideAlphanumeric =
        (c >= U'０' && c <= U'９') || (c >= U'Ａ' && c <= U'Ｚ') || (c >= U'ａ' && c <= U'ｚ');
    if (wideAlphanumeric) {
      // Full-width and ASCII forms lie 0xFEE0 apart: 'Ａ' U+FF21 minus 0xFEE0 gives 0x41, 'A'.
      out += static_cast<char>(c - 0xFEE0);
    } else {
      // Other characters are copied as their original bytes, not re-encoded.
      out.append(text.substr(start, pos - start));
    }
  }
  return out;
}

}  // namespace

std::unique_ptr<KanaReader> KanaReader::Open() {
  mecab_t* tagger = mecab_new2("");
  if (tagger == nullptr) return nullptr;
  // Read hands the tagger UTF-8 bytes, so a tagger with another charset is released and not used.
  if (!ReadsUtf8(tagger)) {
    mecab_destroy(tagger);
    return nullptr;
  }
  return std::unique_ptr<KanaReader>(new KanaReader(tagger));
}

KanaReader::~KanaReader() { mecab_destroy(tagger_); }

std::string KanaReader::Read(std::string_view text) {
  std::string out;
  const char* cursor = text.data();
  const char* const end = text.data() + text.size();
  // The length is passed, so the text needs no terminating NUL; node surfaces point into the text
  // itself.
  for (const mecab_node_t* node = mecab_sparse_tonode2(tagger_, text.data(), text.size()); node != nullptr;
       node = node->next) {
    if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
    // The analyser skips white space between words; it is kept from the text itself.
    out.append(cursor, node->surface);
    std::string_view word(node->surface, node->length);
    // Example: "東京 ＡＢ" gives the dictionary pronunciation of 東京, the blank copied from the gap,
    // then "AB".
    out += HasKanji(word) ? std::string(Pronunciation(node->feature)) : NarrowLettersAndDigits(word);
    cursor = node->surface + node->length;
  }
  // Text after the last word, such as trailing blanks, is kept.
  out.append(cursor, end);
  return out;
}

}  // namespace talvox
