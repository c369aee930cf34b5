/*
 * Checks AboutBoxTexts, which builds the about box texts from the AppState, a home page address
 * and a notice. Title and publisher follow the script chosen in AppState, the caption stays fixed,
 * and the home page button is kept or dropped depending on the address. Also checks the web
 * settings read from a MemoryConfig, their defaults, and how NoticeText follows the stored
 * dictionary address.
 */
#include <gtest/gtest.h>

#include "model/about_texts.h"
#include "model/web_settings.h"
#include "platform/config.h"

namespace brelio {
namespace {

TEST(AboutTexts, TitleAndPublisherFollowTheScriptWhileTheCaptionStaysInKanji) {
  // A default AppState gives the kanji texts; SetScript(0) switches to kana.
  AppState app;
  const AboutTexts kanji = AboutBoxTexts(app, L"https://juku.example", L"notice");
  EXPECT_EQ(kanji.caption, L"ぶれりお四字熟語 version 1.10 : バージョン情報と更新情報");
  EXPECT_EQ(kanji.title, L"ぶれりお四字熟語 version 1.10");
  EXPECT_EQ(kanji.publisher, L"発売 : ぶれりお塾");
  EXPECT_EQ(kanji.homePageButton, L"ホームページ : https://juku.example");
  EXPECT_EQ(kanji.notice, L"notice");

  ASSERT_TRUE(app.SetScript(0));
  const AboutTexts kana = AboutBoxTexts(app, L"https://juku.example", L"notice");
  // The caption and the button text do not change with the script.
  EXPECT_EQ(kana.caption, kanji.caption);
  EXPECT_EQ(kana.title, L"ぶれりおよじじゅくご version 1.10");
  EXPECT_EQ(kana.publisher, L"はつばい：ぶれりお塾");
  EXPECT_EQ(kana.homePageButton, kanji.homePageButton);
}

// The button is offered only for an address it opens.
TEST(AboutTexts, OfferTheHomePageOnlyForAnAddressTheButtonOpens) {
  const AppState app;
  // Each address is paired with the expected button text, or with nullptr when no button should be
  // offered. An upper-case HTTP scheme and a query string are accepted; an empty address, a bare
  // host, a javascript: address and an address with a space get no button.
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"https://juku.example/news?page=1", L"ホームページ : https://juku.example/news?page=1"},
      {L"HTTP://juku.example", L"ホームページ : HTTP://juku.example"},
      {L"", nullptr},
      {L"juku.example", nullptr},
      {L"javascript:alert(1)", nullptr},
      {L"https://juku.example/a b", nullptr},
  };
  for (const auto& [address, button] : cases) {
    const AboutTexts texts = AboutBoxTexts(app, address, L"");
    if (button == nullptr) {
      EXPECT_FALSE(texts.homePageButton.has_value()) << testing::PrintToString(std::wstring(address));
    } else {
      EXPECT_EQ(texts.homePageButton, std::wstring(button));
    }
  }
}

TEST(WebSettings, DefaultsAndStoredValues) {
  MemoryConfig settings;
  // An empty config yields the defaults: the public dictionary site, no home page, and a notice
  // naming that site.
  EXPECT_EQ(DictionaryBaseAddress(settings), L"https://sakura-paris.org");
  EXPECT_EQ(HomePageAddress(settings), L"");
  EXPECT_EQ(NoticeText(settings), L"辞書検索：sakura-paris.org");

  // The notice follows the service it names, and names none that cannot be used.
  settings.WriteString(L"Mydata", L"DictionaryBaseAddress", L"https://dict.example:8443/");
  // The notice shows only the host and port of the stored base, without the scheme or the closing
  // slash.
  EXPECT_EQ(NoticeText(settings), L"辞書検索：dict.example:8443");
  settings.WriteString(L"Mydata", L"DictionaryBaseAddress", L"file:///etc/passwd");
  // A file: base gives an empty notice.
  EXPECT_EQ(NoticeText(settings), L"");

  settings.WriteString(L"Mydata", L"HomePageAddress", L"https://juku.example/");
  settings.WriteString(L"Mydata", L"NoticeText", L"お知らせ");
  // DictionaryBaseAddress returns the stored value exactly as written, even the file: address that
  // the notice refused.
  EXPECT_EQ(DictionaryBaseAddress(settings), L"file:///etc/passwd");
  EXPECT_EQ(HomePageAddress(settings), L"https://juku.example/");
  // A stored NoticeText replaces the notice derived from the base address.
  EXPECT_EQ(NoticeText(settings), L"お知らせ");
}

}  // namespace
}  // namespace brelio
