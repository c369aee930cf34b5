#pragma once

// Letter case of the ASCII letters only, for names and addresses whose case does not
// count; other characters are left as they are, whatever the locale.

#include <string>
#include <string_view>

namespace brelio {

inline std::wstring AsciiLowered(std::wstring_view text) {
  std::wstring lower(text);
  for (wchar_t& c : lower) {
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  }
  return lower;
}

}  // namespace brelio
