// The running program's view options and placement: the question-font dialog, the
// manual, the small screen and the placement stored between runs.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/display.h>
#include <wx/timer.h>

#include <functional>
#include <string>

#include "dialogs/about_dialog.h"
#include "model/command_ids.h"
#include "model/settings.h"
#include "platform/data_paths.h"
#include "platform/font_faces.h"
#include "support/dialog_snapshot.h"
#include "support/fakes.h"
#include "support/running_game.h"

namespace brelio {
namespace {

using testing::RunningGame;

// Opens the on-board menu, as the tool bar's red apple does.
void OpenBoardMenu(CMainFrame& frame) {
  // Toggling only a closed menu keeps an already open one open. A blind toggle would close it.
  if (!frame.Session().Menu().IsOpen()) frame.Session().ToggleMenu();
  // A failed ASSERT here ends only this helper. The calling test goes on.
  ASSERT_TRUE(frame.Session().Menu().IsOpen());
}

// Answers the font dialog as the player would, once it is open: timers fire inside
// modal dialogs.
class FontDialogAnswer : public wxTimer {
 public:
  // The timer is made before the command that opens the modal dialog, so its ticks run inside the
  // dialog's event loop.
  explicit FontDialogAnswer(std::function<void(GtkFontChooser*)> answer) : answer_(std::move(answer)) {
    // Start(20) repeats every 20 ms until Notify stops it.
    Start(20);
  }
  // On each tick, nothing happens until a visible font chooser exists.
  void Notify() override {
    // The desktop's font dialog is a native window of its own: look for it among GTK's.
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* chooser = nullptr;
    // If more than one chooser is visible, the last one in GTK's list is answered.
    for (GList* w = windows; w != nullptr; w = w->next) {
      if (GTK_IS_FONT_CHOOSER_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data))) {
        chooser = GTK_WIDGET(w->data);
      }
    }
    // Only the list is freed. GTK still owns the windows.
    g_list_free(windows);
    if (chooser == nullptr) return;
    // Stopping before answering means the answer runs once and answered can reach at most 1.
    Stop();
    ++answered;
    answer_(GTK_FONT_CHOOSER(chooser));
  }
  // The test reads this after the command returns. A value of 0 means the dialog never appeared.
  int answered = 0;

 private:
  std::function<void(GtkFontChooser*)> answer_;
};

std::string ChooserFamily(GtkFontChooser* chooser) {
  // The chooser hands back a description the caller must free, or null, which gives an empty
  // family.
  PangoFontDescription* description = gtk_font_chooser_get_font_desc(chooser);
  std::string family = description != nullptr ? pango_font_description_get_family(description) : "";
  if (description != nullptr) pango_font_description_free(description);
  return family;
}

TEST(FrameOptions, FontDialogOpensOnTheInstalledFaceAndCancelChangesNothing) {
  RunningGame game;
  ASSERT_NE(game.frame, nullptr);
  const FontSpec before = game.frame->Session().QuestionFont();
  std::string family;
  // The lambda stores the family through a reference, so the value can be read after the modal
  // dialog has closed.
  FontDialogAnswer cancel([&family](GtkFontChooser* chooser) {
    family = ChooserFamily(chooser);
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
  });
  // The command returns only after the modal dialog closes, so answered is final by the next line.
  SendMenuCommand(*game.frame, ID_QUESTION_FONT);
  ASSERT_EQ(cancel.answered, 1);
  // The dialog opens on the face that the platform installs for the stored face name.
  EXPECT_EQ(wxString::FromUTF8(family), wxString(InstalledFaceFor(L"ＭＳ ゴシック")));
  EXPECT_EQ(game.frame->Session().QuestionFont(), before);
}

TEST(FrameOptions, ChosenFontIsUsedAndItsFaceAndWeightSurviveARestart) {
  RunningGame game;
  ASSERT_NE(game.frame, nullptr);
  OpenBoardMenu(*game.frame);

  // Taking the offered font keeps the stored face name and the cell height.
  FontDialogAnswer keep([](GtkFontChooser* chooser) { gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_OK); });
  // Pressing OK without changes keeps the face and cell height from before.
  SendMenuCommand(*game.frame, ID_QUESTION_FONT);
  ASSERT_EQ(keep.answered, 1);
  // The board menu opened above was closed before the dialog showed.
  EXPECT_FALSE(game.frame->Session().Menu().IsOpen());  // the on-board menu closed first
  EXPECT_EQ(game.frame->Session().QuestionFont(), (FontSpec{18, 400, false, false, L"ＭＳ ゴシック"}));

  FontDialogAnswer choose([](GtkFontChooser* chooser) {
    // Bold gives weight 700. The stored first field becomes 20, not the 15 in the font string.
    gtk_font_chooser_set_font(chooser, "Noto Serif CJK JP Bold 15");
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_OK);
  });
  SendMenuCommand(*game.frame, ID_QUESTION_FONT);
  ASSERT_EQ(choose.answered, 1);
  EXPECT_EQ(game.frame->Session().QuestionFont(), (FontSpec{20, 700, false, false, L"Noto Serif CJK JP"}));

  // Only the face and the weight are kept between runs.
  game.Restart();
  // After a restart the first field is back to 18, while the weight of 700 and the face carry
  // over.
  ASSERT_NE(game.frame, nullptr);
  EXPECT_EQ(game.frame->Session().QuestionFont(), (FontSpec{18, 700, false, false, L"Noto Serif CJK JP"}));
}

