/*
 * Tests KanaReader, which turns kanji words into katakana readings while keeping kana, halfwidth
 * kana, punctuation, spaces and line breaks. Fullwidth letters and digits come out as ASCII, but
 * the fullwidth space stays. Open returns null when the dictionary is missing.
 */
#include "speech/kana_reader.h"

#include <gtest/gtest.h>

namespace talvox {
namespace {

TEST(KanaReader, ReadsKanjiWordsAndKeepsTheRest) {
  std::unique_ptr<KanaReader> reader = KanaReader::Open();
  ASSERT_NE(reader, nullptr) << "MeCab's dictionary is not installed";
  struct Case {
    const char* text;
    const char* read;
  };
  const Case cases[] = {
      {"山田 花子", "ヤマダ ハナコ"},
      {"\r\n佐藤\r\n", "\r\nサトー\r\n"},
      {"おめでとう、挑戦者さん", "おめでとう、チョーセンシャさん"},
      {"佐々木", "ササキ"},
      {"読む", "ヨム"},
      {"ＡＢＣ　１２３ｘ", "ABC　123x"},
      {"Taro 2024年", "Taro 2024ネン"},
      {"ひらがな カタカナ ｶﾀｶﾅ、!?", "ひらがな カタカナ ｶﾀｶﾅ、!?"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reader->Read(c.text), c.read) << c.text;
  }
}

}  // namespace
}  // namespace talvox
