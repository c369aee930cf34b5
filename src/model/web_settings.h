#pragma once

// Settings that whoever installs the game may change in the settings file (section
// "Mydata"); the game reads them when it needs them and never writes them.
//   DictionaryBaseAddress  the https service whose pages "/dict/<name>/prefix/<idiom>"
//                          explain an idiom
//   HomePageAddress        the publisher's home page, shown and opened by the about box
//   NoticeText             the notice line of the about box

#include <string>

#include "platform/config.h"

namespace brelio {

inline constexpr const wchar_t* kDictionaryBaseAddressEntry = L"DictionaryBaseAddress";
inline constexpr const wchar_t* kHomePageAddressEntry = L"HomePageAddress";
inline constexpr const wchar_t* kNoticeTextEntry = L"NoticeText";

// A free on-line service that serves both dictionaries under exactly these paths.
inline constexpr const wchar_t* kDefaultDictionaryBaseAddress = L"https://sakura-paris.org";
// The publisher keeps no home page: the button names none and opens nothing.
inline constexpr const wchar_t* kDefaultHomePageAddress = L"";

std::wstring DictionaryBaseAddress(const Config& settings);
std::wstring HomePageAddress(const Config& settings);
// Without a NoticeText of its own (or with an empty one) the about box tells where the
// look-ups go: "辞書検索：" and the dictionary service's host, or nothing when the service
// address is unusable.
std::wstring NoticeText(const Config& settings);

}  // namespace brelio
