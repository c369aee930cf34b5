#include <gtest/gtest.h>

#include "support/dialog_snapshot.h"
#include "support/game_with_watched_sound.h"

namespace brelio {
namespace {

using testing::RunningGame;

class CardGameGui : public testing::GameWithWatchedSound {};

TEST_F(CardGameGui, SixChoiceRoundIsPlayedByClicksAndTheTurnedCardShowsDuringItsVoice) {
  SendMenuCommand(Frame(), 32783);  // six-choice quiz, question file 1, set 0
  RunningGame::Pump();
  CardGame& cards = Cards();
  ASSERT_EQ(cards.CardCount(), 12);
  // Set 0 shows the second halves (lower row) and hides the first halves.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(cards.CardStateOf(i), kCardFaceDown);
  for (int i = 6; i < 12; ++i) EXPECT_EQ(cards.CardStateOf(i), kCardFaceUp);

  // While the picked card's voice plays, the card is on the screen turned up: at an eighth
  // of its width from the left the white face shows where the back has its pattern.
  const Rect& r = cards.CardRects()[0];
  wxPoint probe(r.left + r.Width() / 8, r.top + r.Height() / 2);
  wxColour before = testing::ScreenColourAt(Board(), probe);
  wxColour duringVoice;
  watching->onPlay = [&](const std::wstring&) {
    if (!duringVoice.IsOk()) duringVoice = testing::ScreenColourAt(Board(), probe);
  };
  testing::ClickCard(Board(), 0);
  watching->onPlay = nullptr;
  EXPECT_NE(before.GetAsString(), wxWHITE->GetAsString());
  EXPECT_EQ(duringVoice.GetAsString(), wxWHITE->GetAsString());
  ASSERT_EQ(watching->played.size(), 1u);
  EXPECT_NE(watching->played[0].find(L"BrelioMZururir/L1-"), std::wstring::npos);
  EXPECT_NE(watching->played[0].find(L"F_"), std::wstring::npos);

  testing::ClickCard(Board(), testing::PartnerOf(cards, 0));
  EXPECT_EQ(cards.Score(), 10 + 5);  // the first half was picked first
  testing::PlayRound(Board());
  EXPECT_EQ(cards.Round(), 1);
  EXPECT_EQ(cards.Matched(), 6);
  EXPECT_EQ(cards.CardCount(), 12);
  EXPECT_EQ(cards.CardStateOf(0), kCardFaceDown);  // round 1 dealt afresh
  int matches = 0;
  for (const auto& file : watching->played) matches += file == kMatchSound ? 1 : 0;
  EXPECT_EQ(matches, 6);
  testing::SnapshotIfAsked(Frame(), "six_choice_round_1");
}

TEST_F(CardGameGui, AClickAfterAResizeAndBeforeARepaintHitsTheCardWhereItNowLies) {
  SendMenuCommand(Frame(), 32783);  // six-choice quiz: the lower row lies face up
  RunningGame::Pump();
  CChildView& board = Board();
  const wxSize before = board.GetClientSize();
  const wxSize after(before.x * 2 / 3, before.y * 2 / 3);
  board.SetSize(after);
  wxSizeEvent resized(after, board.GetId());
  resized.SetEventObject(&board);
  board.ProcessWindowEvent(resized);  // the toolkit's notice of the new size, no painting yet

  const CardLayout layout = LayoutCards({after.x, after.y});
  EXPECT_EQ(Cards().CardRects(), layout.m_rcCards);
  const Rect& target = layout.m_rcCards[7];
  for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
    wxMouseEvent event(type);
    event.SetPosition({(target.left + target.right) / 2, (target.top + target.bottom) / 2});
    event.SetEventObject(&board);
    board.ProcessWindowEvent(event);
  }
  EXPECT_EQ(Cards().FirstPick(), 7);
  EXPECT_EQ(Cards().CardStateOf(7), kCardRaised);
}

}  // namespace
}  // namespace brelio
