// The dictionary look-up in the real program: a right click through the display on an
// idiom of the board shows the pop-up that names it, and choosing its item opens the
// dictionary's page.

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/uiaction.h>

#include <optional>
#include <string>

#include "model/command_ids.h"
#include "support/dialog_snapshot.h"
#include "support/fakes.h"
#include "support/game_with_watched_sound.h"

namespace brelio {
namespace {

using testing::RunningGame;

// The open pop-up menu of the program: its screen rectangle and its first item.
struct OpenPopup {
  wxRect screenRect;
  GtkMenuItem* item = nullptr;
};

std::optional<OpenPopup> FindOpenPopup() {
  std::optional<OpenPopup> found;
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w != nullptr; w = w->next) {
    GtkWidget* window = GTK_WIDGET(w->data);
    GtkWidget* child = GTK_IS_BIN(window) ? gtk_bin_get_child(GTK_BIN(window)) : nullptr;
    if (!gtk_widget_get_mapped(window) || child == nullptr || !GTK_IS_MENU(child)) continue;
    GList* items = gtk_container_get_children(GTK_CONTAINER(child));
    if (items != nullptr && GTK_IS_MENU_ITEM(items->data)) {
      int x = 0, y = 0;
      gdk_window_get_origin(gtk_widget_get_window(window), &x, &y);
      found = OpenPopup{{x, y, gtk_widget_get_allocated_width(window), gtk_widget_get_allocated_height(window)},
                        GTK_MENU_ITEM(items->data)};
    }
    g_list_free(items);
  }
  g_list_free(windows);
  return found;
}

class DictionaryLookupGui : public testing::GameWithWatchedSound {
 protected:
  void SetUp() override {
    GameWithWatchedSound::SetUp();
    Frame().SetShell(shell);
    SendMenuCommand(Frame(), 32783);  // six-choice quiz, set 0: the lower row lies face up
    RunningGame::Pump();
    ASSERT_EQ(Cards().CardCount(), 12);
    Frame().Raise();
    testing::LetTheDisplayCatchUp(300);
  }

  // A right click through the display at client point `point` of the board. When a
  // pop-up opens, its label is kept, the screen is saved as `snapshot` when asked, and its
  // item is clicked; a pop-up that should not have opened is closed.
  std::optional<wxString> RightClickAndChoose(Point point, const std::string& snapshot) {
    std::optional<wxString> label;
    testing::Poller choose(50, [&] {
      const std::optional<OpenPopup> popup = FindOpenPopup();
      if (!popup) return false;
      label = wxString::FromUTF8(gtk_menu_item_get_label(popup->item));
      popupRect = popup->screenRect;
      if (!snapshot.empty()) {
        testing::LetTheDisplayCatchUp(300);
        testing::SnapshotAreaIfAsked(Frame().GetScreenRect(), snapshot);
      }
      mouse.MouseMove(popup->screenRect.GetLeftTop() + wxPoint(popup->screenRect.width / 2, popup->screenRect.height / 2));
      testing::LetTheDisplayCatchUp(100);
      mouse.MouseClick();
      return true;
    });
    mouse.MouseMove(Board().ClientToScreen(wxPoint(point.x, point.y)));
    testing::LetTheDisplayCatchUp(100);
    mouse.MouseClick(wxMOUSE_BTN_RIGHT);
    testing::LetTheDisplayCatchUp(1000);
    return label;
  }

  Point CentreOf(int card) {
    const Rect& r = Cards().CardRects()[static_cast<std::size_t>(card)];
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }

  testing::FakeShell shell;
  wxUIActionSimulator mouse;
  wxRect popupRect;  // where the last pop-up stood on the screen
};

TEST_F(DictionaryLookupGui, AFaceUpCardOffersItsIdiomAndItsChoiceOpensTheDictionarysPage) {
  ASSERT_TRUE(Frame().Session().ApplyDictionaryOption(ID_DICT_DAIJIRIN));  // 大辞林
  const QuestionRecord& card = Cards().Card(8);
  const std::wstring idiom = card.firstHalf + card.secondHalf;

  const auto label = RightClickAndChoose(CentreOf(8), "lookup_popup");
  ASSERT_TRUE(label.has_value()) << "no pop-up";
  EXPECT_EQ(*label, L"「" + idiom + L"」の意味をネットで探す");
  // The pop-up stands above the pointer: its bottom-left corner at the click.
  const wxPoint click = Board().ClientToScreen(wxPoint(CentreOf(8).x, CentreOf(8).y));
  EXPECT_NEAR(popupRect.GetLeft(), click.x, 2);
  EXPECT_NEAR(popupRect.GetBottom() + 1, click.y, 2);
  EXPECT_EQ(Frame().Session().Frame().DictEntry(), 8);
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0].rfind(L"https://sakura-paris.org/dict/%E5%A4%A7%E8%BE%9E%E6%9E%97/prefix/%", 0), 0u)
      << ::testing::PrintToString(shell.opened[0]);
  EXPECT_FALSE(Frame().Session().Menu().IsOpen());
}

TEST_F(DictionaryLookupGui, AFaceDownCardOrAnEntrySwitchedOffOffersNothing) {
  // Before any pop-up the look-up command opens nothing.
  wxCommandEvent lookUp(wxEVT_MENU, ToWxId(ID_LOOKUP_MEANING));
  Frame().ProcessWindowEvent(lookUp);
  EXPECT_TRUE(shell.opened.empty());

  EXPECT_FALSE(RightClickAndChoose(CentreOf(2), "").has_value());  // face down
  EXPECT_FALSE(Frame().Session().Menu().IsOpen());
  EXPECT_EQ(Frame().Session().Frame().DictEntry(), -1);

  SendMenuCommand(Frame(), ID_DICT_MENU);
  ASSERT_FALSE(Frame().Session().Frame().DictMenu());
  EXPECT_FALSE(RightClickAndChoose(CentreOf(8), "").has_value());
  EXPECT_FALSE(Frame().Session().Menu().IsOpen());
  EXPECT_TRUE(shell.opened.empty());
}

TEST_F(DictionaryLookupGui, ATileCellOffersTheIdiomOfItsRow) {
  SendMenuCommand(Frame(), ID_TILE_SET_1);
  RunningGame::Pump();
  TileGame& tiles = Frame().Session().Tiles();
  ASSERT_FALSE(tiles.NeedsSetUp());
  const Rect& cell = tiles.Layout().m_rcTileCells[6];  // lower row
  const QuestionRecord* lower = Frame().Session().IdiomForLookup(1);
  ASSERT_NE(lower, nullptr);

  const auto label = RightClickAndChoose({cell.left + 5, cell.top + 5}, "lookup_popup_tiles");
  ASSERT_TRUE(label.has_value()) << "no pop-up";
  EXPECT_EQ(*label, L"「" + lower->firstHalf + lower->secondHalf + L"」の意味をネットで探す");
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0].rfind(L"https://sakura-paris.org/dict/%E5%BA%83%E8%BE%9E%E8%8B%91/prefix/%", 0), 0u);
}

}  // namespace
}  // namespace brelio
