/*
 * Drives the ranking dialog CRanking through its entry and view modes on a real, shown parent
 * frame. The fixture gathers fake clock, message boxes, timers, settings and a recording speaker
 * into RankingDialogServices. Each test builds the dialog, mostly on group 0, set 3 of a table the
 * fixture seeds. It then acts through the dialog's own handlers (OnBnClickedOk, OnTimer,
 * OnBnClickedDelete) or by sending window events. It checks labels, visibility, sizes, the table,
 * the usernames file and what was spoken. The climb animation advances only when a test calls
 * OnTimer itself.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "support/dialog_snapshot.h"
#include "dialogs/dialog_placement.h"
#include "dialogs/ranking_dialog.h"
#include "ranking/ranking_record_print.h"
#include "platform/file_io.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace brelio {
namespace {

// Keeps the text of every speak request it receives, ignores all other request kinds and always
// answers 0.
class RecordingSpeaker : public GameRequestTarget {
 public:
  int OnGameRequest(const GameRequest& request) override {
    if (const auto* speak = std::get_if<SpeakRequest>(&request)) spoken.push_back(speak->text);
    return 0;
  }
  std::vector<std::wstring> spoken;
};

struct RankingDialogTest : ::testing::Test {
  RankingDialogTest() {
    // The dialogs need a shown parent window; the destructor destroys it after each test.
    board = new wxFrame(nullptr, wxID_ANY, "board", wxPoint(20, 20), wxSize(1000, 760));
    board->Show();
    FillInitialRanking(table);
    // Group 0, set 3 gets scores 50, 40, 40, 30, 0: two ties at 40 show where an entry of 40 lands
    // among equals, and the empty fifth place is what an entry pushes out.
    SetPlaces(0, 3, {50, 40, 40, 30, 0});
  }
  ~RankingDialogTest() override { board->Destroy(); }

  void SetPlaces(int group, int set, std::array<int, 5> scores) {
    for (int p = 0; p < 5; ++p) {
      // A zero score gets the placeholder name; any other place p gets "old" followed by p and a
      // timestamp whose day is p + 1, so place 2 becomes old2.
      table[group][set][p] = {scores[p], scores[p] == 0 ? L"-----" : L"old" + std::to_wstring(p) + L" 2026/01/0" +
                                                                          std::to_wstring(p + 1) + L" 10:00"};
    }
  }

  RankingDialogServices Services() {
    // The usernames file lives in the temporary folder, so a test that never writes it finds no
    // file there.
    RankingDialogServices services{speaker, app, table, settings, clock, boxes, names.WidePath() + kUsernamesFileName};
    services.timers = &timers;
    // The lambda reads deletionConfirmed only when the dialog asks, so a test can flip the answer
    // between two delete clicks.
    services.confirmDeletion = [this](wxWindow*) { return deletionConfirmed; };
    return services;
  }

  void RunClimb(CRanking& dialog) {
    // Ticks the climb by hand: the timer is stopped before each OnTimer, so the loop goes on only
    // if the handler starts it again, and the cap of 20 ticks ends the loop if it never stops.
    for (int ticks = 0; timers.IsRunning(CRanking::kTimerId) && ticks < 20; ++ticks) {
      timers.Stop(CRanking::kTimerId);
      dialog.OnTimer(CRanking::kTimerId);
    }
  }

  static std::vector<std::wstring> Lines(const CRanking& dialog) {
    std::vector<std::wstring> lines;
    for (int i = 1; i <= 5; ++i) lines.push_back(dialog.Line(i)->GetLabel().ToStdWstring());
    return lines;
  }

  wxFrame* board;
  AppState app;
  RankingTable table;
  MemoryConfig settings;
  testing::FakeClock clock;
  testing::FakeMessageBoxes boxes;
  testing::FakeTimers timers;
  testing::TempFolder names;
  RecordingSpeaker speaker;
  // Answer the delete confirmation gives; true unless a test changes it.
  bool deletionConfirmed = true;
};

TEST_F(RankingDialogTest, EntryClimbsIntoPlaceGreetsAndRemembersTheName) {
  CRanking dialog(board, Services(), 0, 3, true, 40);
  dialog.Show();
  testing::LetTheDisplayCatchUp();
  EXPECT_EQ(dialog.GetTitle(), L"ランキング");
  EXPECT_EQ(dialog.Line(0)->GetLabel(), L"問題集１ 六択 :  ○○月歩");
  EXPECT_EQ(dialog.EntryBox()->GetLabel(), L"ランキング入りです。名前を入力してください");
  EXPECT_EQ(dialog.EntryInfo()->GetLabel(), L"あなたの点数 40  @記録日時 2026/12/14 09:30");
  EXPECT_EQ(dialog.CancelButton()->GetLabel(), L"ランク入りしない");
  EXPECT_FALSE(dialog.DeleteButton()->IsShown());
  // The name box offers exactly one remembered name, which is also the name proposed.
  ASSERT_EQ(dialog.NameBox()->GetCount(), 1u);
  EXPECT_EQ(dialog.NameBox()->GetValue(), L"挑戦者");
  // While the name is being typed, every place line is disabled.
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(dialog.Line(i)->IsEnabled()) << i;
  testing::SnapshotIfAsked(dialog, "ranking_entry");

  dialog.NameBox()->SetValue(L"山田 花子");
  // OK in entry mode hides the entry controls and starts the climb timer with the value 330. It
  // also writes the usernames file at once: new name first, then the older ones, between a counted
  // header and an end line, each ended by CRLF.
  dialog.OnBnClickedOk();
  EXPECT_FALSE(dialog.OkButton()->IsShown());
  EXPECT_FALSE(dialog.CancelButton()->IsShown());
  EXPECT_FALSE(dialog.NameBox()->IsShown());
  EXPECT_EQ(timers.running[CRanking::kTimerId], 330);
  EXPECT_EQ(ReadWholeFile(names.WidePath() + kUsernamesFileName),
            std::optional<std::string>("usernames(1)\r\n山田 花子\r\n挑戦者\r\nEnd of Usernames\r\n"));

  // Two ticks leave the entry part way up for the mid-climb snapshot.
  dialog.OnTimer(CRanking::kTimerId);
  dialog.OnTimer(CRanking::kTimerId);
  testing::SnapshotIfAsked(dialog, "ranking_climbing");
  RunClimb(dialog);
  // The new 40 lands above both older 40s; equal scores share rank number 2, the next score is
  // ranked 5, and the zero that held fifth place is gone.
  EXPECT_EQ(Lines(dialog), (std::vector<std::wstring>{
                               L"1 位 : 50点  old0 2026/01/01 10:00",
                               L"2 位 : 40点  山田 花子 2026/12/14 09:30",
                               L"2 位 : 40点  old1 2026/01/02 10:00",
                               L"2 位 : 40点  old2 2026/01/03 10:00",
                               L"5 位 : 30点  old3 2026/01/04 10:00",
                           }));
  // Only the new entry's line is enabled, which marks it out among the others.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(dialog.Line(i)->IsEnabled(), i == 2) << i;
  EXPECT_TRUE(dialog.OkButton()->IsShown());
  EXPECT_EQ(speaker.spoken, std::vector<std::wstring>{L"おめでとう、山田 花子さん"});
  EXPECT_TRUE(dialog.Changed());
  testing::SnapshotIfAsked(dialog, "ranking_entered");

  // A second OK, now that the climb is over, closes the dialog.
  dialog.OnBnClickedOk();
  EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
}

TEST_F(RankingDialogTest, EmptyNameEntersTheDateAloneAndIsNotGreeted) {
  // A score of 60 beats every place, so it climbs to place 0.
  CRanking dialog(board, Services(), 0, 3, true, 60);
  dialog.Show();
  dialog.NameBox()->SetValue(L"");
  dialog.OnBnClickedOk();
  RunClimb(dialog);
  EXPECT_TRUE(dialog.OkButton()->IsShown());
  // With no name, the record's text is only the space and timestamp that follow the name.
  EXPECT_EQ(table[0][3][0], (RankRecord{60, L" 2026/12/14 09:30"}));
  EXPECT_TRUE(speaker.spoken.empty());
  // The empty name is still remembered, ahead of the earlier one.
  EXPECT_EQ(dialog.Names(), (Usernames{L"", L"挑戦者"}));
}

TEST_F(RankingDialogTest, ClosingMidClimbLeavesTheSetInOrder) {
  // 45 lies between 50 and 40, so its final place is index 1.
  CRanking dialog(board, Services(), 0, 3, true, 45);
  dialog.Show();
  dialog.NameBox()->SetValue(L"");
  dialog.OnBnClickedOk();
  dialog.OnTimer(CRanking::kTimerId);
  dialog.OnTimer(CRanking::kTimerId);
  wxCloseEvent close(wxEVT_CLOSE_WINDOW);
  dialog.ProcessWindowEvent(close);
  EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
  EXPECT_FALSE(timers.IsRunning(CRanking::kTimerId));
  // Closing mid-climb still leaves the table sorted with the entry already at its final place, and
  // the timer stopped.
  for (int p = 1; p < 5; ++p) EXPECT_GE(table[0][3][p - 1].score, table[0][3][p].score);
  EXPECT_EQ(table[0][3][1], (RankRecord{45, L" 2026/12/14 09:30"}));
  EXPECT_TRUE(speaker.spoken.empty());
  EXPECT_TRUE(dialog.Changed());
}

TEST_F(RankingDialogTest, CancelBeforeTheEntryChangesNothing) {
  // Copy of the seeded table, compared after cancelling.
  RankingTable before = table;
  CRanking dialog(board, Services(), 0, 3, true, 40);
  dialog.Show();
  // Escape before OK cancels the entry: the table, the changed flag and the usernames file stay
  // untouched.
  wxKeyEvent escape(wxEVT_CHAR_HOOK);
  escape.m_keyCode = WXK_ESCAPE;
  dialog.ProcessWindowEvent(escape);
  EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
  EXPECT_EQ(table, before);
  EXPECT_FALSE(dialog.Changed());
  EXPECT_FALSE(FileExists(names.WidePath() + kUsernamesFileName));
}

TEST_F(RankingDialogTest, ViewModeShowsTheSetAndDeletesItOnlyWhenConfirmed) {
  ASSERT_TRUE(app.SetScript(0));
  CRanking dialog(board, Services(), 0, 3, false, 0);
  dialog.Show();
  testing::LetTheDisplayCatchUp();
  EXPECT_FALSE(dialog.CancelButton()->IsShown());
  EXPECT_FALSE(dialog.NameBox()->IsShown());
  EXPECT_FALSE(dialog.EntryBox()->IsShown());
  EXPECT_TRUE(dialog.DeleteButton()->IsShown());
  EXPECT_EQ(dialog.DeleteButton()->GetLabel(), "del");
  EXPECT_EQ(Lines(dialog)[2], L"2 い : 40てん  old2 2026/01/03 10:00");
  // In view mode every line is enabled, unlike entry mode.
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(dialog.Line(i)->IsEnabled()) << i;
  testing::SnapshotIfAsked(dialog, "ranking_view");

  // A refused confirmation leaves the set and the changed flag alone.
  deletionConfirmed = false;
  dialog.OnBnClickedDelete();
  EXPECT_EQ(table[0][3][0].score, 50);
  EXPECT_FALSE(dialog.Changed());

  deletionConfirmed = true;
  dialog.OnBnClickedDelete();
  // A confirmed deletion blanks all five lines, zeroes every record with an empty text and hides
  // the delete button.
  EXPECT_EQ(Lines(dialog), std::vector<std::wstring>(5, L""));
  for (int p = 0; p < 5; ++p) EXPECT_EQ(table[0][3][p], (RankRecord{0, L""}));
  EXPECT_FALSE(dialog.DeleteButton()->IsShown());
  EXPECT_TRUE(dialog.Changed());
}

TEST_F(RankingDialogTest, ViewOfAnEmptySetOffersNoDeletion) {
  // Group 1, set 5 is left as FillInitialRanking made it; the dialog is checked without being
  // shown.
  CRanking dialog(board, Services(), 1, 5, false, 0);
  EXPECT_FALSE(dialog.DeleteButton()->IsShown());
  // Every place holds the placeholder name, and no delete button is offered.
  EXPECT_EQ(Lines(dialog), std::vector<std::wstring>(5, L"-----"));
}

// Where `dialog` stands: its frame extents are the window system's, so its own screen
// rectangle says where it was put.
wxRect ScreenRect(const wxWindow& window) { return window.GetScreenRect(); }

TEST_F(RankingDialogTest, BothModesKeepOneSizeThatFitsASmallScreenWithOkInside) {
  // A 1280 × 720 work area less a generous title bar.
  const wxSize workArea(1280, 720 - 60);
  CRanking entry(board, Services(), 0, 3, true, 40);
  entry.Show();
  testing::LetTheDisplayCatchUp();
  // The size after the first layout is the one every later state and the view mode must keep.
  const wxSize size = entry.GetSize();
  EXPECT_LE(size.x, workArea.x);
  EXPECT_LE(size.y, workArea.y);
  const wxRect client(wxPoint(0, 0), entry.GetClientSize());
  // OK, cancel and the name box must each lie wholly inside the client area.
  for (wxWindow* control : {static_cast<wxWindow*>(entry.OkButton()), static_cast<wxWindow*>(entry.CancelButton()),
                            static_cast<wxWindow*>(entry.NameBox())}) {
    EXPECT_TRUE(client.Contains(control->GetRect())) << control->GetLabel();
  }
  testing::SnapshotIfAsked(entry, "ranking_entry_fixed");

  // Longer texts and the climb change nothing of the size.
  entry.NameBox()->SetValue(std::wstring(120, L'長'));
  // A name of 120 wide characters is entered and the full climb runs.
  entry.OnBnClickedOk();
  RunClimb(entry);
  testing::LetTheDisplayCatchUp();
  EXPECT_EQ(entry.GetSize(), size);
  EXPECT_TRUE(client.Contains(entry.OkButton()->GetRect()));

  CRanking view(board, Services(), 0, 3, false, 0);
  view.Show();
  testing::LetTheDisplayCatchUp();
  EXPECT_EQ(view.GetSize(), size);
}

TEST_F(RankingDialogTest, EntryIsCentredOverTheBoardAtItsFinalSize) {
  // The board is moved and resized so the expected position depends on its rectangle.
  board->SetSize(100, 60, 1100, 700);
  testing::LetTheDisplayCatchUp();
  CRanking dialog(board, Services(), 0, 3, true, 40);
  dialog.Show();
  testing::LetTheDisplayCatchUp();
  const wxRect b = ScreenRect(*board);
  const wxRect d = ScreenRect(dialog);
  // wxRect's right and bottom are inclusive, so one is added to pass the edges one past the last
  // pixel; a tolerance of one pixel allows for rounding.
  const Point centred = CentredOver({b.x, b.y, b.GetRight() + 1, b.GetBottom() + 1}, {d.width, d.height});
  EXPECT_NEAR(d.x, centred.x, 1);
  EXPECT_NEAR(d.y, centred.y, 1);
}

TEST_F(RankingDialogTest, ViewModeStartsOnOkAndLeavesDelLastInTheTabOrder) {
  CRanking dialog(board, Services(), 0, 3, false, 0);
  dialog.Show();
  testing::LetTheDisplayCatchUp();
  ASSERT_TRUE(dialog.DeleteButton()->IsShown());
  std::vector<wxWindow*> tabOrder;
  // Children in creation order that are shown, enabled and can take focus stand in for the tab
  // order.
  for (wxWindow* child : dialog.GetChildren()) {
    if (child->IsShown() && child->IsEnabled() && child->AcceptsFocus()) tabOrder.push_back(child);
  }
  ASSERT_GE(tabOrder.size(), 2u);
  EXPECT_EQ(tabOrder.front(), dialog.OkButton());
  EXPECT_EQ(tabOrder.back(), dialog.DeleteButton());
  EXPECT_EQ(dialog.GetDefaultItem(), dialog.OkButton());
  // Enter goes to the focused button: OK, which closes the ranking.
  wxWindow* focus = wxWindow::FindFocus();
  // The focus check runs only when some window holds focus.
  if (focus != nullptr) {
    EXPECT_EQ(focus, dialog.OkButton());
  }
}

TEST_F(RankingDialogTest, ModalViewThroughTheBoardsCall) {
  testing::FakeSound sound;
  // A game session over the temporary folder, with its ranking already marked as changed.
  GameSession session(names.WidePath(), clock, sound);
  session.MarkRankingChanged();
  // Polls every 50 until a CRanking dialog is open, then clicks its OK button; returning false
  // keeps it waiting.
  testing::Poller clickOk(50, [] {
    auto* dialog = testing::FindOpenDialog<CRanking>();
    if (dialog == nullptr) return false;
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    dialog->OkButton()->GetEventHandler()->ProcessEvent(click);
    return true;
  });
  // Shows the view of group 0, set 3 modally; the poller's click is what lets the call return.
  ShowRankingDialog(board, speaker, session, settings, 0, 3, false, 0);
  // Viewing without deleting leaves the earlier changed mark in place.
  EXPECT_TRUE(session.App().RankingChanged());
  ShowRankingDialog(board, speaker, session, settings, 8, 0, false, 0);  // the tile game has no ranking: nothing opens
}

}  // namespace
}  // namespace brelio
