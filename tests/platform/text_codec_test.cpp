/*
 * Checks conversion between std::wstring and both UTF-8 and UTF-16LE. It covers round trips that
 * include a character outside the Basic Multilingual Plane, the exact bytes written, and how
 * damaged input decodes to U+FFFD.
 */
#include <gtest/gtest.h>

#include "platform/text_codec.h"

namespace brelio {
namespace {

TEST(TextCodec, Utf8RoundTripOfJapaneseAndAstralText) {
  std::wstring text = L"ぶれりお四字熟語 ABC \U0001F34E";
  EXPECT_EQ(Utf8ToWide(WideToUtf8(text)), text);
  // 四 is U+56DB, which UTF-8 writes as three bytes.
  EXPECT_EQ(WideToUtf8(L"四"), "\xE5\x9B\x9B");
}

TEST(TextCodec, BadUtf8BecomesReplacementCharacters) {
  EXPECT_EQ(Utf8ToWide("a\xFF" "b"), L"a\uFFFDb");
  EXPECT_EQ(Utf8ToWide("a\xE5\x9B"), L"a\uFFFD");      // cut short at the end
  EXPECT_EQ(Utf8ToWide("\xC0\x80"), L"\uFFFD");         // overlong
  EXPECT_EQ(Utf8ToWide("\xED\xA0\x80"), L"\uFFFD");     // encoded surrogate
}

TEST(TextCodec, Utf16leIsLittleEndianWithoutMark) {
  EXPECT_EQ(WideToUtf16le(L"A四"), std::string("A\0\xDB\x56", 4));
  // U+1F34E is written as the surrogate pair D83C DF4E, each unit low byte first.
  EXPECT_EQ(WideToUtf16le(L"\U0001F34E"), std::string("\x3C\xD8\x4E\xDF", 4));
}

TEST(TextCodec, Utf16leRoundTripAndDamage) {
  std::wstring text = L"おめでとう、挑戦者さん\r\n\U0001F34E";
  EXPECT_EQ(Utf16leToWide(WideToUtf16le(text)), text);
  // An odd final byte is dropped. A high surrogate followed by an ordinary unit becomes U+FFFD,
  // and the unit after it is kept.
  EXPECT_EQ(Utf16leToWide(std::string("A\0B", 3)), L"A");             // odd trailing byte dropped
  EXPECT_EQ(Utf16leToWide(std::string("\x3C\xD8" "A\0", 4)), L"\uFFFDA");  // lone high surrogate
}

}  // namespace
}  // namespace brelio
