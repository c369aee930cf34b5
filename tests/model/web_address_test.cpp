/*
 * Checks how text becomes parts of web addresses: PercentEncodeSegment for one path segment,
 * HttpsServiceBase for the root of a service, and WebPageAddress for a page to open. The last two
 * either give the normalized address or refuse it with an empty optional.
 */
#include <gtest/gtest.h>

#include "model/web_address.h"

namespace brelio {
namespace {

// Every character other than letters, digits and -._~ is escaped byte by byte from its UTF-8 form
// in upper-case hex, so a blank becomes %20 and one CJK character becomes three escapes; a lone
// surrogate is encoded as the replacement character U+FFFD.
TEST(WebAddress, SegmentKeepsOnlyUnreservedCharactersAndEncodesUtf8) {
  EXPECT_EQ(PercentEncodeSegment(L"Az09-._~"), L"Az09-._~");
  EXPECT_EQ(PercentEncodeSegment(L"a/b?c#d%e f"), L"a%2Fb%3Fc%23d%25e%20f");
  EXPECT_EQ(PercentEncodeSegment(L"一会"), L"%E4%B8%80%E4%BC%9A");
  // Beyond the basic plane, and a lone surrogate that is no character at all.
  EXPECT_EQ(PercentEncodeSegment(L"\U00020B9F"), L"%F0%A0%AE%9F");
  EXPECT_EQ(PercentEncodeSegment(std::wstring(1, static_cast<wchar_t>(0xD800))), L"%EF%BF%BD");
}

// One address and what each of the two functions must return for it.
struct AddressCase {
  const wchar_t* address;
  const wchar_t* asServiceBase;  // null: refused
  const wchar_t* asWebPage;      // null: refused
};

// A service base must be https with a host and an optional port, followed by nothing but at most
// one slash, which is dropped; the scheme is lowercased and the host kept as written. A page may
// be http or https with a path, query or fragment. Any other scheme, a user part, a bad port, an
// underscore in the host, an unclosed bracket, a leading blank, or a blank or control character in
// the path refuses the address.
TEST(WebAddress, OnlyHttpsHostsServeAsBaseAndOnlyWebAddressesOpenAsPages) {
  const AddressCase cases[] = {
      {L"https://sakura-paris.org", L"https://sakura-paris.org", L"https://sakura-paris.org"},
      {L"HTTPS://Dict.Example.org/", L"https://Dict.Example.org", L"https://Dict.Example.org/"},
      {L"https://127.0.0.1:8443", L"https://127.0.0.1:8443", L"https://127.0.0.1:8443"},
      {L"https://[::1]", L"https://[::1]", L"https://[::1]"},
      {L"http://sakura-paris.org", nullptr, L"http://sakura-paris.org"},
      {L"https://host.example/dict", nullptr, L"https://host.example/dict"},
      {L"https://host.example/?q=1", nullptr, L"https://host.example/?q=1"},
      {L"https://host.example?q=1", nullptr, L"https://host.example?q=1"},
      {L"https://host.example#top", nullptr, L"https://host.example#top"},
      {L"javascript:alert(1)", nullptr, nullptr},
      {L"javascript://%0Aalert(1)", nullptr, nullptr},
      {L"file:///etc/passwd", nullptr, nullptr},
      {L"mailto:someone@example.org", nullptr, nullptr},
      {L"ftp://host.example", nullptr, nullptr},
      {L"http://", nullptr, nullptr},
      {L"https://", nullptr, nullptr},
      {L"", nullptr, nullptr},
      {L"www.example.org", nullptr, nullptr},
      {L"/etc/passwd", nullptr, nullptr},
      {L"https://trusted.example@elsewhere.example", nullptr, nullptr},
      {L"https://host.example:", nullptr, nullptr},
      {L"https://host.example:80a", nullptr, nullptr},
      {L"https://host_name.example", nullptr, nullptr},
      {L"https://[::1", nullptr, nullptr},
      {L" https://host.example", nullptr, nullptr},
      {L"https://host.example/a b", nullptr, nullptr},
      {L"https://host.example/\n--new-window", nullptr, nullptr},
      {L"https://host.example/\u3000", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "address " << testing::PrintToString(std::wstring(c.address)));
    const auto base = HttpsServiceBase(c.address);
    // value_or puts a visible marker into the failure message when an address that should pass was
    // refused.
    if (c.asServiceBase == nullptr) EXPECT_FALSE(base.has_value());
    else EXPECT_EQ(base.value_or(L"(refused)"), c.asServiceBase);
    const auto page = WebPageAddress(c.address);
    if (c.asWebPage == nullptr) EXPECT_FALSE(page.has_value());
    else EXPECT_EQ(page.value_or(L"(refused)"), c.asWebPage);
  }
}

}  // namespace
}  // namespace brelio
