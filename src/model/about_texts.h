#pragma once

// The texts of the about box: the caption always carries the kanji title; the title and
// the publisher follow the script; the home-page button names the address it opens.

#include <optional>
#include <string>

#include "model/app_state.h"

namespace brelio {

inline constexpr const wchar_t* kAboutTitleKana = L"ぶれりおよじじゅくご version 1.10";
inline constexpr const wchar_t* kAboutTitleKanji = L"ぶれりお四字熟語 version 1.10";
inline constexpr const wchar_t* kAboutPublisherKana = L"はつばい：ぶれりお塾";
inline constexpr const wchar_t* kAboutPublisherKanji = L"発売 : ぶれりお塾";
inline constexpr const wchar_t* kAboutCaptionTail = L" : バージョン情報と更新情報";
inline constexpr const wchar_t* kHomePageButtonHead = L"ホームページ : ";

struct AboutTexts {
  std::wstring caption;
  std::wstring title;
  std::wstring publisher;
  // "ホームページ : " and the address; none when the box has no home page to open, and
  // then it shows no button.
  std::optional<std::wstring> homePageButton;
  std::wstring notice;
};

// The box offers the home page only for an address the button opens (an http or https
// address with a host): a button that opens nothing would be a dead end.
AboutTexts AboutBoxTexts(const AppState& app, const std::wstring& homePageAddress, const std::wstring& noticeText);

}  // namespace brelio
