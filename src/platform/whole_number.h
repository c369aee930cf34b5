#pragma once

// The game's one reader of whole numbers in text: settings values, rectangles, ranking
// scores, the question files' record count and the password's iteration count.

#include <cstddef>
#include <optional>
#include <string_view>

namespace brelio {

// A number read from the front of a text the way the C library's strtol reads one.
struct LeadingNumber {
  int value = 0;             // 0 when no digit was found; held at INT_MIN or INT_MAX when too large
  bool hasDigits = false;    // at least one digit followed the blanks and the sign
  bool overflowed = false;   // the digits named a number beyond int's range
  std::size_t end = 0;       // where reading stopped: after the last digit (0 without digits)
};

// Blanks (space, tab, the line-end characters), an optional sign, then the digits up to
// the first other character.
LeadingNumber ReadLeadingNumber(std::wstring_view text);

// The whole text as one number: optional blanks around an optionally signed run of
// digits, within int's range. Nothing for anything else.
std::optional<int> ParseWholeNumber(std::wstring_view text);

}  // namespace brelio
