// The running program's menu bar: captions in both scripts, the pictures that mark the
// chosen sets and options, and what a restart brings back.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/image.h>
#include <wx/menu.h>

#include <cstring>
#include <map>
#include <optional>

#include "model/command_ids.h"
#include "model/menu_captions.h"
#include "platform/wx_pictures.h"
#include "support/running_game.h"

namespace brelio {
namespace {

using testing::RunningGame;

// The text GTK shows for a caption row: the script's text, then the suffix with its
// mnemonic marked the GTK way.
wxString ShownCaption(const MenuCaption& row, int kanaKanji) {
  wxString text = wxString(kanaKanji == 1 ? row.kanjiText : row.kanaText) + wxString(row.accelSuffix);
  text.Replace("&", "_");
  return text;
}

// Checks every item of the eleven pop-ups and the bar against the tables in one script.
void ExpectCaptionsIn(wxMenuBar& bar, int kanaKanji) {
  SCOPED_TRACE(kanaKanji == 1 ? "kanji" : "kana");
  for (int popup = 0; popup < kPopupCount; ++popup) {
    wxString barText = wxString(kanaKanji == 1 ? MenuBarCaptions[popup].kanjiText : MenuBarCaptions[popup].kanaText) +
                       wxString(MenuBarCaptions[popup].accelSuffix);
    EXPECT_EQ(bar.GetMenuLabel(static_cast<size_t>(popup)), barText) << "bar " << popup;
    wxMenu* menu = bar.GetMenu(static_cast<size_t>(popup));
    CaptionTable table = PopupCaptions(popup);
    ASSERT_EQ(static_cast<int>(menu->GetMenuItemCount()), table.rowCount);
    for (int row = 0; row < table.rowCount; ++row) {
      wxMenuItem* item = menu->FindItemByPosition(static_cast<size_t>(row));
      if (table.rows[row].commandId == kSeparatorMark) {
        EXPECT_TRUE(item->IsSeparator()) << popup << "/" << row;
        continue;
      }
      EXPECT_EQ(FromWxId(item->GetId()), table.rows[row].commandId);
      GtkWidget* label = gtk_bin_get_child(GTK_BIN(item->GetMenuItem()));
      ASSERT_TRUE(GTK_IS_LABEL(label));
      EXPECT_EQ(wxString::FromUTF8(gtk_label_get_label(GTK_LABEL(label))), ShownCaption(table.rows[row], kanaKanji))
          << popup << "/" << row;
    }
  }
}

bool SamePixels(const wxBitmap& a, const wxBitmap& b) {
  wxImage ia = a.ConvertToImage();
  wxImage ib = b.ConvertToImage();
  return ia.GetSize() == ib.GetSize() &&
         std::memcmp(ia.GetData(), ib.GetData(), 3 * static_cast<size_t>(ia.GetWidth() * ia.GetHeight())) == 0;
}

// The mark GTK shows beside an item: none unless the menu widget carries an image, then
// the shipped mark whose pixels the item's picture has.
std::optional<Picture> ShownMark(wxMenuBar& bar, int commandId) {
  wxMenuItem* item = bar.FindItem(ToWxId(commandId));
  if (item == nullptr) return std::nullopt;
  GtkWidget* widget = item->GetMenuItem();
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  if (!GTK_IS_IMAGE_MENU_ITEM(widget) || gtk_image_menu_item_get_image(GTK_IMAGE_MENU_ITEM(widget)) == nullptr) {
    return std::nullopt;
  }
  G_GNUC_END_IGNORE_DEPRECATIONS
  for (Picture mark : {Picture::CheckRedApple, Picture::CheckGreenApple, Picture::KanaMark, Picture::KanjiMark}) {
    if (SamePixels(item->GetBitmap(), PictureBitmap(mark))) return mark;
  }
  return std::nullopt;
}

// Every marked item of the menus is in `expected`, with its mark; all others show none.
void ExpectMarks(wxMenuBar& bar, const std::map<int, Picture>& expected) {
  for (int popup = 0; popup < kPopupCount; ++popup) {
    CaptionTable table = PopupCaptions(popup);
    for (int row = 0; row < table.rowCount; ++row) {
      const int id = table.rows[row].commandId;
      if (id == kSeparatorMark) continue;
      auto want = expected.find(id);
      std::optional<Picture> shown = ShownMark(bar, id);
      if (want == expected.end()) EXPECT_FALSE(shown.has_value()) << id;
      else EXPECT_EQ(shown, std::optional<Picture>(want->second)) << id;
    }
  }
}

constexpr Picture kRed = Picture::CheckRedApple;
constexpr Picture kGreen = Picture::CheckGreenApple;

TEST(FrameMenus, KanaKanjiSwitchRewritesEveryCaptionTheTitleAndItsMark) {
  RunningGame game;
  ASSERT_NE(game.frame, nullptr);
  CMainFrame& frame = *game.frame;
  wxMenuBar& bar = *frame.GetMenuBar();
  ExpectCaptionsIn(bar, 1);
  EXPECT_EQ(ShownMark(bar, ID_KANA_KANJI), Picture::KanjiMark);

  SendMenuCommand(frame, ID_KANA_KANJI);
  EXPECT_EQ(frame.Session().App().KanaKanji(), 0);
  ExpectCaptionsIn(bar, 0);
  EXPECT_EQ(ShownMark(bar, ID_KANA_KANJI), Picture::KanaMark);
  EXPECT_TRUE(frame.GetTitle().StartsWith(wxString(kTitleKana) + " ; "));
  EXPECT_EQ(frame.GetTitle(), wxString(FrameWindowTitle(frame.Session().App(), frame.Session().Frame())));

  SendMenuCommand(frame, ID_KANA_KANJI);
  ExpectCaptionsIn(bar, 1);
  EXPECT_EQ(ShownMark(bar, ID_KANA_KANJI), Picture::KanjiMark);
  EXPECT_TRUE(frame.GetTitle().StartsWith(wxString(kTitleKanji) + " ; "));
}

TEST(FrameMenus, ChosenSetsCarryARedAppleInTheCurrentGroupAndGreenElsewhere) {
  RunningGame game;
  ASSERT_NE(game.frame, nullptr);
  CMainFrame& frame = *game.frame;
  wxMenuBar& bar = *frame.GetMenuBar();
  // The options that are on: voice, dictionary entry and 広辞苑, status bar; kanji.
  std::map<int, Picture> options = {{ID_VOICE, kGreen},          {ID_DICT_MENU, kGreen},
                                    {ID_DICT_KOJIEN, kGreen},    {ID_VIEW_STATUS_BAR, kGreen},
                                    {ID_KANA_KANJI, Picture::KanjiMark}};
  auto with = [&options](std::map<int, Picture> sets) {
    sets.insert(options.begin(), options.end());
    return sets;
  };

  // A first start remembers set 0 everywhere and plays group 1.
  ExpectMarks(bar, with({{32783, kGreen}, {32798, kRed}, {32833, kGreen}, {32845, kGreen}, {32851, kGreen},
                         {32863, kGreen}, {32869, kGreen}, {32881, kGreen}, {32893, kGreen}}));

  SendMenuCommand(frame, 32790);  // six-choice set 7 of question file 1
  SendMenuCommand(frame, 32846);  // memory set 1 of question file 2
  EXPECT_EQ(frame.Session().Frame().Group(), 3);
  ExpectMarks(bar, with({{32790, kGreen}, {32798, kGreen}, {32833, kGreen}, {32846, kRed}, {32851, kGreen},
                         {32863, kGreen}, {32869, kGreen}, {32881, kGreen}, {32893, kGreen}}));

  SendMenuCommand(frame, ID_TILE_SET_4);
  SendMenuCommand(frame, ID_VOICE);
  options.erase(ID_VOICE);
  ExpectMarks(bar, with({{32790, kGreen}, {32798, kGreen}, {32833, kGreen}, {32846, kGreen}, {32851, kGreen},
                         {32863, kGreen}, {32869, kGreen}, {32881, kGreen}, {ID_TILE_SET_4, kRed}}));
}

TEST(FrameMenus, ARestartComesBackToTheChosenSetScriptAndVoice) {
  RunningGame game;
  ASSERT_NE(game.frame, nullptr);
  SendMenuCommand(*game.frame, ID_VOICE);
  SendMenuCommand(*game.frame, ID_KANA_KANJI);
  SendMenuCommand(*game.frame, 32862);  // six-choice set 11 of question file 3
  game.Restart();
  ASSERT_NE(game.frame, nullptr);
  CMainFrame& frame = *game.frame;

  EXPECT_EQ(frame.Session().Frame().Group(), 4);
  EXPECT_EQ(frame.Session().Frame().CurrentSet(), 11);
  EXPECT_FALSE(frame.Session().Frame().Voice());
  EXPECT_EQ(frame.Session().App().KanaKanji(), 0);
  EXPECT_EQ(frame.Board().Game().CardCount(), 12);
  wxMenuBar& bar = *frame.GetMenuBar();
  ExpectCaptionsIn(bar, 0);
  EXPECT_EQ(frame.GetTitle(), wxString(FrameWindowTitle(frame.Session().App(), frame.Session().Frame())));
  EXPECT_TRUE(frame.GetTitle().StartsWith(wxString(kTitleKana)));
  ExpectMarks(bar, {{32783, kGreen}, {32798, kGreen}, {32833, kGreen}, {32845, kGreen}, {32862, kRed},
                    {32863, kGreen}, {32869, kGreen}, {32881, kGreen}, {32893, kGreen}, {ID_DICT_MENU, kGreen},
                    {ID_DICT_KOJIEN, kGreen}, {ID_VIEW_STATUS_BAR, kGreen}, {ID_KANA_KANJI, Picture::KanaMark}});
}

}  // namespace
}  // namespace brelio
