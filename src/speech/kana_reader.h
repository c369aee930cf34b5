#pragma once

#include <memory>
#include <string>
#include <string_view>

struct mecab_t;

namespace talvox {

// Turns Japanese text into what espeak-ng's Japanese voice can read: a word written with
// kanji becomes its pronunciation in katakana, found by the MeCab morphological analyser
// with the system's dictionary, and full-width Latin letters and digits become ASCII ones
// (the voice reads those, but spells the full-width forms as symbol names). Everything
// else stays as it is, white space included.
class KanaReader {
 public:
  // The analyser with the dictionary that MeCab's configuration names (MECABRC, else
  // /etc/mecabrc), or null when it cannot be loaded or does not read UTF-8.
  static std::unique_ptr<KanaReader> Open();
  ~KanaReader();
  KanaReader(const KanaReader&) = delete;
  KanaReader& operator=(const KanaReader&) = delete;

  // A kanji word the dictionary has no reading for is left out: spoken as it is, the
  // voice would only name each character as a letter.
  std::string Read(std::string_view text);

 private:
  explicit KanaReader(mecab_t* tagger) : tagger_(tagger) {}
  mecab_t* tagger_;
};

}  // namespace talvox
