/*
 * Checks LookupAddress, which builds a dictionary search address from a base address, a dictionary
 * index and the two halves of an idiom. It returns nullopt for a refused base, an index other than
 * 0 or 1, a halves pair that reads as a "." or ".." path step, or a result longer than 511
 * characters. Also checks LookupLabel, which builds the menu label naming the idiom, and
 * ApplyDictionaryOption together with the check marks it leaves. Decoded undoes the
 * percent-encoding so that expected addresses can be written readably.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/command_ids.h"
#include "model/dictionary_lookup.h"
#include "model/set_commands.h"
#include "platform/text_codec.h"

namespace brelio {
namespace {

constexpr const wchar_t* kBase = L"https://sakura-paris.org";

// The address as the browser shows it: every %XX back to its byte, the bytes as UTF-8.
std::wstring Decoded(const std::wstring& address) {
  // Collects bytes first: each %XX becomes one byte and every other character is taken as a single
  // byte, which holds for the ASCII of an encoded address. The bytes are then decoded as UTF-8, so
  // a run of escapes rebuilds one character.
  std::string bytes;
  for (std::size_t i = 0; i < address.size(); ++i) {
    if (address[i] == L'%' && i + 2 < address.size()) {
      // std::stoi with base 16 reads the two hex digits, and i then skips past them.
      bytes += static_cast<char>(std::stoi(WideToUtf8(address.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      bytes += static_cast<char>(address[i]);
    }
  }
  return Utf8ToWide(bytes);
}

TEST(DictionaryLookup, AddressNamesTheDictionaryAndTheIdiomEncoded) {
  const auto daijirin = LookupAddress(kBase, 1, L"一期", L"一会");
  ASSERT_TRUE(daijirin.has_value());
  EXPECT_EQ(*daijirin,
            L"https://sakura-paris.org/dict/%E5%A4%A7%E8%BE%9E%E6%9E%97/prefix/%E4%B8%80%E6%9C%9F%E4%B8%80%E4%BC%9A");
  // Once decoded, the two halves appear joined as one path segment after /prefix/.
  EXPECT_EQ(Decoded(*daijirin), L"https://sakura-paris.org/dict/大辞林/prefix/一期一会");
  EXPECT_EQ(Decoded(LookupAddress(kBase, 0, L"一期", L"一会").value()),
            L"https://sakura-paris.org/dict/広辞苑/prefix/一期一会");
  // A base given with its closing slash gets no second one.
  EXPECT_EQ(Decoded(LookupAddress(L"https://sakura-paris.org/", 0, L"一期", L"一会").value()),
            L"https://sakura-paris.org/dict/広辞苑/prefix/一期一会");
}

TEST(DictionaryLookup, HostileHalvesStayInsideTheIdiomSegment) {
  // Every address built for dictionary 1 must start with this prefix; what follows it is the idiom
  // segment.
  const std::wstring prefix = L"https://sakura-paris.org/dict/%E5%A4%A7%E8%BE%9E%E6%9E%97/prefix/";
  // The halves include path steps, query and fragment marks, percent signs, an ASCII blank and an
  // ideographic blank, a line feed, quotes, and two empty halves.
  const std::pair<const wchar_t*, const wchar_t*> halves[] = {
      {L"../../", L"admin"}, {L"一期", L"?q=x"}, {L"#", L"frag"}, {L"%2F", L"%00"},
      {L"一 期", L"一\u3000会"}, {L"a\nb", L"\"c\""}, {L"", L""},
  };
  for (const auto& [first, second] : halves) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(first) + second));
    const auto address = LookupAddress(kBase, 1, first, second);
    ASSERT_TRUE(address.has_value());
    // rfind starting at position 0 tests whether the address begins with prefix.
    ASSERT_EQ(address->rfind(prefix, 0), 0u);
    const std::wstring segment = address->substr(prefix.size());
    // None of these characters may appear raw in the segment, so a half cannot end the segment,
    // start a query or fragment, or break the line.
    EXPECT_EQ(segment.find_first_of(L"/?# \n\"\u3000"), std::wstring::npos);
    // Decoding gives back the halves exactly as typed; %2F and %00 return as literal text, not as
    // the characters they escape.
    EXPECT_EQ(Decoded(segment), std::wstring(first) + second);
  }
}

TEST(DictionaryLookup, NothingOpensForADamagedSettingOrAnOverlongAddress) {
  // Each of these bases is refused: other schemes, an empty host, a plain http base, a base that
  // already has a path or a query, and an empty string.
  for (const wchar_t* base : {L"javascript:alert(1)", L"file:///etc/passwd", L"http://", L"http://sakura-paris.org",
                              L"https://sakura-paris.org/dict", L"https://sakura-paris.org?x=1", L""}) {
    EXPECT_FALSE(LookupAddress(base, 0, L"一期", L"一会").has_value()) << testing::PrintToString(std::wstring(base));
  }
  // A browser would take "." or ".." for a step in the path, encoded or not.
  EXPECT_FALSE(LookupAddress(kBase, 0, L".", L".").has_value());
  EXPECT_FALSE(LookupAddress(kBase, 0, L"", L".").has_value());
  // Dictionary indexes -1 and 2 are refused.
  EXPECT_FALSE(LookupAddress(kBase, -1, L"一期", L"一会").has_value());
  EXPECT_FALSE(LookupAddress(kBase, 2, L"一期", L"一会").has_value());
  EXPECT_FALSE(LookupAddress(kBase, 0, std::wstring(600, L'a'), L"").has_value());

  // 511 characters still open; one more does not (never cut short).
  const std::size_t room = 511 - LookupAddress(kBase, 0, L"", L"")->size();
  EXPECT_EQ(LookupAddress(kBase, 0, std::wstring(room, L'a'), L"")->size(), 511u);
  // One more character exceeds 511 and gives nullopt rather than a shortened address.
  EXPECT_FALSE(LookupAddress(kBase, 0, std::wstring(room, L'a'), L"b").has_value());
}

// The label shows the idiom on one line and no wider than a short one.
TEST(DictionaryLookup, LabelNamesTheIdiomAsItReadsAndShortensALongOne) {
  // The kanji followed by a variation selector, which the label must keep together with it.
  const std::wstring kanjiWithSelector = L"葛\U000E0100";
  struct Case {
    const char* name;
    std::wstring first, second;
    std::wstring shown;
  };
  // Labels show up to 16 characters; a longer idiom keeps 15 and ends with an ellipsis. Tabs, line
  // feeds, U+0085 and U+2028 each show as one blank. A cut never separates a character from a
  // selector or voicing mark that follows it; that pair is dropped before the ellipsis instead.
  const Case cases[] = {
      {"an idiom", L"一期", L"一会", L"一期一会"},
      {"controls show as blanks", L"一\t期", L"\n一会\u0085\u2028", L"一 期 一会  "},
      {"sixteen characters go whole", std::wstring(8, L'字'), std::wstring(8, L'字'), std::wstring(16, L'字')},
      {"two halves of 127", std::wstring(127, L'字'), std::wstring(127, L'a'), std::wstring(15, L'字') + L"…"},
      {"a tab in a long idiom", std::wstring(3, L'字') + L"\t", std::wstring(20, L'a'), L"字字字 aaaaaaaaaaa…"},
      // Character 16 would be 葛 without its variation selector, or か without its voicing
      // mark: both go whole.
      {"a kanji keeps its selector", std::wstring(14, L'字') + kanjiWithSelector, std::wstring(5, L'字'),
       std::wstring(14, L'字') + L"…"},
      {"a kana keeps its voicing mark", std::wstring(14, L'字'), L"か\u3099" + std::wstring(5, L'字'),
       std::wstring(14, L'字') + L"…"},
  };
  for (const Case& c : cases) {
    // Each label puts the shown idiom inside corner brackets, followed by the same fixed phrase.
    EXPECT_EQ(LookupLabel(c.first, c.second), L"「" + c.shown + L"」の意味をネットで探す") << c.name;
  }
}

TEST(DictionaryLookup, DictionarySwitchesAndTheirChecks) {
  struct Case {
    int command;
    int dictMenu, dictionary;          // before
    int dictMenuAfter, dictionaryAfter;
  };
  // ID_DICT_MENU toggles the menu flag and leaves the dictionary as it was. Each dictionary item
  // chooses its own dictionary and leaves the flag, even when that dictionary is already chosen.
  const Case cases[] = {
      {ID_DICT_MENU, 1, 0, 0, 0},     {ID_DICT_MENU, 0, 1, 1, 1},     {ID_DICT_KOJIEN, 1, 1, 1, 0},
      {ID_DICT_KOJIEN, 0, 0, 0, 0},   {ID_DICT_DAIJIRIN, 1, 0, 1, 1}, {ID_DICT_DAIJIRIN, 0, 1, 0, 1},
  };
  const AppState app;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.command << " from " << c.dictMenu << "/" << c.dictionary);
    FrameState frame;
    frame.SetDictMenu(c.dictMenu == 1);
    ASSERT_TRUE(frame.ChooseDictionary(c.dictionary));
    EXPECT_TRUE(ApplyDictionaryOption(frame, c.command));
    EXPECT_EQ(frame.DictMenu(), c.dictMenuAfter == 1);
    EXPECT_EQ(frame.Dictionary(), c.dictionaryAfter);
    // The three check marks must follow the state just set, with exactly one of the two
    // dictionaries checked.
    EXPECT_EQ(MarkOfItem(ID_DICT_MENU, app, frame).checked, c.dictMenuAfter == 1);
    EXPECT_EQ(MarkOfItem(ID_DICT_KOJIEN, app, frame).checked, c.dictionaryAfter == 0);
    EXPECT_EQ(MarkOfItem(ID_DICT_DAIJIRIN, app, frame).checked, c.dictionaryAfter == 1);
  }
  // A fresh FrameState has the menu shown and dictionary 0. A command that is not a dictionary
  // option returns false and changes neither.
  FrameState untouched;
  EXPECT_FALSE(ApplyDictionaryOption(untouched, ID_VOICE));
  EXPECT_TRUE(untouched.DictMenu());
  EXPECT_EQ(untouched.Dictionary(), 0);
}

}  // namespace
}  // namespace brelio