TEST(FrameOptions, ManualOpensFromTheProgramFolderOrTellsWhyNot) {
  RunningGame game;
  ASSERT_NE(game.frame, nullptr);
  testing::FakeShell shell;
  testing::FakeMessageBoxes boxes;
  // The fake shell records each path it is asked to open and answers with its result field.
  game.frame->SetShell(shell);
  // The previous boxes are kept, to be put back at the end.
  MessageBoxes* appBoxes = SetAppMessageBoxes(&boxes);
  // The file name is appended with no separator, so the folder path ends in one.
  const std::wstring path = game.frame->Session().App().ProgramFolder() + L"操作説明書ぶれりお四字熟語.pdf";

  SendMenuCommand(*game.frame, ID_MANUAL);
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0], path);
  // A successful open shows no message.
  EXPECT_TRUE(boxes.shown.empty());

  // With the result set to false, the next open fails.
  shell.result = false;
  OpenBoardMenu(*game.frame);
  SendMenuCommand(*game.frame, ID_MANUAL);
  // A failed open still closes the board menu.
  EXPECT_FALSE(game.frame->Session().Menu().IsOpen());
  ASSERT_EQ(boxes.shown.size(), 1u);
  // The message is the path followed by the fixed Japanese text.
  EXPECT_EQ(boxes.shown[0].text, path + L" が開けませんでした");
  EXPECT_EQ(boxes.shown[0].caption, L"お知らせ");
  EXPECT_EQ(boxes.shown[0].style, static_cast<unsigned>(kMbOk));
  SetAppMessageBoxes(appBoxes);
}

// The frame's rectangle relative to the work area's top-left corner.
Rect PlacedRect(const wxFrame& frame) {
  // The client area of display 0 is the work area, which leaves out space the desktop reserves.
  wxRect area = wxDisplay(0u).GetClientArea();
  wxRect rect = frame.GetRect();
  // Right and bottom are stored exclusive: GetRight is x + width - 1, so +1 gives x + width. For
  // example, x = 10 and width 100 give 110.
  return {rect.x - area.x, rect.y - area.y, rect.GetRight() + 1 - area.x, rect.GetBottom() + 1 - area.y};
}

TEST(FrameOptions, PlacementIsCentredFirstStoredAtExitAndRestoredAtStart) {
  RunningGame game;
  ASSERT_NE(game.frame, nullptr);
  wxRect area = wxDisplay(0u).GetClientArea();
  // SizeToWorkArea gives the first start's rectangle relative to the work area.
  const Rect centred = SizeToWorkArea({area.width, area.height});
  EXPECT_EQ(PlacedRect(*game.frame), centred);

  game.frame->Move(area.x + 10, area.y + 20);
  // Pump lets the window system apply the move before Close stores the placement.
  RunningGame::Pump();
  // The moved rectangle keeps the centred size at offset 10, 20.
  const Rect moved{10, 20, 10 + centred.Width(), 20 + centred.Height()};
  game.Close();
  {
    // The block ends the config's life before Restart reads the file.
    auto config = OpenSettingsFile(SettingsFile());
    EXPECT_EQ(config->GetString(L"Window Size", L"Rect", L""), FormatRect(moved));
    // A window that was only moved stores 0 for both "icon" and "max".
    EXPECT_EQ(config->GetInt(L"Window Size", L"icon", -1), 0);
    EXPECT_EQ(config->GetInt(L"Window Size", L"max", -1), 0);
    config->WriteString(L"Window Size", L"Rect", L"0100 0050 1100 0850");
    config->Flush();
  }

  game.Restart();
  ASSERT_NE(game.frame, nullptr);
  EXPECT_EQ(PlacedRect(*game.frame), (Rect{100, 50, 1100, 850}));
  // The small-screen command puts the frame back in the centred placement.
  SendMenuCommand(*game.frame, ID_SMALL_SCREEN);
  RunningGame::Pump();
  EXPECT_EQ(PlacedRect(*game.frame), centred);
}

