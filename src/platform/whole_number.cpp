/*
 * Parses integers the way strtol does but without any locale: ReadLeadingNumber scans blanks, a
 * sign and digits into a clamped int, and ParseWholeNumber accepts the result only when nothing
 * but blanks follows.
 */
#include "platform/whole_number.h"

#include <climits>

namespace brelio {

namespace {

// The blanks of the C locale, whatever locale the process runs in.
bool IsBlank(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

}  // namespace

LeadingNumber ReadLeadingNumber(std::wstring_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
  // Magnitudes past INT_MAX + 1 are all the same to the caller: held there.
  constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
  LeadingNumber number;
  long long magnitude = 0;
  for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
    number.hasDigits = true;
    magnitude = magnitude * 10 + (text[i] - L'0');
    // Holding at kLimit + 1 keeps long long from overflowing, while INT_MAX + 1 itself stays
    // exact, so "-2147483648" reads as INT_MIN without overflow.
    if (magnitude > kLimit) magnitude = kLimit + 1;
  }
  if (!number.hasDigits) return number;
  number.end = i;
  const long long value = negative ? -magnitude : magnitude;
  // Example: "2147483648" overflows and is held at INT_MAX, and "-99999999999" is held at INT_MIN.
  number.overflowed = value > INT_MAX || value < INT_MIN;
  number.value = value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
  return number;
}

std::optional<int> ParseWholeNumber(std::wstring_view text) {
  const LeadingNumber number = ReadLeadingNumber(text);
  // A sign without digits, such as "-", is rejected here.
  if (!number.hasDigits || number.overflowed) return std::nullopt;
  for (std::size_t i = number.end; i < text.size(); ++i) {
    if (!IsBlank(text[i])) return std::nullopt;
  }
  return number.value;
}

}  // namespace brelio
