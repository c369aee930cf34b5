#include "game/board_right_click.h"

#include <gtest/gtest.h>

#include "game/game_session.h"
#include "platform/text_codec.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace brelio {
namespace {

constexpr RightClick kNothing{};
constexpr RightClick kToggle{RightClick::Action::ToggleMenu};
constexpr RightClick Lookup(int entry) { return {RightClick::Action::ShowLookup, entry}; }

// A running game over a question file whose record i has the halves 甲<i> and 乙<i>, with
// twelve cards 80 x 130 side by side in two rows (20 pixels apart).
class BoardRightClickTest : public ::testing::Test {
 protected:
  BoardRightClickTest() {
    std::wstring text = L"<textno/>54\n<start/>\n";
    for (int i = 0; i < 54; ++i) {
      const std::wstring n = std::to_wstring(i);
      text += L"\"r" + n + L"\",\"甲" + n + L"\",\"乙" + n + L"\",\"こう\",\"おつ\"\n";
    }
    program.Write("BrelioMZururir/kw_level1.txt", WideToUtf8(text));
    std::array<Rect, kCardPlaces> rects;
    for (int i = 0; i < kCardPlaces; ++i) {
      const int left = 10 + (i % 6) * 100, top = 10 + (i / 6) * 150;
      rects[static_cast<std::size_t>(i)] = {left, top, left + 80, top + 130};
    }
    session.Cards().SetCardRects(rects);
    session.Frame().m_nGroup = 0;
    session.Cards().StartSelectedGame();
  }

  RightClick At(Point point) { return BoardRightClick(session.Frame(), session.Cards(), tiles, point); }

  testing::TempFolder program;
  testing::FakeClock clock;
  testing::FakeSound sound;
  GameSession session{program.WidePath(), clock, sound};
  TileLayout tiles = LayoutTileBoard({800, 600}, {400, 200}, kTileWaiting);
};

TEST_F(BoardRightClickTest, CardsOfferTheirIdiomOnlyFaceUpAndBesideThemTheMenuToggles) {
  CardGame& cards = session.Cards();
  cards.SetCardState(1, kCardFaceUp);
  cards.SetCardState(2, kCardRaised);
  cards.SetCardState(3, kCardFaceDown);
  cards.SetCardState(4, kCardRemoved);
  const Point card1{150, 50}, card2{250, 50}, card3{350, 50}, card4{450, 50}, between{100, 50};
  // The right and bottom edges of a card count as the card.
  const Point card1Corner{190, 140};

  EXPECT_EQ(At(card1), Lookup(1));
  EXPECT_EQ(At(card1Corner), Lookup(1));
  EXPECT_EQ(At(card2), Lookup(2));
  EXPECT_EQ(At(card3), kNothing);
  EXPECT_EQ(At(card4), kNothing);
  EXPECT_EQ(At(between), kToggle);

  session.Frame().m_bDictMenu = 0;
  EXPECT_EQ(At(card1), kNothing);
  EXPECT_EQ(At(between), kToggle);
}

TEST_F(BoardRightClickTest, TileCellsOfferTheIdiomOfTheirRowAndOutsideTheBoardTheMenuToggles) {
  session.Frame().m_nGroup = kTileGroup;
  // Cells are 152 pixels square from (96, 148); row 0 holds cells 0 to 3.
  EXPECT_EQ(At({100, 150}), Lookup(0));
  EXPECT_EQ(At({700, 290}), Lookup(0));
  EXPECT_EQ(At({250, 450}), Lookup(1));
  // The edge cells 3 and 7 share goes to the higher one.
  EXPECT_EQ(At({650, 300}), Lookup(1));
  // The parking slot and the margins lie outside the board.
  EXPECT_EQ(At({50, 200}), kToggle);
  EXPECT_EQ(At({400, 500}), kToggle);

  // While the drawn board slides, its part beyond the laid-out cells holds no cell.
  tiles.m_rcTileBoard = tiles.m_rcTileBoard.Offset(100, 0);
  EXPECT_EQ(At({750, 200}), kNothing);
  EXPECT_EQ(At({150, 200}), kToggle);

  session.Frame().m_bDictMenu = 0;
  EXPECT_EQ(At({250, 200}), kNothing);
  EXPECT_EQ(At({50, 200}), kToggle);
}

TEST_F(BoardRightClickTest, TheLookedUpIdiomIsTheCardsOrInTheTileGroupThePicturesRow) {
  EXPECT_EQ(session.IdiomForLookup(5), &session.Cards().Card(5));
  EXPECT_EQ(session.IdiomForLookup(-1), nullptr);
  EXPECT_EQ(session.IdiomForLookup(kCardPlaces), nullptr);

  session.Frame().m_nGroup = kTileGroup;
  session.Frame().m_nSelectedSet[kTileGroup] = 0;
  session.NewTileGame(0, L"Noto Sans CJK JP");
  session.SetUpTileGame(L"Noto Sans CJK JP");
  const QuestionRecord* upper = session.IdiomForLookup(0);
  const QuestionRecord* lower = session.IdiomForLookup(1);
  ASSERT_NE(upper, nullptr);
  ASSERT_NE(lower, nullptr);
  EXPECT_EQ(upper->firstHalf.substr(0, 1), L"甲");
  EXPECT_EQ(lower->secondHalf.substr(0, 1), L"乙");
  EXPECT_NE(upper->recordId, lower->recordId);
  EXPECT_EQ(session.IdiomForLookup(2), nullptr);
}

}  // namespace
}  // namespace brelio