TEST(FrameOptions, AStoredRectangleOffTheScreensOrTooLargeGivesTheFirstStartPlacement) {
  RunningGame game;
  ASSERT_NE(game.frame, nullptr);
  wxRect area = wxDisplay(0u).GetClientArea();
  const Rect centred = SizeToWorkArea({area.width, area.height});
  struct Case {
    const wchar_t* stored;
    Rect placed;
  };
  // The cases are a rectangle that fits, one beyond the screen, one larger than it, the int
  // extremes, whose width of 4294967295 does not fit in an int, and edges at INT_MAX. Every case
  // except the first must fall back to the centred placement.
  const Case cases[] = {
      {L"0100 0050 1100 0850", {100, 50, 1100, 850}},
      {L"5000 5000 6000 5600", centred},
      {L"0000 0000 40000 40000", centred},
      {L"-2147483648 -2147483648 2147483647 2147483647", centred},
      {L"2147483000 2147483000 2147483647 2147483647", centred},
  };
  for (const Case& c : cases) {
    // Failures are labelled with the stored string of their case.
    SCOPED_TRACE(wxString(c.stored).ToStdString());
    // The file is rewritten only while the game is closed. The Restart at the end of each pass
    // leaves a running game for the next pass's Close.
    game.Close();
    {
      auto config = OpenSettingsFile(SettingsFile());
      config->WriteString(L"Window Size", L"Rect", c.stored);
      config->Flush();
    }
    game.Restart();
    ASSERT_NE(game.frame, nullptr);
    EXPECT_EQ(PlacedRect(*game.frame), c.placed);
    game.Close();
    auto config = OpenSettingsFile(SettingsFile());
    // At exit the placement actually used is written back, so a rejected rectangle is replaced in
    // the file.
    EXPECT_EQ(config->GetString(L"Window Size", L"Rect", L""), FormatRect(c.placed));  // and kept there
    game.Restart();
  }
}

// A command as the menu bar sends it.
void ChooseFromMenuBar(CMainFrame& frame, int commandId) {
  // Builds the menu-bar event and sends it through the frame's own handlers, the path a wxEVT_MENU
  // takes. SendMenuCommand is the board menu's path.
  wxCommandEvent command(wxEVT_MENU, ToWxId(commandId));
  command.SetEventObject(&frame);
  frame.ProcessWindowEvent(command);
}

TEST(FrameOptions, DictionarySwitchesCloseTheBoardMenuAndAreKeptForTheNextRun) {
  RunningGame game;
  ASSERT_NE(game.frame, nullptr);
  OpenBoardMenu(*game.frame);
  // Switching off the dictionary menu from the menu bar also closes the board menu.
  ChooseFromMenuBar(*game.frame, ID_DICT_MENU);
  EXPECT_FALSE(game.frame->Session().Menu().IsOpen());
  EXPECT_FALSE(game.frame->Session().Frame().DictMenu());
  SendMenuCommand(*game.frame, ID_DICT_DAIJIRIN);
  EXPECT_EQ(game.frame->Session().Frame().Dictionary(), 1);

  // The dictionary switch and the chosen dictionary both come back after a restart.
  game.Restart();
  ASSERT_NE(game.frame, nullptr);
  EXPECT_FALSE(game.frame->Session().Frame().DictMenu());
  EXPECT_EQ(game.frame->Session().Frame().Dictionary(), 1);
  SendMenuCommand(*game.frame, ID_DICT_MENU);
  ChooseFromMenuBar(*game.frame, ID_DICT_KOJIEN);
  EXPECT_TRUE(game.frame->Session().Frame().DictMenu());
  // Kojien is dictionary 0.
  EXPECT_EQ(game.frame->Session().Frame().Dictionary(), 0);
}

TEST(FrameOptions, AboutBoxOpensFromTheHelpMenuAndTheBoardMenuWithTheBoardMenuClosed) {
  RunningGame game;
  ASSERT_NE(game.frame, nullptr);
  // Both paths run in one game, and the board menu is opened again before each.
  for (bool fromBoardMenu : {false, true}) {
    SCOPED_TRACE(fromBoardMenu ? "board menu" : "menu bar");
    OpenBoardMenu(*game.frame);
    int menuWhileShown = -1;
    wxString caption;
    // The poller's callback returns false until an about box is open. It then records the state
    // and presses OK.
    testing::Poller close(50, [&] {
      auto* dialog = testing::FindOpenDialog<CAboutDlg>();
      if (dialog == nullptr) return false;
      // The values are 1 or 0. If the dialog is never seen, the value stays -1.
      menuWhileShown = game.frame->Session().Menu().IsOpen() ? 1 : 0;
      caption = dialog->GetTitle();
      wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
      // The OK button event goes to the dialog's handler, which ends its modal loop.
      dialog->GetEventHandler()->ProcessEvent(click);
      return true;
    });
    if (fromBoardMenu) SendMenuCommand(*game.frame, ID_APP_ABOUT);
    else ChooseFromMenuBar(*game.frame, ID_APP_ABOUT);
    // The board menu was already closed while the about box showed.
    EXPECT_EQ(menuWhileShown, 0);
    EXPECT_EQ(caption, L"ぶれりお四字熟語 version 1.10 : バージョン情報と更新情報");
  }
}

}  // namespace
}  // namespace brelio
