#pragma once

// Web addresses the game hands to the desktop's browser. Everything here is checked or
// encoded before it leaves the game, so a damaged setting or an odd question file can
// never open another scheme, a local file or a path the game did not build.

#include <optional>
#include <string>
#include <string_view>

namespace brelio {

// One path segment as it goes into an address: the text as UTF-8, every byte other than
// the letters, the digits and "-._~" written as %XX (capital hex digits). A '/', '?', '#',
// '%' or blank inside the text therefore stays part of the segment.
std::wstring PercentEncodeSegment(std::wstring_view segment);

// The scheme and host of a service as a base to which the game appends its own path:
// "https://" (in any case), a host name or bracketed address, an optional port, and
// nothing after it but at most one '/'. Returned without the slash and with the scheme in
// lower case; nothing for anything else (another scheme, user information, a path, a
// query, a fragment, a blank or control character).
std::optional<std::wstring> HttpsServiceBase(std::wstring_view address);

// A complete http or https address with a host, as the browser is given it (the scheme
// in lower case); nothing for any other scheme, an address without a host, or one
// holding a blank or control character.
std::optional<std::wstring> WebPageAddress(std::wstring_view address);

}  // namespace brelio
