/*
 * Checks the main frame that RunningGame starts: its tool bar, status bar, menus, the first deal,
 * resuming stored settings, which board-menu commands it acts on, life after the frame is closed,
 * and unwritable folders. Each test makes its own RunningGame. Close and Restart write and read
 * the settings file between runs, so the tests edit that file only while the game is closed. The
 * tests compare commands by the program's own ids, converted to and from wx ids with ToWxId and
 * FromWxId.
 */
#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "model/command_ids.h"
#include "model/menu_captions.h"
#include "platform/config.h"
#include "platform/data_paths.h"
#include "platform/message_box.h"
#include "support/message_dialog_answer.h"
#include "support/running_game.h"

namespace brelio {
namespace {

using testing::RunningGame;

TEST(MainFrame, StartsWithEmptySettingsShowingBarsMenusAndADealtBoard) {
  RunningGame game;
  ASSERT_NE(game.frame, nullptr);
  CMainFrame& frame = *game.frame;
  EXPECT_TRUE(frame.IsShown());

  wxToolBar* tools = frame.GetToolBar();
  ASSERT_NE(tools, nullptr);
  // The count is asserted first so that the loop below cannot read past the last tool.
  ASSERT_EQ(tools->GetToolsCount(), 6u);
  const int order[] = {32827, 32831, 32829, 32828, 32830, 32894};
  for (size_t i = 0; i < 6; ++i) {
    // Each tool's wx id is mapped back to the program's command id before it is compared with the
    // expected order.
    EXPECT_EQ(FromWxId(tools->GetToolByPos(static_cast<int>(i))->GetId()), order[i]);
  }
  // GetToolShortHelp takes a wx id, so the program's id is converted with ToWxId first.
  EXPECT_EQ(tools->GetToolShortHelp(ToWxId(32828)), wxString(L"ヒント全開表示"));
  EXPECT_EQ(tools->GetToolLongHelp(ToWxId(32828)), wxString(L"ヒントを一度に表示します"));

  wxStatusBar* status = frame.GetStatusBar();
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->GetFieldsCount(), 4);
  EXPECT_TRUE(status->IsShown());

  wxMenuBar* menus = frame.GetMenuBar();
  ASSERT_NE(menus, nullptr);
  ASSERT_EQ(menus->GetMenuCount(), 11u);
  // wx counts separators as items, so each popup's row count includes its separator rows, such as
  // the one checked at position 6 of popup 1.
  for (int popup = 0; popup < 11; ++popup) {
    EXPECT_EQ(static_cast<int>(menus->GetMenu(static_cast<size_t>(popup))->GetMenuItemCount()),
              PopupCaptions(popup).rowCount);
  }
  EXPECT_NE(menus->FindItem(ToWxId(32790)), nullptr);
  EXPECT_TRUE(menus->GetMenu(1)->FindItemByPosition(6)->IsSeparator());

