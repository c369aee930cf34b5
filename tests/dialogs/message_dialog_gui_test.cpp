/*
 * GUI tests of CMyMessage, a timed message box whose text is both its caption and its OK label,
 * and whose picture animates on a second timer. Fake timers record each running timer id with its
 * interval, so the tests fire OnTimer by hand and see which timers a close stops. RandomGiving
 * fixes which picture set the dialog picks.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>

#include "dialogs/message_dialog.h"
#include "support/dialog_snapshot.h"
#include "support/fakes.h"

namespace brelio {
namespace {

// A generator whose first draw (rand() % 2) gives `pictureSet`.
CrtRandom RandomGiving(int pictureSet) {
  // Tries seeds from 1 upward and returns a fresh generator rather than the probe, because the
  // probe has already used its first draw.
  for (std::uint32_t seed = 1;; ++seed) {
    CrtRandom probe;
    probe.Seed(seed);
    if (probe.Below(2) == pictureSet) {
      CrtRandom random;
      random.Seed(seed);
      return random;
    }
  }
}

class MessageDialogGui : public ::testing::Test {
 protected:
  MessageDialogGui() : board(new wxFrame(nullptr, wxID_ANY, "board", wxPoint(40, 40), wxSize(900, 640))) {
    board->Show();
  }
  ~MessageDialogGui() override { board->Destroy(); }

  wxFrame* board;
  testing::FakeTimers timers;
};

TEST_F(MessageDialogGui, TextInCaptionAndButtonBothTimersRunAndItStandsOverTheBoard) {
  CrtRandom random = RandomGiving(0);
  CMyMessage dialog(board, L"オタスケマンたいじょう", 2000, random, &timers);
  EXPECT_EQ(dialog.GetTitle(), L"オタスケマンたいじょう");
  EXPECT_EQ(dialog.OkButton()->GetLabel(), L"オタスケマンたいじょう");
  EXPECT_EQ(dialog.Animation().PictureSet(), 0);
  // The close timer gets the time passed in, 2000 ms; the animation timer starts at 200.
  EXPECT_EQ(timers.running.at(kMessageCloseTimer), 2000);
  EXPECT_EQ(timers.running.at(kMessageAnimationTimer), 200);
  dialog.Show();
  testing::LetTheDisplayCatchUp();
  const wxRect b = board->GetScreenRect(), d = dialog.GetScreenRect();
  EXPECT_NEAR(d.x + d.width / 2, b.x + b.width / 2, 2);
  EXPECT_NEAR(d.y + d.height / 2, b.y + b.height / 2, 2);
  // The bear stands above the button, filling four fifths of that space.
  const wxRect picture = dialog.PictureRect();
  // Integer maths: a button at y 150 would give a picture 120 high.
  EXPECT_EQ(picture.height, dialog.OkButton()->GetPosition().y * 8 / 10);
  EXPECT_LT(picture.GetBottom(), dialog.OkButton()->GetPosition().y);
  testing::SnapshotIfAsked(dialog, "message_dialog");
}

TEST_F(MessageDialogGui, TheHeartChangesColourTickByTickAndTheTimeEndsItAsCancelled) {
  CrtRandom random = RandomGiving(0);
  CMyMessage dialog(board, L"オタスケマン退場", 2000, random, &timers);
  dialog.Show();
  std::vector<int> frames;
  for (int tick = 0; tick < 5; ++tick) {
    dialog.OnTimer(kMessageAnimationTimer);
    frames.push_back(dialog.Animation().Frame());
    // After each tick the animation timer runs at 400, not the first 200.
    EXPECT_EQ(timers.running.at(kMessageAnimationTimer), 400);
  }
  // Four frames, then back to 0 on the fifth tick.
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 0}));
  timers.running.erase(kMessageCloseTimer);  // a one-shot timer is over once it fires
  dialog.OnTimer(kMessageCloseTimer);
  EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
  EXPECT_TRUE(timers.running.empty()) << "closing stops the bear too";
}

TEST_F(MessageDialogGui, EveryWayOfClosingStopsBothTimers) {
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    CrtRandom random = RandomGiving(1);
    // Own fake timers per pass, so no timer left from an earlier way is counted.
    testing::FakeTimers own;
    CMyMessage dialog(board, L"よくできました", 10000, random, &own);
    dialog.Show();
    // Exactly the two timers run once the dialog is shown.
    ASSERT_EQ(own.running.size(), 2u);
    if (way == 0) {
      wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
      press.SetEventObject(dialog.OkButton());
      dialog.OkButton()->ProcessWindowEvent(press);
      EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    } else if (way == 1) {
      wxKeyEvent escape(wxEVT_CHAR_HOOK);
      escape.m_keyCode = WXK_ESCAPE;
      dialog.ProcessWindowEvent(escape);
      EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
    } else {
      dialog.Close();
      EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
    }
    EXPECT_TRUE(own.running.empty());
  }
}

TEST_F(MessageDialogGui, RunsModallyAndClosesByItselfWhenTheTimeIsUp) {
  CrtRandom random = RandomGiving(1);
  // No timer object is passed here; the 600 ms run ends with cancel, as the close timer does
  // above, and leaves no dialog open.
  EXPECT_EQ(ShowMessageBox(board, L"よくできました", 600, random), kIdCancel);
  EXPECT_EQ(testing::FindOpenDialog<CMyMessage>(), nullptr);
}

}  // namespace
}  // namespace brelio
