/*
 * Checks two ways of reading an int from wide text. ReadLeadingNumber reads a number at the start
 * of the text, C-library style, and reports its value, whether digits were found, overflow, and
 * where reading stopped. ParseWholeNumber accepts the text only when the whole of it, surrounding
 * blanks aside, is one number within int.
 */
#include "platform/whole_number.h"

#include <gtest/gtest.h>

#include <climits>

namespace brelio {
namespace {

TEST(WholeNumber, LeadingNumberReadsAsTheCLibraryDoes) {
  // Values out of range are held at INT_MAX or INT_MIN with overflowed set. Text with no digits
  // gives 0 with hasDigits false.
  const struct {
    const wchar_t* text;
    int value;
    bool hasDigits;
    bool overflowed;
  } cases[] = {
      {L"42", 42, true, false},
      {L" \t\r\n-17 apples", -17, true, false},
      {L"+8)", 8, true, false},
      {L"007", 7, true, false},
      {L"", 0, false, false},
      {L"-", 0, false, false},
      {L"x12", 0, false, false},
      {L"\u300012", 0, false, false},  // an ideographic space is no blank, whatever the locale
      {L"2147483647", INT_MAX, true, false},
      {L"-2147483648", INT_MIN, true, false},
      {L"2147483648", INT_MAX, true, true},
      {L"-99999999999999999999999", INT_MIN, true, true},
  };
  for (const auto& c : cases) {
    const LeadingNumber number = ReadLeadingNumber(c.text);
    EXPECT_EQ(number.value, c.value) << c.text;
    EXPECT_EQ(number.hasDigits, c.hasDigits) << c.text;
    EXPECT_EQ(number.overflowed, c.overflowed) << c.text;
  }
  // end counts the characters consumed: two blanks, the sign and two digits make 5, so reading
  // stops before the x.
  EXPECT_EQ(ReadLeadingNumber(L"  -35x").end, 5u);
}

TEST(WholeNumber, WholeTextMustBeOneNumberWithinRange) {
  EXPECT_EQ(ParseWholeNumber(L" -1920 "), -1920);
  EXPECT_EQ(ParseWholeNumber(L"+3"), 3);
  // Each of these is refused: nothing or only a blank, trailing or inner junk, a value beyond int,
  // a lone sign, and hex notation.
  for (const wchar_t* bad : {L"", L" ", L"12a", L"1 2", L"99999999999", L"-", L"0x10"}) {
    EXPECT_EQ(ParseWholeNumber(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace brelio
