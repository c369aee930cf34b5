#include "model/dictionary_lookup.h"

#include "model/command_ids.h"
#include "model/web_address.h"

namespace brelio {

namespace {

constexpr wchar_t kZeroWidthJoiner = 0x200D;

// Code points that belong to the character before them: combining marks, the kana voicing
// marks, variation selectors (the ideographic ones choose a kanji's form), emoji
// modifiers, and the second half of a surrogate pair where wchar_t is 16 bits wide.
bool ExtendsPrevious(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x3099 || c == 0x309A ||
         (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0x1F3FB && c <= 0x1F3FF) ||
         c == kZeroWidthJoiner || (c >= 0xDC00 && c <= 0xDFFF);
}

// Characters that a menu label does not show as text: the C0 and C1 controls and the
// line and paragraph separators.
bool IsControlOrLineBreak(wchar_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

std::wstring CutAtCharacterStart(std::wstring text, std::size_t max) {
  if (text.size() <= max) return text;
  std::size_t cut = max;
  while (cut > 0 && (ExtendsPrevious(static_cast<char32_t>(text[cut])) || text[cut - 1] == kZeroWidthJoiner)) {
    --cut;
  }
  text.resize(cut);
  return text;
}

}  // namespace

std::wstring LookupLabel(std::wstring_view first, std::wstring_view second) {
  std::wstring idiom(first);
  idiom.append(second);
  for (wchar_t& c : idiom) {
    if (IsControlOrLineBreak(c)) c = L' ';
  }
  if (idiom.size() > kLookupIdiomShown) idiom = CutAtCharacterStart(std::move(idiom), kLookupIdiomShown - 1) + L"…";
  return L"「" + idiom + L"」の意味をネットで探す";
}

std::optional<std::wstring> LookupAddress(std::wstring_view base, int dictionary, std::wstring_view first,
                                          std::wstring_view second) {
  if (dictionary < 0 || dictionary >= kDictionaryCount) return std::nullopt;
  auto address = HttpsServiceBase(base);
  if (!address) return std::nullopt;
  std::wstring idiom(first);
  idiom.append(second);
  // Browsers resolve a segment "." or ".." (encoded or not) as a step in the path.
  if (idiom == L"." || idiom == L"..") return std::nullopt;
  address->append(L"/dict/").append(PercentEncodeSegment(kDictionaryNames[dictionary]));
  address->append(L"/prefix/").append(PercentEncodeSegment(idiom));
  if (address->size() > kLookupAddressMax) return std::nullopt;
  return address;
}

bool ApplyDictionaryOption(FrameState& frame, int commandId) {
  switch (commandId) {
    case ID_DICT_MENU: frame.SetDictMenu(!frame.DictMenu()); return true;
    case ID_DICT_KOJIEN: return frame.ChooseDictionary(0);
    case ID_DICT_DAIJIRIN: return frame.ChooseDictionary(1);
    default: return false;
  }
}

}  // namespace brelio
