#include <gtest/gtest.h>
#include <gdk/gdk.h>

#include <functional>

#include "support/fakes.h"
#include "support/running_game.h"

namespace brelio {
namespace {

using testing::RunningGame;

// Records every sound and, at the moment it starts, what the screen shows at a point.
class WatchingSound : public Sound {
 public:
  bool Play(const std::wstring& file, unsigned flags) override {
    played.push_back(file);
    if (onPlay) onPlay(file);
    return true;
  }
  void Stop() override {}

  std::vector<std::wstring> played;
  std::function<void(const std::wstring&)> onPlay;
};

// What the X server shows at a point of a window right now.
wxColour ScreenColourAt(wxWindow& window, wxPoint point) {
  wxPoint onScreen = window.ClientToScreen(point);
  GdkPixbuf* pixel = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), onScreen.x, onScreen.y, 1, 1);
  if (pixel == nullptr) return wxColour();
  const guchar* rgb = gdk_pixbuf_get_pixels(pixel);
  wxColour colour(rgb[0], rgb[1], rgb[2]);
  g_object_unref(pixel);
  return colour;
}

class CardGameGui : public ::testing::Test {
 protected:
  void SetUp() override {
    auto sound = std::make_unique<WatchingSound>();
    watching = sound.get();
    wxGetApp().UseSound(std::move(sound));
    game = std::make_unique<RunningGame>();
    ASSERT_NE(game->frame, nullptr);
  }
  void TearDown() override {
    game.reset();
    wxGetApp().UseSound(nullptr);
  }

  void Click(int card) {
    CChildView& board = game->frame->Board();
    const Rect& r = board.Game().m_rcCards[static_cast<std::size_t>(card)];
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.SetPosition(wxPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    down.SetEventObject(&board);
    board.ProcessWindowEvent(down);
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetPosition(down.GetPosition());
    up.SetEventObject(&board);
    board.ProcessWindowEvent(up);
  }

  // The place in the lower row holding the other half of the upper card `card`.
  int PartnerOf(int card) {
    const CardGame& cards = game->frame->Board().Game();
    for (int i = 0; i < kCardPlaces; ++i) {
      if (i != card && cards.m_deck[static_cast<std::size_t>(i)] % 100 ==
                           cards.m_deck[static_cast<std::size_t>(card)] % 100) {
        return i;
      }
    }
    return -1;
  }

  WatchingSound* watching = nullptr;
  std::unique_ptr<RunningGame> game;
};

TEST_F(CardGameGui, SixChoiceRoundIsPlayedByClicksAndTheRaisedCardShowsDuringItsSound) {
  CMainFrame& frame = *game->frame;
  SendMenuCommand(frame, 32783);  // six-choice quiz, question file 1, set 0
  RunningGame::Pump();
  CardGame& cards = frame.Board().Game();
  ASSERT_EQ(cards.m_nCards, 12);
  // Set 0 shows the second halves (lower row) and hides the first halves.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(cards.m_nCardState[static_cast<std::size_t>(i)], kCardFaceDown);
  for (int i = 6; i < 12; ++i) EXPECT_EQ(cards.m_nCardState[static_cast<std::size_t>(i)], kCardFaceUp);

  // While the picked card's voice plays, the card is on the screen turned up: at an eighth
  // of its width from the left the white face shows where the back has its pattern.
  const Rect& r = cards.m_rcCards[0];
  wxPoint probe(r.left + r.Width() / 8, r.top + r.Height() / 2);
  wxColour before = ScreenColourAt(frame.Board(), probe);
  wxColour duringVoice;
  watching->onPlay = [&](const std::wstring& file) {
    if (!duringVoice.IsOk()) duringVoice = ScreenColourAt(frame.Board(), probe);
  };
  Click(0);
  watching->onPlay = nullptr;
  EXPECT_NE(before.GetAsString(), wxWHITE->GetAsString());
  EXPECT_EQ(duringVoice.GetAsString(), wxWHITE->GetAsString());
  ASSERT_EQ(watching->played.size(), 1u);
  EXPECT_NE(watching->played[0].find(L"BrelioMZururir/L1-"), std::wstring::npos);
  EXPECT_NE(watching->played[0].find(L"F_"), std::wstring::npos);

  Click(PartnerOf(0));
  EXPECT_EQ(cards.m_nScore, 10 + 5);  // the first half was picked first

  for (int card = 1; card < 6; ++card) {
    Click(card);
    Click(PartnerOf(card));
  }
  EXPECT_EQ(cards.m_nRound, 1);
  EXPECT_EQ(cards.m_nMatched, 6);
  EXPECT_EQ(cards.m_nCards, 12);
  EXPECT_EQ(cards.m_nCardState[0], kCardFaceDown);  // round 1 dealt afresh
  int matches = 0;
  for (const auto& file : watching->played) matches += file == kMatchSound ? 1 : 0;
  EXPECT_EQ(matches, 6);
}

}  // namespace
}  // namespace brelio
