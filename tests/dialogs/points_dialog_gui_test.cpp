/*
 * GUI tests of CMyPoints, which counts the score up on a timer, then shows OK and, when the score
 * qualifies, sends one court card request to its request target. A recording target notes each
 * request's kind, and fake timers let RunCount drive the whole count by hand. The last test uses
 * real timers in a modal run.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "dialogs/dialog_placement.h"
#include "support/dialog_snapshot.h"
#include "dialogs/points_dialog.h"
#include "support/fakes.h"

namespace brelio {
namespace {

class RecordingRequests : public GameRequestTarget {
 public:
  int OnGameRequest(const GameRequest& request) override {
    // Only the court card kind is told apart; every other request gets the same label.
    kinds.push_back(std::holds_alternative<CourtCardRequest>(request) ? "court card" : "another request");
    return 0;
  }
  std::vector<std::string> kinds;
};

struct PointsDialogTest : ::testing::Test {
  PointsDialogTest() {
    board = new wxFrame(nullptr, wxID_ANY, "board", wxPoint(40, 30), wxSize(900, 640));
    board->Show();
    testing::LetTheDisplayCatchUp();
  }
  ~PointsDialogTest() override { board->Destroy(); }

  // Ticks the fake timer until the count is over.
  static int RunCount(CMyPoints& dialog, testing::FakeTimers& timers) {
    int ticks = 0;
    // The cap of 1000 stops a count that keeps restarting its timer.
    while (timers.IsRunning(CMyPoints::kTimerId) && ticks < 1000) {
      ++ticks;
      // Stopping the timer first means it runs after OnTimer only if the dialog restarted it,
      // which is how the loop sees the count end.
      timers.Stop(CMyPoints::kTimerId);
      dialog.OnTimer(CMyPoints::kTimerId);
    }
    return ticks;
  }

  wxFrame* board;
  AppState app;
  RecordingRequests frame;
  testing::FakeTimers timers;
};

TEST_F(PointsDialogTest, CountsUpThenOffersOkAndOneCourtCard) {
  ASSERT_TRUE(app.SetScript(1));
  auto dialog = std::make_unique<CMyPoints>(board, frame, app, 13, true, &timers);
  const wxSize ownSize = dialog->GetSize();  // the toolkit may settle it a pixel off once shown
  dialog->Show();
  testing::LetTheDisplayCatchUp();
  EXPECT_EQ(dialog->GetTitle(), L"獲得点数");
  EXPECT_EQ(dialog->Number()->GetLabel(), "---");
  EXPECT_EQ(dialog->Heading()->GetLabel(), L"結果発表");
  EXPECT_FALSE(dialog->OkButton()->IsShown());
  // The first count tick waits 1100 ms.
  EXPECT_EQ(timers.running[CMyPoints::kTimerId], 1100);

  wxRect b = board->GetScreenRect();
  Point expected = CentredOver({b.x, b.y, b.x + b.width, b.y + b.height},
                               {ownSize.x, ownSize.y});
  // The position must match CentredOver of the board's screen rectangle, using the size taken
  // before showing.
  EXPECT_EQ(dialog->GetPosition(), wxPoint(expected.x, expected.y));

  testing::SnapshotIfAsked(*dialog, "points_counting");
  wxPoint numberAt = dialog->Number()->GetPosition();
  // Thirteen ticks in all for this score.
  EXPECT_EQ(RunCount(*dialog, timers), 1 + 10 + 1 + 1);
  EXPECT_EQ(dialog->Number()->GetLabel(), "13");
  EXPECT_TRUE(dialog->OkButton()->IsShown());
  EXPECT_EQ(dialog->Heading()->GetLabel(), L"ランキング入りです");
  // Exactly one court card request, sent by the time the count ends.
  EXPECT_EQ(frame.kinds, std::vector<std::string>{"court card"});
  EXPECT_EQ(dialog->Number()->GetPosition(), numberAt) << "showing OK must not move the number";
  testing::SnapshotIfAsked(*dialog, "points_done");
}

TEST_F(PointsDialogTest, EscapeDuringTheCountCancelsWithoutACourtCard) {
  ASSERT_TRUE(app.SetScript(0));
  CMyPoints dialog(board, frame, app, 50, true, &timers);
  dialog.Show();
  EXPECT_EQ(dialog.GetTitle(), L"かくとくてんすう");
  EXPECT_EQ(dialog.Heading()->GetLabel(), L"けっかはっぴょう");
  // Five ticks leave the count unfinished.
  for (int i = 0; i < 5; ++i) dialog.OnTimer(CMyPoints::kTimerId);
  wxKeyEvent escape(wxEVT_CHAR_HOOK);
  escape.m_keyCode = WXK_ESCAPE;
  dialog.ProcessWindowEvent(escape);
  EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
  EXPECT_FALSE(dialog.IsShown());
  EXPECT_FALSE(timers.IsRunning(CMyPoints::kTimerId));
  // Cancelling mid-count sends no request.
  EXPECT_TRUE(frame.kinds.empty());
}

TEST_F(PointsDialogTest, ModalRunOnRealTimersEndsWithOk) {
  // A score of 1 that does not qualify: OK appears after 1100 + 110 + 1500 ms.
  testing::Poller clickOkWhenShown(50, [] {
    auto* dialog = testing::FindOpenDialog<CMyPoints>();
    // Waits until OK is visible, which happens only at the end of the count.
    if (dialog == nullptr || !dialog->OkButton()->IsShown()) return false;
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    dialog->OkButton()->GetEventHandler()->ProcessEvent(click);
    return true;
  });
  EXPECT_EQ(ShowPointsDialog(board, frame, app, 1, false), kIdOk);
  // A score of 1 with the flag false sends no court card request.
  EXPECT_TRUE(frame.kinds.empty());
}

}  // namespace
}  // namespace brelio
