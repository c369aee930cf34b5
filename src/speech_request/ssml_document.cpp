/*
 * Builds the SSML request file in wide characters and turns it into UTF-8 once at the end. The
 * text is cut to kSpeechTextMax wide characters before escaping, so the limit counts input
 * characters, not output bytes. Escaping only &, < and > is enough here because the text is placed
 * only in element content, never inside an attribute value.
 */
#include "speech_request/ssml_document.h"

#include "platform/text_codec.h"

namespace brelio {

namespace {

constexpr std::wstring_view kSpeechLanguage = L"ja-JP";
constexpr std::wstring_view kSsmlNamespace = L"http://www.w3.org/2001/10/synthesis";
constexpr std::wstring_view kLineEnd = L"\r\n";
constexpr std::wstring_view kEndTag = L"</speak>";

constexpr wchar_t kIdeographicSpace = L'\u3000';
constexpr wchar_t kIdeographicComma = L'\u3001';

// XML 1.0's Char production. A wchar_t here is a code point, so a surrogate can only
// be a lone half of a pair.
bool IsXmlChar(wchar_t c) {
  // Widening to char32_t keeps the comparisons unsigned whatever the signedness of wchar_t.
  const auto code = static_cast<char32_t>(c);
  return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
         (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

void AppendCharacterData(std::wstring& document, std::wstring_view text) {
  for (wchar_t c : text) {
    switch (c) {
      case L'&': document += L"&amp;"; break;
      case L'<': document += L"&lt;"; break;
      case L'>': document += L"&gt;"; break;
      // This case comes before the default, so U+3000, itself a character XML allows, never
      // reaches the output.
      case kIdeographicSpace: document += kIdeographicComma; break;
      default:
        // Disallowed characters are dropped rather than replaced: a text "a", U+0001, "b" gives
        // "ab".
        if (IsXmlChar(c)) document += c;
    }
  }
}

}  // namespace

std::string BuildSsml(std::wstring_view text) {
  std::wstring document = L"<speak version=\"1.0\" xmlns=\"";
  document += kSsmlNamespace;
  document += L"\" xml:lang=\"";
  document += kSpeechLanguage;
  document += L"\">";
  document += kLineEnd;
  AppendCharacterData(document, text.substr(0, kSpeechTextMax));
  document += kLineEnd;
  document += kEndTag;
  std::string bytes = WideToUtf8(document);
  // The NUL is part of the returned bytes, so a file written from them ends in one.
  bytes += '\0';
  return bytes;
}

}  // namespace brelio
