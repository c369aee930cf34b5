#pragma once

// The speech request file: the text to read aloud as an SSML document that the speech
// library speaks.

#include <cstddef>
#include <string>
#include <string_view>

namespace brelio {

// The most characters of one text read aloud; a longer text is cut here.
constexpr std::size_t kSpeechTextMax = 4095;

// The bytes of the request file for `text`: the start tag line of a Japanese SSML 1.0
// document, the text as character data, the end tag line and a terminating NUL byte,
// in UTF-8 with neither byte-order mark nor XML declaration. In the text an ideographic
// space becomes an ideographic comma (the voice then pauses between family and given
// name), &, < and > become entities, and characters that XML does not allow are
// dropped, so that any text gives a well-formed document.
std::string BuildSsml(std::wstring_view text);

}  // namespace brelio
