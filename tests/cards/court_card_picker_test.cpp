/*
 * Checks how a court card is chosen from a seeded CrtRandom and what the chosen or listed card
 * draws on a RecordingCanvas. The first test traces seed 1 to one card, then draws it again from
 * the same seed and counts its figures and random draws. The second test walks all twelve cards
 * and compares each card's first listed shape, the card rectangle, with the first figure its draw
 * function records.
 */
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

  // Reseeding makes DrawRandomCourtCard start from the same state, so it picks the same king of
  // diamonds as ChooseCourtCard did above.
  random.Seed(1);
  RecordingCanvas canvas;
  DrawRandomCourtCard(canvas, {0, 0, 800, 600}, random);
  // 201 is the figure count the king of diamonds records on this canvas.
  EXPECT_EQ(canvas.DrawnFigures().size(), 201u);
  // The state must equal a fresh seed-1 generator advanced twice, so drawing a card consumes
  // exactly two values, the suit and the rank, and no more.
  EXPECT_EQ(random.State(), [] { CrtRandom r; r.Seed(1); r.Next(); r.Next(); return r.State(); }());
}

// Every card draws the list it gives for checking, beginning with its card rectangle.
TEST(CourtCardPicker, EveryCardDrawsItsOwnListBeginningWithItsCardRectangle) {
  // border is the expected pen width of the first figure, and filled says whether the outline is
  // also filled. Only the jack of diamonds is expected to be stroked without a fill.
  struct Case {
    int suit;
    int rank;
    int border;
    bool filled;
  };
  const Case cases[] = {
      {kSuitApples, kRankJack, 50, true},     {kSuitApples, kRankQueen, 60, true},
      {kSuitApples, kRankKing, 60, true},     {kSuitDiamonds, kRankJack, 50, false},
      {kSuitDiamonds, kRankQueen, 60, true},  {kSuitDiamonds, kRankKing, 60, true},
      {kSuitClubs, kRankJack, 60, true},      {kSuitClubs, kRankQueen, 60, true},
      {kSuitClubs, kRankKing, 60, true},      {kSuitSpades, kRankJack, 60, true},
      {kSuitSpades, kRankQueen, 60, true},    {kSuitSpades, kRankKing, 60, true},
  };
  for (const Case& c : cases) {
    const CourtCard& card = CourtCardOf(c.suit, c.rank);
    SCOPED_TRACE(std::string(card.name));
    const std::span<const CardShape> shapes = card.shapes();
    ASSERT_FALSE(shapes.empty());
    EXPECT_EQ(shapes[0].kind, ShapeKind::Rect);
    EXPECT_EQ(shapes[0].box, kCardBox);
    EXPECT_EQ(shapes[0].penColor, card_colour::kBlack);

    RecordingCanvas canvas;
    card.draw(canvas, {0, 0, 13400, 11532});  // scale 1, card centred at x 6700
    const auto figures = canvas.DrawnFigures();
    ASSERT_EQ(figures.size(), shapes.size());
    // Figures must keep list order, so figure i is drawn with the pen colour of shape i.
    for (std::size_t i = 0; i < shapes.size(); ++i) EXPECT_EQ(figures[i].pen.colour, shapes[i].penColor) << i;
    EXPECT_EQ(figures[0].pen.width, c.border);
    EXPECT_EQ(figures[0].finish, c.filled ? Finish::StrokeAndFill : Finish::Stroke);
    // The target's centre is (6700, 5766), so this first point sits 3349 units left of it and 5765
    // units above it.
    EXPECT_EQ(figures[0].points.front(), (Point{6700 - 3349, 5766 - 5765}));
    // Zero live objects means every pen and brush the card created was released again.
    EXPECT_EQ(canvas.LiveObjects(), 0);
    EXPECT_TRUE(canvas.Errors().empty());
  }
}

}  // namespace
}  // namespace brelio