  // The first start plays memory set 0 of question file 1: twelve cards face down.
  EXPECT_EQ(frame.Session().Frame().Group(), 1);
  CardGame& cards = frame.Board().Game();
  EXPECT_EQ(cards.CardCount(), 12);
  EXPECT_EQ(cards.Phase(), kPhasePlaying);
  // A title bar holds one line: the captions' line feeds show as blanks.
  EXPECT_EQ(frame.GetTitle(), wxString(L"ぶれりお四字熟語 ; 問題集１ 神経衰弱 ;  古今東西"));
}

TEST(MainFrame, StoredGroupAndSetAreResumedAtStartUp) {
  RunningGame game;
  ASSERT_NE(game.frame, nullptr);
  game.Close();
  auto config = OpenSettingsFile(SettingsFile());
  config->WriteString(L"Mydata", L"data", L"3 1 1 1 400 0 0 0 5 0 0 0 0 0");
  config->Flush();
  game.Restart();
  ASSERT_NE(game.frame, nullptr);
  EXPECT_EQ(game.frame->Session().Frame().Group(), 3);
  EXPECT_EQ(game.frame->Session().Frame().CurrentSet(), 5);
  EXPECT_EQ(game.frame->Board().Game().CardCount(), 12);
  // Group 3 loads the level-2 file: 3 / 2 + 1 = 2, the same mapping the card tests use.
  EXPECT_EQ(game.frame->Session().Questions().File(), L"kw_level2.txt");
}

TEST(MainFrame, OnBoardMenuRequestsRunOnlyTheRoutedCommands) {
  RunningGame game;
  ASSERT_NE(game.frame, nullptr);
  CMainFrame& frame = *game.frame;
  wxStatusBar* status = frame.GetStatusBar();
  // The board's height is measured before the status bar is hidden, so that the board's growth can
  // be checked.
  int boardHeight = frame.Board().GetClientSize().GetHeight();

  SendMenuCommand(frame, ID_VIEW_STATUS_BAR);
  // Pump lets the frame lay itself out again before the board's size is read.
  RunningGame::Pump();
  EXPECT_FALSE(status->IsShown());
  EXPECT_GT(frame.Board().GetClientSize().GetHeight(), boardHeight);  // the board follows
  SendMenuCommand(frame, ID_VIEW_STATUS_BAR);
  RunningGame::Pump();
  EXPECT_TRUE(status->IsShown());

  // Group 3 is the one this command selects, and every later check compares against it.
  SendMenuCommand(frame, 32845);  // memory set 0 of question file 2
  EXPECT_EQ(frame.Session().Frame().Group(), 3);
  // None of these ids, including an arbitrary 12345, may change the group.
  for (int ignored : {ID_RANKING, ID_LOOKUP_MEANING, ID_TILE_START, 12345}) {
    SendMenuCommand(frame, ignored);
    EXPECT_EQ(frame.Session().Frame().Group(), 3);
  }
  // A SpeakRequest gets the answer 0 and leaves the selected group alone.
  EXPECT_EQ(frame.OnGameRequest(SpeakRequest{L"x"}), 0);
  EXPECT_EQ(frame.Session().Frame().Group(), 3);
}

// The running game and the message boxes outlive the frame: once it is gone they reach
// none of its windows.
TEST(MainFrame, AFrameThatIsGoneIsReachedByNothing) {
  // MessageDialogAnswer records each box's text and whether it was shown over a window.
  RunningGame game;
  ASSERT_NE(game.frame, nullptr);
  testing::MessageDialogAnswer answer;
  AppMessageBoxes().Show(L"over the frame", L"", kMbOk);
  game.Close();
  // After Close the application no longer returns a main frame, so the next box has no window to
  // sit over.
  EXPECT_EQ(wxGetApp().MainFrame(), nullptr);

  AppMessageBoxes().Show(L"on its own", L"", kMbOk);
  ASSERT_EQ(answer.texts.size(), 2u);
  // The first box had the frame as its parent and the second had none.
  EXPECT_EQ(answer.overAWindow, (std::vector<bool>{true, false}));
  // A new deal draws nowhere and arms no timer of the board that was.
  CardGame& cards = wxGetApp().Session().Cards();
  // The session's cards still deal twelve, and Pump then runs any pending events while no board
  // exists.
  cards.StartSelectedGame();
  EXPECT_EQ(cards.CardCount(), 12);
  RunningGame::Pump();
}

TEST(MainFrame, UnwritableSettingsAndDataFoldersLeaveTheGameRunning) {
  testing::TempFolder blocked;
  // A plain file is used as the parent of both folders, so neither folder can be created.
  blocked.Write("file", "x");
  RunningGame game;
  game.Close();
  setenv("XDG_CONFIG_HOME", (blocked.Path() + "file").c_str(), 1);
  // The variables are set while the game is closed, so only the restarted run sees the blocked
  // paths.
  setenv("XDG_DATA_HOME", (blocked.Path() + "file").c_str(), 1);
  game.Restart();
  ASSERT_NE(game.frame, nullptr);
  EXPECT_EQ(game.frame->Board().Game().CardCount(), 12);
  game.Close();  // saving fails silently
}

}  // namespace
}  // namespace brelio
