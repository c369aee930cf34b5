#include "model/web_address.h"

#include "platform/ascii_case.h"
#include "platform/text_codec.h"

namespace brelio {

namespace {

bool IsAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }
bool IsAsciiDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsHexDigit(wchar_t c) { return IsAsciiDigit(c) || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F'); }

bool IsUnreserved(unsigned char c) {
  return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Control characters and blanks (the ideographic space too) would end or split an
// address on its way to the browser. Checked by code point, not by the locale.
bool IsBlankOrControl(wchar_t c) {
  return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

bool HasBlankOrControl(std::wstring_view text) {
  for (wchar_t c : text) {
    if (IsBlankOrControl(c)) return true;
  }
  return false;
}

// The scheme of `address` in lower case when it is followed by "://"; empty otherwise.
std::wstring SchemeOf(std::wstring_view address) {
  const std::size_t colon = address.find(L"://");
  if (colon == std::wstring_view::npos) return {};
  return AsciiLowered(address.substr(0, colon));
}

// A host name (letters, digits, '-' and '.', with at least one letter or digit) or an
// address in brackets, then an optional port of one to five digits. No user information:
// "https://trusted.example@elsewhere" must not pass for the trusted host.
bool IsHostAndPort(std::wstring_view authority) {
  std::wstring_view host = authority;
  const std::size_t close = authority.rfind(L']');
  const std::size_t colon = authority.rfind(L':');
  if (colon != std::wstring_view::npos && (close == std::wstring_view::npos || colon > close)) {
    const std::wstring_view port = authority.substr(colon + 1);
    if (port.empty() || port.size() > 5) return false;
    for (wchar_t c : port) {
      if (!IsAsciiDigit(c)) return false;
    }
    host = authority.substr(0, colon);
  }
  if (host.empty()) return false;
  if (host.front() == L'[') {
    if (host.size() < 3 || host.back() != L']') return false;
    for (wchar_t c : host.substr(1, host.size() - 2)) {
      if (!IsHexDigit(c) && c != L':' && c != L'.') return false;
    }
    return true;
  }
  bool named = false;
  for (wchar_t c : host) {
    if (IsAsciiLetter(c) || IsAsciiDigit(c)) named = true;
    else if (c != L'-' && c != L'.') return false;
  }
  return named;
}

struct SplitAddress {
  std::wstring scheme;
  std::wstring_view authority;
  std::wstring_view rest;  // from the first '/', '?' or '#' after the authority
};

std::optional<SplitAddress> Split(std::wstring_view address) {
  if (HasBlankOrControl(address)) return std::nullopt;
  SplitAddress split{SchemeOf(address), {}, {}};
  if (split.scheme.empty()) return std::nullopt;
  const std::wstring_view afterScheme = address.substr(split.scheme.size() + 3);
  const std::size_t end = afterScheme.find_first_of(L"/?#");
  split.authority = afterScheme.substr(0, end);
  split.rest = end == std::wstring_view::npos ? std::wstring_view() : afterScheme.substr(end);
  if (!IsHostAndPort(split.authority)) return std::nullopt;
  return split;
}

}  // namespace

std::wstring PercentEncodeSegment(std::wstring_view segment) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::wstring encoded;
  for (unsigned char byte : WideToUtf8(segment)) {
    if (IsUnreserved(byte)) {
      encoded += static_cast<wchar_t>(byte);
    } else {
      encoded += L'%';
      encoded += static_cast<wchar_t>(kHex[byte >> 4]);
      encoded += static_cast<wchar_t>(kHex[byte & 0xF]);
    }
  }
  return encoded;
}

std::optional<std::wstring> HttpsServiceBase(std::wstring_view address) {
  const auto split = Split(address);
  if (!split || split->scheme != L"https") return std::nullopt;
  if (!split->rest.empty() && split->rest != L"/") return std::nullopt;
  return split->scheme + L"://" + std::wstring(split->authority);
}

std::optional<std::wstring> WebPageAddress(std::wstring_view address) {
  const auto split = Split(address);
  if (!split || (split->scheme != L"https" && split->scheme != L"http")) return std::nullopt;
  return split->scheme + L"://" + std::wstring(split->authority) + std::wstring(split->rest);
}

}  // namespace brelio
