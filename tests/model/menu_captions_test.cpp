/*
 * Checks the static caption tables behind the menu bar and its pop-ups, and the functions that
 * read them. A row holds a command id (or a separator or pop-up mark), kana and kanji texts, an
 * accelerator suffix, and enabled, checked and bitmap fields; CaptionText picks the text matching
 * the AppState script. SetCaptionRow and RowOfSet locate a group's set in pop-up group + 1.
 * FrameTitle and FrameWindowTitle join the program, group and set captions for a FrameState's
 * choice. Out-of-range indexes give empty tables, null rows or empty strings.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/command_ids.h"
#include "model/menu_captions.h"

namespace brelio {
namespace {

// These helpers report a refused setter through EXPECT, so a bad fixture shows up as a failure
// rather than a silent default.
AppState Script(int kanaKanji) {
  AppState app;
  EXPECT_TRUE(app.SetScript(kanaKanji));
  return app;
}

FrameState Chosen(int group, int set) {
  FrameState frame;
  EXPECT_TRUE(frame.Choose(group, set));
  return frame;
}

// A separator is recognised by its command id alone.
bool IsSeparator(const MenuCaption& row) { return row.commandId == kSeparatorMark; }

TEST(MenuCaptions, TablesHaveTheMenuStructure) {
  CaptionTable bar = MenuBarTable();
  // The menu bar has 11 rows, each of which opens a pop-up.
  ASSERT_EQ(bar.rowCount, 11);
  for (int r = 0; r < bar.rowCount; ++r) EXPECT_EQ(bar.rows[r].commandId, kPopupMark) << r;

  // Row counts and separator rows for each pop-up, indexed by pop-up number.
  const std::vector<int> rowCounts = {13, 13, 6, 13, 6, 13, 6, 13, 6, 6, 7};
  const std::vector<std::set<int>> separators = {
      {1, 3, 5, 7, 9, 11}, {6}, {}, {6}, {}, {6}, {}, {6}, {}, {4}, {1, 5}};
  for (int p = 0; p < kPopupCount; ++p) {
    CaptionTable table = PopupCaptions(p);
    ASSERT_EQ(table.rowCount, rowCounts[p]) << "pop-up " << p;
    for (int r = 0; r < table.rowCount; ++r) {
      const MenuCaption& row = table.rows[r];
      SCOPED_TRACE(::testing::Message() << "pop-up " << p << " row " << r);
      // Exactly the listed rows are separators, and no row starts out checked.
      EXPECT_EQ(IsSeparator(row), separators[p].count(r) == 1);
      EXPECT_EQ(row.checked, 0);
      if (IsSeparator(row)) {
        EXPECT_EQ(std::wstring(row.kanaText) + row.kanjiText + row.accelSuffix, L"");
        EXPECT_EQ(row.enabled, 0);
      } else {
        EXPECT_NE(row.commandId, kPopupMark);
        EXPECT_EQ(row.enabled, 1);
        // Bitmap 142 goes to the script item and the question font item; every other item has 0.
        EXPECT_EQ(row.bitmapId, row.commandId == ID_KANA_KANJI || row.commandId == ID_QUESTION_FONT ? 142 : 0);
      }
    }
  }
  // Both an index below 0 and index 11 give an empty table.
  EXPECT_EQ(PopupCaptions(-1).rowCount, 0);
  EXPECT_EQ(PopupCaptions(11).rows, nullptr);
}

TEST(MenuCaptions, EverySetCommandStandsOnceInItsGroupsPopup) {
  // First command id of each group's sets; the tile sets are not consecutive.
  const int firstIds[8] = {32783, 32798, 32833, 32845, 32851, 32863, 32869, 32881};
  const int tileIds[4] = {32893, 32896, 32897, 32899};
  std::map<int, int> seen;
  for (int p = 0; p < kPopupCount; ++p) {
    CaptionTable table = PopupCaptions(p);
    for (int r = 0; r < table.rowCount; ++r) {
      // Counts each non-separator id across all pop-ups; every id must appear exactly once.
      if (!IsSeparator(table.rows[r])) ++seen[table.rows[r].commandId];
    }
  }
  for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << id;
  for (int g = 0; g < kGroupCount; ++g) {
    for (int k = 0; k < SetCountOfGroup(g); ++k) {
      const MenuCaption* row = SetCaptionRow(g, k);
      ASSERT_NE(row, nullptr);
      // An ordinary group's sets take consecutive ids starting from its first, so group 2, set 3
      // is 32836. Tile sets use the four listed ids.
      EXPECT_EQ(row->commandId, g == kTileGroup ? tileIds[k] : firstIds[g] + k) << g << "/" << k;
      // The pointer must be the very row in pop-up g + 1, so pop-up 0 holds no group's sets.
      EXPECT_EQ(row, &PopupCaptions(g + 1).rows[RowOfSet(g, k)]);
    }
    // Set -1 and one past the last set both give null.
    EXPECT_EQ(SetCaptionRow(g, SetCountOfGroup(g)), nullptr);
    EXPECT_EQ(SetCaptionRow(g, -1), nullptr);
  }
  EXPECT_EQ(RowOfSet(0, 5), 5);
  // Pop-up 1 has a separator at row 6, so set 6 of group 0 sits at row 7; group 1's pop-up has no
  // separator.
  EXPECT_EQ(RowOfSet(0, 6), 7);
  EXPECT_EQ(RowOfSet(1, 5), 5);
  EXPECT_EQ(SetCaptionRow(9, 0), nullptr);
  // The 89 distinct ids match the 89 marks that MenuMarks reports.
  EXPECT_EQ(seen.size(), 72u + 4u + 13u);  // the sets, the solver, and the option and program commands
}

TEST(MenuCaptions, TextsKeepTheirExactCharacters) {
  const AppState kanji = Script(1);
  const AppState kana = Script(0);
  // CaptionText keeps the spaces, the line feeds and the accelerator marker exactly as stored.
  EXPECT_EQ(CaptionText(SixChoice1Captions[8], kanji), L"六択 \n青天○○ (&B)");
  EXPECT_EQ(CaptionText(SixChoice1Captions[8], kana), L"ろくたく \nせいてん○○ (&B)");
  EXPECT_EQ(CaptionText(HelpCaptions[6], kanji), L"バージョン\n情報と更新(&V)");
  EXPECT_EQ(CaptionText(FileCaptions[12], kanji), L"ぶれりお\n四字熟語\n終了 (&X)");
  EXPECT_EQ(CaptionText(MenuBarCaptions[0], kana), L"テキスト (&T)");
  EXPECT_EQ(CaptionText(MenuBarCaptions[9], kanji), L"タイルゲーム (&T)");
  EXPECT_EQ(CaptionText(MenuBarCaptions[2], kana), L"しんけい\nすいじゃく\nもんだい\nしゅう１ (&B)");

  // Set 5 of every six-choice pop-up writes its blanks with U+3007 in kanji; every
  // other caption with U+25CB.
  const std::wstring ideographicZeros = L"\u3007\u3007";
  const std::wstring whiteCircles = L"\u25CB\u25CB";
  for (int p = 0; p < kPopupCount; ++p) {
    CaptionTable table = PopupCaptions(p);
    for (int r = 0; r < table.rowCount; ++r) {
      const std::wstring kanjiText = table.rows[r].kanjiText;
      // setFive selects row 5 of pop-ups 1, 3, 5 and 7. Only those kanji texts may contain
      // ideographic zeros, and they may contain no white circles. No kana text may contain the
      // ideographic zero.
      const bool setFive = p >= 1 && p <= 7 && p % 2 == 1 && r == 5;
      EXPECT_EQ(kanjiText.find(ideographicZeros) != std::wstring::npos, setFive) << p << "/" << r;
      EXPECT_EQ(std::wstring(table.rows[r].kanaText).find(L'\u3007'), std::wstring::npos);
      if (setFive) {
        EXPECT_EQ(kanjiText.find(whiteCircles), std::wstring::npos);
      }
    }
  }
  EXPECT_STREQ(SixChoice3Captions[5].kanjiText, L"六択 \n\u3007\u3007乱麻");
}

TEST(MenuCaptions, SwitchingTheScriptTwiceRestoresEveryCaption) {
  AppState app = Script(1);
  // Gathers the text of every bar row and every pop-up row in a fixed order, read through the
  // app's current script.
  auto allCaptions = [&app] {
    std::vector<std::wstring> texts;
    for (int p = -1; p < kPopupCount; ++p) {
      CaptionTable table = p < 0 ? MenuBarTable() : PopupCaptions(p);
      for (int r = 0; r < table.rowCount; ++r) texts.push_back(CaptionText(table.rows[r], app));
    }
    return texts;
  };
  const auto kanji = allCaptions();
  // ToggleScript flips between kanji and kana, so a second toggle must give back every caption as
  // first read.
  app.ToggleScript();
  const auto kana = allCaptions();
  EXPECT_NE(kana, kanji);
  EXPECT_EQ(kana[1], L"ろくたく\nもんだい\nしゅう１ (&A)");
  app.ToggleScript();
  EXPECT_EQ(allCaptions(), kanji);
}

TEST(MenuCaptions, SetCaptionTailStartsAtTheFirstInnerLineFeed) {
  // SetCaptionTail keeps everything from the first line feed that has text after it. Without such
  // a line feed, the whole caption comes back, and an empty caption stays empty.
  const std::vector<std::pair<std::wstring, std::wstring>> cases = {
      {L"六択 \n青天○○", L"\n青天○○"},
      {L"すいじゃく \nここん\nとうざい", L"\nここん\nとうざい"},
      {L"操作説明書", L"操作説明書"},
      {L"ab\n", L"ab\n"},      // a closing line feed has nothing after it
      {L"\nx", L"\nx"},
      {L"", L""},
  };
  for (const auto& [caption, tail] : cases) EXPECT_EQ(SetCaptionTail(caption.c_str()), tail) << caption.size();
}

TEST(MenuCaptions, FrameTitleNamesTheProgramTheGroupAndTheSet) {
  // The title joins the program name, the group caption and the set's tail with " ; ", keeping
  // their line feeds.
  EXPECT_EQ(FrameTitle(Script(1), Chosen(0, 7)), L"ぶれりお四字熟語 ; 問題集１\n六択 ; \n青天○○");

  EXPECT_EQ(FrameTitle(Script(1), Chosen(1, 2)), L"ぶれりお四字熟語 ; 問題集１\n神経衰弱 ; \n小春日和");
  EXPECT_EQ(FrameTitle(Script(0), Chosen(1, 2)),
            L"ぶれりおよじじゅくご ; しんけい\nすいじゃく\nもんだい\nしゅう１ ; \nこはるびより");

  // For the tile group, the title shows the tile game caption and the chosen set's tail.
  EXPECT_EQ(FrameTitle(Script(1), Chosen(8, 3)), L"ぶれりお四字熟語 ; タイルゲーム ; \n問題集４");

  // A selection that names no set gives empty parts rather than reading past a table.
  EXPECT_EQ(SetCaption(Script(1), 8, 4), L"");
  EXPECT_EQ(GroupCaption(Script(1), 9), L"");
  EXPECT_EQ(SetCaption(Script(1), 9, 0), L"");
}

TEST(MenuCaptions, WindowTitleShowsEachLineFeedAsABlank) {
  const FrameState frame = Chosen(1, 2);
  // This is FrameTitle with each line feed replaced by a blank, so " ; \n" becomes " ;  " with two
  // blanks.
  EXPECT_EQ(FrameWindowTitle(Script(1), frame), L"ぶれりお四字熟語 ; 問題集１ 神経衰弱 ;  小春日和");
  EXPECT_EQ(FrameWindowTitle(Script(0), frame),
            L"ぶれりおよじじゅくご ; しんけい すいじゃく もんだい しゅう１ ;  こはるびより");
  // The tables keep their line feeds.
  EXPECT_NE(FrameTitle(Script(1), frame).find(L'\n'), std::wstring::npos);
}

}  // namespace
}  // namespace brelio
