// The on-board menu and the hints in the real program: opened from the tool bar and by a
// right click, paged through in both scripts, running commands, and a hint sequence on
// the board's own timer.

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "dialogs/about_dialog.h"
#include "dialogs/ranking_dialog.h"
#include "model/command_ids.h"
#include "support/dialog_snapshot.h"
#include "support/game_with_watched_sound.h"

namespace brelio {
namespace {

using testing::RunningGame;

class BoardMenuGui : public testing::GameWithWatchedSound {
 protected:
  void SetUp() override {
    GameWithWatchedSound::SetUp();
    SendMenuCommand(Frame(), 32798);  // memory game, question file 1, set 0
    RunningGame::Pump();
    ASSERT_EQ(Cards().CardCount(), 12);
  }

  // A tool-bar button: the frame offers it to the board first.
  void ToolBar(int commandId) {
    wxCommandEvent command(wxEVT_MENU, ToWxId(commandId));
    command.SetEventObject(&Frame());
    Frame().ProcessWindowEvent(command);
  }

  void Mouse(wxEventType type, Point point) {
    wxMouseEvent event(type);
    event.SetPosition({point.x, point.y});
    event.SetEventObject(&Board());
    Board().ProcessWindowEvent(event);
  }
  void Click(Point point) {
    Mouse(wxEVT_LEFT_DOWN, point);
    Mouse(wxEVT_LEFT_UP, point);
  }
  Point CellCentre(int cell) {
    const Rect face = Frame().Session().Menu().Layout().RaisedFace(cell);
    return {(face.left + face.right) / 2, (face.top + face.bottom) / 2};
  }
  void ClickCell(int cell) { Click(CellCentre(cell)); }
  void ClickBackArrow() {
    // The drawn half of the arrow, inside the panel.
    const Rect arrow = Frame().Session().Menu().Layout().BackArrow();
    Click({arrow.right - 4, (arrow.top + arrow.bottom) / 2});
  }
  Point BesideTheCards() {
    const Rect& first = Cards().CardRects()[0];
    return {first.right + 2, first.top + 10};
  }
  // Runs the event loop until `done` holds or ten seconds have passed; gives the
  // milliseconds since `since`.
  template <typename Done>
  long WaitUntil(wxLongLong since, Done done) {
    const wxLongLong end = wxGetLocalTimeMillis() + 10000;
    while (!done() && wxGetLocalTimeMillis() < end) {
      RunningGame::Pump();
      wxMilliSleep(5);
    }
    return (wxGetLocalTimeMillis() - since).ToLong();
  }
  const AppleMenu& Menu() { return Frame().Session().Menu(); }
};

TEST_F(BoardMenuGui, BothAppleButtonsAndARightClickBesideTheCardsOpenAndCloseIt) {
  const Rect panel = Menu().Layout().panel;
  const wxPoint between(panel.left + 5, panel.top + 5);
  const wxColour before = testing::ScreenColourAt(Board(), between);

  ToolBar(ID_APPLE_MENU);
  ASSERT_TRUE(Menu().IsOpen());
  EXPECT_EQ(Menu().Page(), kTopMenuPage);
  const wxColour darkened = testing::ScreenColourAt(Board(), between);
  EXPECT_NEAR(darkened.Red(), before.Red() / 2, 2);
  testing::SnapshotIfAsked(Frame(), "apple_menu_top_page");
  ToolBar(ID_APPLE_MENU);
  EXPECT_FALSE(Menu().IsOpen());
  EXPECT_EQ(testing::ScreenColourAt(Board(), between).GetAsString(), before.GetAsString());

  ToolBar(ID_MODE_MENU);
  ASSERT_TRUE(Menu().IsOpen());
  EXPECT_EQ(Menu().Page(), 3000) << "the page of the memory game on question file 1";
  ToolBar(ID_MODE_MENU);
  EXPECT_FALSE(Menu().IsOpen());

  Mouse(wxEVT_RIGHT_DOWN, BesideTheCards());
  ASSERT_TRUE(Menu().IsOpen());
  EXPECT_EQ(Menu().Page(), kTopMenuPage);
  const Rect& card = Cards().CardRects()[3];
  Mouse(wxEVT_RIGHT_DOWN, {card.left + 5, card.top + 5});  // a face-down card: nothing at all
  EXPECT_TRUE(Menu().IsOpen());
  Mouse(wxEVT_RIGHT_DOWN, BesideTheCards());
  EXPECT_FALSE(Menu().IsOpen());
}

TEST_F(BoardMenuGui, TheAboutCommandOfTheMenuBarTakesTheMenuOffTheScreen) {
  const Rect panel = Menu().Layout().panel;
  const wxPoint between(panel.left + 5, panel.top + 5);
  const wxColour before = testing::ScreenColourAt(Board(), between);
  ToolBar(ID_APPLE_MENU);
  // The board behind the about box shows no menu while the box is open.
  bool menuOpen = true;
  wxString behindTheBox;
  testing::Poller closeTheBox(50, [&] {
    auto* box = testing::FindOpenDialog<CAboutDlg>();
    if (box == nullptr) return false;
    menuOpen = Menu().IsOpen();
    behindTheBox = testing::ScreenColourAt(Board(), between).GetAsString();
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    box->GetEventHandler()->ProcessEvent(ok);
    return true;
  });
  ToolBar(ID_APP_ABOUT);
  EXPECT_FALSE(menuOpen);
  EXPECT_EQ(behindTheBox, before.GetAsString());
  EXPECT_FALSE(Menu().IsOpen());
}

TEST_F(BoardMenuGui, PagesThroughTheGroupsAndSwitchesTheScriptWithTheMenuOpen) {
  ToolBar(ID_APPLE_MENU);
  ClickCell(2);
  EXPECT_EQ(Menu().Page(), 3000);
  ClickBackArrow();
  EXPECT_EQ(Menu().Page(), kTopMenuPage);
  ClickCell(0);
  ASSERT_EQ(Menu().Page(), 1000);

  ClickCell(3);  // ひらかな漢字: the menu stays open on its page, now in hiragana
  EXPECT_EQ(Frame().Session().App().KanaKanji(), 0);
  EXPECT_TRUE(Menu().IsOpen());
  EXPECT_EQ(Menu().Page(), 1000);
  EXPECT_NE(Frame().GetTitle().Find(L"ぶれりおよじじゅくご"), wxNOT_FOUND);
  ClickBackArrow();
  ClickCell(1);
  EXPECT_EQ(Menu().Page(), 2000);
  testing::SnapshotIfAsked(Frame(), "apple_menu_group_page_hiragana");

  ClickBackArrow();
  ClickCell(0);
  ClickCell(3);
  EXPECT_EQ(Frame().Session().App().KanaKanji(), 1);
  EXPECT_TRUE(Menu().IsOpen());
}

// From the menu bar too, the script switch leaves the menu open on its page and shows it
// in the other script; an option of the menu bar closes it just as the menu's own close
// does, leaving no press of it behind.
TEST_F(BoardMenuGui, TheMenuBarsScriptSwitchKeepsTheMenuOpenAndItsOptionsCloseItAsTheMenuDoes) {
  ToolBar(ID_APPLE_MENU);
  ClickCell(0);
  ASSERT_EQ(Menu().Page(), 1000);
  // The middle line of the こぶり画面 button, where its caption stands.
  const Rect face = Menu().Layout().RaisedFace(1);
  auto captionLine = [&] {
    std::string line;
    for (int x = face.left; x < face.right; ++x) {
      line += testing::ScreenColourAt(Board(), {x, (face.top + face.bottom) / 2}).GetAsString(wxC2S_HTML_SYNTAX);
    }
    return line;
  };
  const std::string kanjiCaption = captionLine();

  ToolBar(ID_KANA_KANJI);
  EXPECT_EQ(Frame().Session().App().KanaKanji(), 0);
  EXPECT_TRUE(Menu().IsOpen());
  EXPECT_EQ(Menu().Page(), 1000);
  EXPECT_NE(captionLine(), kanjiCaption) << "the open menu is shown in hiragana";

  Mouse(wxEVT_LEFT_DOWN, CellCentre(2));  // 音声をつける, pressed and held
  ASSERT_EQ(Menu().PressedButton(), 2);
  ToolBar(ID_VOICE);
  EXPECT_FALSE(Frame().Session().Frame().Voice());
  EXPECT_FALSE(Menu().IsOpen());
  EXPECT_EQ(Menu().PressedButton(), -1);
  EXPECT_EQ(Menu().Page(), kTopMenuPage);
  // The held button's release now goes to the cards, and the next opening starts afresh.
  Mouse(wxEVT_LEFT_UP, CellCentre(2));
  EXPECT_FALSE(Menu().IsOpen());
  ToolBar(ID_MODE_MENU);
  EXPECT_EQ(Menu().Page(), 3000);
  EXPECT_EQ(Menu().PressedButton(), -1);
}

TEST_F(BoardMenuGui, RunsASetCommandAndTheRankingFromTheMenu) {
  ToolBar(ID_APPLE_MENU);
  ClickCell(3);  // 問題集２ 六択
  ASSERT_EQ(Menu().Page(), 4000);
  ClickCell(7);  // 六択 栄枯○○, set 7 of group 2
  EXPECT_FALSE(Menu().IsOpen());
  EXPECT_EQ(Frame().Session().Frame().Group(), 2);
  EXPECT_EQ(Frame().Session().Frame().CurrentSet(), 7);
  EXPECT_EQ(Cards().CardCount(), 12);
  EXPECT_EQ(Cards().CardStateOf(0), kCardFaceUp) << "set 7 shows the first halves";

  bool rankingShown = false;
  testing::Poller closeRanking(50, [&] {
    auto* dialog = testing::FindOpenDialog<CRanking>();
    if (dialog == nullptr) return false;
    rankingShown = true;
    EXPECT_FALSE(Menu().IsOpen()) << "the menu closes before the ranking opens";
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    dialog->OkButton()->GetEventHandler()->ProcessEvent(click);
    return true;
  });
  ToolBar(ID_APPLE_MENU);
  ClickCell(0);
  ClickCell(0);  // ランキング
  EXPECT_TRUE(rankingShown);
  EXPECT_FALSE(Menu().IsOpen());
}

TEST_F(BoardMenuGui, HintAllShowsTheCardsThenTurnsThemBackOnTheBoardsTimer) {
  wxUpdateUIEvent update(ToWxId(ID_HINT_ALL));
  Frame().ProcessWindowEvent(update);
  EXPECT_TRUE(update.GetEnabled());

  ToolBar(ID_APPLE_MENU);
  const wxLongLong start = wxGetLocalTimeMillis();
  ToolBar(ID_HINT_ALL);
  EXPECT_FALSE(Menu().IsOpen()) << "a hint closes the menu first";
  EXPECT_EQ(Cards().Score(), 20 - 7);
  EXPECT_TRUE(Cards().InputLocked());
  for (int card = 0; card < 12; ++card) EXPECT_EQ(Cards().CardStateOf(card), kCardFaceUp);
  const Rect& first = Cards().CardRects()[0];
  const wxPoint face(first.left + first.Width() / 8, (first.top + first.bottom) / 2);
  EXPECT_EQ(testing::ScreenColourAt(Board(), face).GetAsString(), wxWHITE->GetAsString());
  testing::SnapshotIfAsked(Frame(), "hint_all_in_progress");

  wxUpdateUIEvent during(ToWxId(ID_HINT_ONE_BY_ONE));
  Frame().ProcessWindowEvent(during);
  EXPECT_FALSE(during.GetEnabled()) << "one hint at a time";

  const long firstBack = WaitUntil(start, [&] { return Cards().CardStateOf(0) == kCardFaceDown; });
  EXPECT_EQ(Cards().CardStateOf(1), kCardFaceUp);
  EXPECT_GE(firstBack, 3000) << "the first card goes back after three seconds";
  EXPECT_EQ(Cards().CardStateOf(0), kCardFaceDown);
  EXPECT_NE(testing::ScreenColourAt(Board(), face).GetAsString(), wxWHITE->GetAsString());
  EXPECT_TRUE(Cards().InputLocked());
}

TEST_F(BoardMenuGui, HintOneByOneShowsOneCardAtATime) {
  const wxLongLong start = wxGetLocalTimeMillis();
  ToolBar(ID_HINT_ONE_BY_ONE);
  EXPECT_FALSE(Cards().InputLocked()) << "the cards take clicks until the first card shows";
  const long first = WaitUntil(start, [&] { return Cards().CardStateOf(0) == kCardFaceUp; });
  EXPECT_GE(first, 500);
  EXPECT_EQ(Cards().CardStateOf(1), kCardFaceDown);
  EXPECT_TRUE(Cards().InputLocked());
  testing::SnapshotIfAsked(Frame(), "hint_one_by_one_in_progress");
  const long second = WaitUntil(start, [&] { return Cards().CardStateOf(1) == kCardFaceUp; });
  EXPECT_GE(second, 1500);
  EXPECT_EQ(Cards().CardStateOf(0), kCardFaceDown);
  EXPECT_EQ(Cards().Score(), 20 - 5);
}

TEST_F(BoardMenuGui, InTheTileGameARightClickBesideTheTileBoardOpensTheMenu) {
  ToolBar(ID_APPLE_MENU);
  ClickCell(9);  // タイルゲーム
  ASSERT_EQ(Menu().Page(), 10000);
  ClickCell(0);  // タイルゲーム 問題集１
  ASSERT_EQ(Frame().Session().Frame().Group(), kTileGroup);
  EXPECT_FALSE(Menu().IsOpen());
  RunningGame::Pump();
  const TileLayout& layout = Frame().Session().Tiles().Layout();
  ASSERT_FALSE(layout.m_rcTileBoard.IsEmpty());

  // On a tile a right click is the dictionary's (with its entry off here, so that no pop-up
  // waits for a choice): the menu stays closed.
  ASSERT_TRUE(Frame().Session().ApplyDictionaryOption(ID_DICT_MENU));
  ASSERT_FALSE(Frame().Session().Frame().DictMenu());
  const Rect& cell = layout.m_rcTileCells[1];
  Mouse(wxEVT_RIGHT_DOWN, {cell.left + 5, cell.top + 5});
  EXPECT_FALSE(Menu().IsOpen());
  Mouse(wxEVT_RIGHT_DOWN, {layout.m_rcTileBoard.left - 3, layout.m_rcTileBoard.top + 5});
  ASSERT_TRUE(Menu().IsOpen());
  ToolBar(ID_APPLE_MENU);
  ToolBar(ID_MODE_MENU);
  EXPECT_EQ(Menu().Page(), 10000) << "the green apple opens the tile game's page";
  testing::SnapshotIfAsked(Frame(), "apple_menu_over_the_tile_game");
  Mouse(wxEVT_RIGHT_DOWN, {layout.m_rcTileBoard.left - 3, layout.m_rcTileBoard.top + 5});
  EXPECT_FALSE(Menu().IsOpen());
}

// The tile game keeps no ranking: its menu-bar item is grey, and so is its button on the
// board, which takes no click.
TEST_F(BoardMenuGui, InTheTileGameTheRankingButtonIsGreyAsItsMenuItem) {
  SendMenuCommand(Frame(), 32893);  // タイルゲーム 問題集１
  RunningGame::Pump();
  ASSERT_EQ(Frame().Session().Frame().Group(), kTileGroup);
  wxUpdateUIEvent update(ToWxId(ID_RANKING));
  Frame().ProcessWindowEvent(update);
  EXPECT_FALSE(update.GetEnabled());

  ToolBar(ID_APPLE_MENU);
  ClickCell(0);
  ASSERT_EQ(Menu().Page(), 1000);
  // Beside the caption, inside the face's rounded edge.
  auto faceColour = [&](int cell) {
    const Rect face = Menu().Layout().RaisedFace(cell);
    return testing::ScreenColourAt(Board(), {face.left + 3, (face.top + face.bottom) / 2}).GetAsString();
  };
  EXPECT_EQ(faceColour(0), wxColour(0xBF, 0xBF, 0xBF).GetAsString()) << "ランキング";
  EXPECT_EQ(faceColour(1), wxWHITE->GetAsString()) << "こぶり画面";
  testing::SnapshotIfAsked(Frame(), "apple_menu_tile_game_file_page");
  ClickCell(0);
  EXPECT_TRUE(Menu().IsOpen());
  EXPECT_EQ(Menu().Page(), 1000);
}

// A real double click through the display: the toolkit gives a press, a release, a
// double-click notice and a second release. The board takes no double-click notice as a
// press, so the second click of a fast pair acts on nothing.
TEST_F(BoardMenuGui, ADoubleClickActsOnce) {
  Frame().Raise();
  testing::LetTheDisplayCatchUp(300);
  wxUIActionSimulator mouse;
  auto doubleClick = [&](Point point) {
    mouse.MouseMove(Board().ClientToScreen(wxPoint(point.x, point.y)));
    testing::LetTheDisplayCatchUp(100);
    mouse.MouseDblClick();
    testing::LetTheDisplayCatchUp(300);
  };

  ToolBar(ID_APPLE_MENU);
  doubleClick(CellCentre(0));  // テキスト: its page opens, and its ランキング is not run
  EXPECT_TRUE(Menu().IsOpen());
  EXPECT_EQ(Menu().Page(), 1000);
  doubleClick(CellCentre(3));  // ひらかな漢字 switches once
  EXPECT_EQ(Frame().Session().App().KanaKanji(), 0);
  EXPECT_TRUE(Menu().IsOpen());
  ToolBar(ID_APPLE_MENU);

  const Rect& card = Cards().CardRects()[4];
  doubleClick({(card.left + card.right) / 2, (card.top + card.bottom) / 2});
  EXPECT_EQ(Cards().FirstPick(), 4);
  EXPECT_EQ(Cards().CardStateOf(4), kCardRaised);
}

}  // namespace
}  // namespace brelio
