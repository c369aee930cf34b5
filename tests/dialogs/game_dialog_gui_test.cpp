/*
 * Checks that four game dialogs (points, ranking, password and message), each built over a shown
 * board frame with fake timers, clock and message boxes, offer no window control but close. The
 * check is made both in the wxWidgets style flags and in the GTK and GDK window state.
 */
#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/frame.h>

#include <memory>

#include "dialogs/message_dialog.h"
#include "dialogs/password_dialog.h"
#include "dialogs/points_dialog.h"
#include "dialogs/ranking_dialog.h"
#include "support/dialog_snapshot.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace brelio {
namespace {

class NoRequests : public GameRequestTarget {
 public:
  // Answers every request with 0 and records nothing.
  int OnGameRequest(const GameRequest&) override { return 0; }
};

// A modal dialog of fixed size offers the window manager only a close box: no minimise
// or maximise box, and no resizing.
void ExpectOnlyACloseBox(wxDialog& dialog) {
  dialog.Show();
  testing::LetTheDisplayCatchUp();
  const long style = dialog.GetWindowStyleFlag();
  EXPECT_TRUE(style & wxCLOSE_BOX);
  // Any one of the three flags set fails this check.
  EXPECT_FALSE(style & (wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER));
  GtkWidget* widget = static_cast<GtkWidget*>(dialog.GetHandle());
  EXPECT_FALSE(gtk_window_get_resizable(GTK_WINDOW(widget)));
  GdkWMDecoration decorations{};
  // ASSERT, because a false return leaves decorations unset.
  ASSERT_TRUE(gdk_window_get_decorations(gtk_widget_get_window(widget), &decorations));
  // In GDK, a mask holding GDK_DECOR_ALL means every decoration but the ones listed, so that bit
  // must be clear as well as the minimise, maximise and resize bits.
  EXPECT_FALSE(decorations & (GDK_DECOR_ALL | GDK_DECOR_MINIMIZE | GDK_DECOR_MAXIMIZE | GDK_DECOR_RESIZEH));
  EXPECT_TRUE(decorations & GDK_DECOR_TITLE);
  // Hidden again, so the next dialog is checked on its own.
  dialog.Hide();
}

TEST(GameDialogs, ModalDialogsOfFixedSizeHaveOnlyACloseBox) {
  wxFrame* board = new wxFrame(nullptr, wxID_ANY, "board", wxPoint(20, 20), wxSize(900, 640));
  board->Show();
  NoRequests requests;
  AppState app;
  MemoryConfig settings;
  testing::FakeTimers timers;
  testing::FakeClock clock;
  testing::FakeMessageBoxes boxes;
  testing::TempFolder names;
  RankingTable table;
  FillInitialRanking(table);

  CMyPoints points(board, requests, app, 80, true, &timers);
  ExpectOnlyACloseBox(points);
  // The names file path points into the temporary folder.
  RankingDialogServices services{requests, app, table, settings, clock, boxes, names.WidePath() + L"names.txt"};
  services.timers = &timers;
  CRanking ranking(board, services, 0, 0, true, 10);
  ExpectOnlyACloseBox(ranking);
  CPassword password(board, settings, &boxes);
  ExpectOnlyACloseBox(password);
  CrtRandom random;
  CMyMessage message(board, L"よくできました", 10000, random, &timers);
  ExpectOnlyACloseBox(message);
  board->Destroy();
}

}  // namespace
}  // namespace brelio
