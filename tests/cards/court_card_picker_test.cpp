#include <gtest/gtest.h>

#include "cards/court_card_picker.h"
#include "platform/recording_canvas.h"

namespace brelio {
namespace {

TEST(CourtCardPicker, SuitIsDrawnBeforeRankAndSeedOneGivesTheKingOfDiamonds) {
  CrtRandom random;
  random.Seed(1);
  const CourtCardChoice choice = ChooseCourtCard(random);
  EXPECT_EQ(choice.suit, kSuitDiamonds);  // 41 % 4
  EXPECT_EQ(choice.rank, kRankKing);      // 18467 % 3
  EXPECT_EQ(CourtCardOf(choice.suit, choice.rank).name, "king_of_diamonds");

  random.Seed(1);
  RecordingCanvas canvas;
  DrawRandomCourtCard(canvas, {0, 0, 800, 600}, random);
  EXPECT_EQ(canvas.DrawnFigures().size(), 201u);
  EXPECT_EQ(random.State(), [] { CrtRandom r; r.Seed(1); r.Next(); r.Next(); return r.State(); }());
}

// Every card begins with its card rectangle; cards still to be drawn show only the
// rectangle and their suit marks.
TEST(CourtCardPicker, EveryCardDrawsItsCardRectangleFirst) {
  struct Case {
    int suit;
    int rank;
    int border;
    bool filled;
    std::size_t figures;
  };
  const Case cases[] = {
      {kSuitApples, kRankJack, 50, true, 9},     {kSuitApples, kRankQueen, 60, true, 9},
      {kSuitApples, kRankKing, 60, true, 9},     {kSuitDiamonds, kRankJack, 50, false, 4},
      {kSuitDiamonds, kRankQueen, 60, true, 5},  {kSuitDiamonds, kRankKing, 60, true, 201},
      {kSuitClubs, kRankJack, 60, true, 3},      {kSuitClubs, kRankQueen, 60, true, 3},
      {kSuitClubs, kRankKing, 60, true, 3},      {kSuitSpades, kRankJack, 60, true, 3},
      {kSuitSpades, kRankQueen, 60, true, 3},    {kSuitSpades, kRankKing, 60, true, 3},
  };
  for (const Case& c : cases) {
    const CourtCard& card = CourtCardOf(c.suit, c.rank);
    SCOPED_TRACE(std::string(card.name));
    RecordingCanvas canvas;
    card.draw(canvas, {0, 0, 13400, 11532});  // scale 1, card centred at x 6700
    const auto figures = canvas.DrawnFigures();
    ASSERT_EQ(figures.size(), c.figures);
    EXPECT_EQ(figures[0].pen.width, c.border);
    EXPECT_EQ(figures[0].finish, c.filled ? Finish::StrokeAndFill : Finish::Stroke);
    EXPECT_EQ(figures[0].points.front(), (Point{6700 - 3349, 5766 - 5765}));
    EXPECT_EQ(canvas.LiveObjects(), 0);
    EXPECT_TRUE(canvas.Errors().empty());
  }
}

}  // namespace
}  // namespace brelio
