// A logout or a `kill` while a dialog is open: the game ends as its close box would once
// the dialog has been cancelled, with everything written.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <unistd.h>

#include <wx/dialog.h>

#include <functional>

#include "model/command_ids.h"
#include "platform/config.h"
#include "platform/data_paths.h"
#include "platform/message_box.h"
#include "support/dialog_snapshot.h"
#include "support/running_game.h"

namespace brelio {
namespace {

using testing::RunningGame;

bool ADialogIsOpen() {
  GList* windows = gtk_window_list_toplevels();
  bool open = false;
  for (GList* w = windows; w != nullptr; w = w->next) {
    open = open || (gtk_widget_get_visible(GTK_WIDGET(w->data)) && gtk_window_get_modal(GTK_WINDOW(w->data)));
  }
  g_list_free(windows);
  return open;
}

// Ends what ADialogIsOpen finds, as its cancel button would.
void CancelTheOpenDialogs() {
  for (wxWindow* window : wxTopLevelWindows) {
    if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog != nullptr && dialog->IsModal()) {
      dialog->EndModal(wxID_CANCEL);
    }
  }
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w != nullptr; w = w->next) {
    if (GTK_IS_DIALOG(w->data) && gtk_widget_get_visible(GTK_WIDGET(w->data))) {
      gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_CANCEL);
    }
  }
  g_list_free(windows);
}

TEST(SessionEnd, ASignalCancelsTheOpenDialogAndClosesTheFrameWithEverythingWritten) {
  struct Case {
    const char* dialog;
    std::function<void(CMainFrame&)> open;  // returns once the dialog is gone
  };
  const Case cases[] = {
      {"the game's about box", [](CMainFrame& frame) { SendMenuCommand(frame, ID_APP_ABOUT); }},
      {"the desktop's message box", [](CMainFrame&) { AppMessageBoxes().Show(L"open", L"", kMbOk); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    RunningGame game;
    ASSERT_NE(game.frame, nullptr);
    SendMenuCommand(*game.frame, ID_VOICE);  // changed in this run: the voice off
    int signalled = 0;
    testing::Poller signal(50, [&signalled] {
      if (!ADialogIsOpen()) return false;
      ++signalled;
      kill(getpid(), SIGTERM);
      return true;
    });
    // Should the game leave the dialog open, the test ends it rather than wait for ever.
    int rescued = 0;
    testing::Poller rescue(3000, [&rescued] {
      if (ADialogIsOpen()) {
        ++rescued;
        CancelTheOpenDialogs();
      }
      return true;
    });
    c.open(*game.frame);
    for (int round = 0; round < 20 && game.frame != nullptr; ++round) RunningGame::Pump();
    EXPECT_EQ(signalled, 1);
    EXPECT_EQ(rescued, 0);
    EXPECT_EQ(game.frame, nullptr);
    auto settings = OpenSettingsFile(SettingsFile());
    EXPECT_EQ(settings->GetString(L"Mydata", L"data", L""), L"1 0 1 1 400 0 0 0 0 0 0 0 0 0");
    EXPECT_FALSE(settings->GetString(L"Window Size", L"Rect", L"").empty());
  }
}

}  // namespace
}  // namespace brelio
