/*
 * Checks the exact bytes BuildSsml writes for a wide text. The cases cover the speak wrapper with
 * CRLF line ends and a trailing NUL, escaping of markup characters, an ideographic space turned
 * into an ideographic comma, and the dropping of characters XML cannot carry. The last test covers
 * the cut at kSpeechTextMax. RequestFile builds the fixed wrapper, so each case states only its
 * character data.
 */
#include <gtest/gtest.h>

#include <string>

#include "speech_request/ssml_document.h"

namespace brelio {
namespace {

// The request file around an already encoded text.
std::string RequestFile(const std::string& characterData) {
  // The NUL is added as std::string(1, '\0') because a literal would end the string before it.
  return "<speak version=\"1.0\" xmlns=\"http://www.w3.org/2001/10/synthesis\" xml:lang=\"ja-JP\">\r\n" +
         characterData + "\r\n</speak>" + std::string(1, '\0');
}

TEST(SsmlDocument, RequestFileBytes) {
  struct Case {
    const char* what;
    std::wstring text;
    std::string characterData;
  };
  const Case cases[] = {
      {"a name with an ideographic space, markup characters and a control character",
       L"山田\u3000<b>&花子\x01</b>", "山田、&lt;b&gt;&amp;花子&lt;/b&gt;"},
      {"the greeting keeps its own ideographic comma", L"おめでとう、佐藤\u3000一郎さん",
       "おめでとう、佐藤、一郎さん"},
      {"tab, line feed and carriage return stay; a character beyond the basic plane is kept whole",
       L"a\tb\nc\rd \U00020BB7", "a\tb\nc\rd \xF0\xA0\xAE\xB7"},
      {"what XML cannot carry is dropped: C0 controls, lone surrogates, U+FFFE, U+FFFF",
       std::wstring(L"x\x1F\x0By") + wchar_t(0xD800) + wchar_t(0xDFFF) + wchar_t(0xFFFE) + wchar_t(0xFFFF) + L"z",
       "xyz"},
      {"an empty text", L"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BuildSsml(c.text), RequestFile(c.characterData)) << c.what;
  }
}

// The cut counts wide characters, not encoded bytes: of kSpeechTextMax + 900 ampersands, exactly
// kSpeechTextMax remain, each five bytes as "&amp;".
TEST(SsmlDocument, ALongTextIsCutBeforeItsCharactersAreEncoded) {
  std::string amps;
  for (std::size_t i = 0; i < kSpeechTextMax; ++i) amps += "&amp;";
  EXPECT_EQ(BuildSsml(std::wstring(kSpeechTextMax + 900, L'&')), RequestFile(amps));
  // One character past the limit changes nothing in the output.
  EXPECT_EQ(BuildSsml(std::wstring(kSpeechTextMax, L'あ')), BuildSsml(std::wstring(kSpeechTextMax + 1, L'あ')));
}

}  // namespace
}  // namespace brelio
