#pragma once

// Looking an idiom up in the on-line dictionary: the pop-up item that names it, the
// address of its page, and the dictionary switches of the menus.

#include <optional>
#include <string>
#include <string_view>

#include "model/frame_state.h"

namespace brelio {

// The dictionaries, by FrameState::Dictionary(); the name goes into the address.
inline constexpr const wchar_t* kDictionaryNames[] = {L"広辞苑", L"大辞林"};
constexpr int kDictionaryCount = 2;

// The pop-up item's text before its first right click.
inline constexpr const wchar_t* kLookupItemText = L"意味をネットで探す";
// The pop-up names an idiom of at most this many characters whole; a longer one is shown
// by its beginning and an ellipsis.
constexpr std::size_t kLookupIdiomShown = 16;
constexpr std::size_t kLookupAddressMax = 511;

// "「<first><second>」の意味をネットで探す", the idiom as a player reads it on one line:
// control characters (a tab would cut the item's label, a line feed break it) show as
// blanks, and an idiom longer than 16 characters shows its first 15 and "…", cut where a
// character starts, so a kanji never loses its variation selector or a kana its voicing
// mark.
std::wstring LookupLabel(std::wstring_view first, std::wstring_view second);

// The dictionary's page of the idiom: the service's base, then
// "/dict/<dictionary name>/prefix/<first><second>", each segment percent-encoded. Nothing
// when the base is not an https service address, the dictionary is not 0 or 1, the idiom
// is "." or ".." (which a browser reads as a step up the path), or the address would be
// longer than 511 characters (it is never opened cut short).
std::optional<std::wstring> LookupAddress(std::wstring_view base, int dictionary, std::wstring_view first,
                                          std::wstring_view second);

// The dictionary switches: 32888 turns the pop-up's entry on or off, 32889 chooses 広辞苑
// and 32890 大辞林. False, with nothing changed, for any other command.
bool ApplyDictionaryOption(FrameState& frame, int commandId);

}  // namespace brelio
