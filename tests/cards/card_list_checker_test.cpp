/*
 * Checks the drawing-list checker on one small court card. kGood is a sound five-entry list: the
 * card frame, a Bezier stroke with its reversed half-turn copy, and an ellipse with its copy about
 * (0, 0). GoodRules describes that list exactly. The broken variants change entries or rules, and
 * Mentions looks for each expected fault line. The same list is then drawn through
 * DrawCourtCardFace, to check the pens and brushes a drawing makes and what it leaves selected.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "cards/card_authoring.h"
#include "cards/card_list_checker.h"
#include "cards/court_card_face.h"

namespace brelio {
namespace {

using namespace card_authoring;
using namespace card_colour;
using testing::CardListRules;
using testing::PointOrder;

// The frame's box is the whole card, so the frame reaches half its 60-unit pen past every edge.
constexpr auto kCard = RectShape(60, kBlack, kWhite, Fill::Filled, {0, 0}, kCardBox);
// Its lowest point is a control point, which the extent counts.
constexpr auto kStroke = BezierStroke(80, kRed, {-100, -200}, {{0, 0}, {10, 70}, {30, 40}, {50, 60}});
// Turned about (0.5, 1.5), listed the other way round, one point bent by 5.
constexpr auto kLowerStroke = WithPointMoved(Reversed(Turned(kStroke, {1, 3})), 1, {5, 0});
// Its absolute box is x -10..10, y -310..-290, which is entry 3's extent in GoodRules; the copy
// about (0, 0) lands on y 290..310.
constexpr auto kDot = EllipseShape(30, kBlack, kYellow, {0, -300}, {-10, -10, 10, 10});
// Entry 0 is the frame, the only entry with no partner; 2 is the copy of 1, and 4 is the copy of
// 3.
constexpr CardShape kGood[] = {Entry(kCard), Entry(kStroke), Entry(kLowerStroke), Entry(kDot),
                               Entry(TurnedCopy<kDot, 0, 0>)};

// The stroke's absolute points are (-100, -200), (-90, -130), (-70, -160) and (-50, -140), which
// gives the extent x -100..-50, y -200..-130. Filled is 3: the frame plus both ellipses, which
// count as filled. Black pens are the frame and both dots, so 3.
CardListRules GoodRules() {
  return {.totals = {.shapes = 5, .bezier = 2, .bezierPoints = 8, .rect = 1, .ellipse = 2, .filled = 3},
          .pairs = {{2, 1, {1, 3}, PointOrder::Reversed, {1}, 5}, {4, 3, {0, 0}}},
          .singles = {0},
          .extents = {{1, 1, {-100, -200, -50, -130}}, {3, 3, {-10, -310, 10, -290}}},
          .given = {{1, {-100, -200}, {{0, 0}, {10, 70}, {30, 40}, {50, 60}}}, {0, {0, 0}, {}, kCardBox}},
          .tallies = testing::CardListTallies{.penWidths = {{60, 1}, {80, 2}, {30, 2}},
                                              .penColours = {{kBlack, 3}, {kRed, 2}},
                                              .fillColours = {{kWhite, 1}, {kYellow, 2}}},
          .palette = testing::CardListPalette{.penWidths = {30, 60, 80},
                                              .penColours = {kBlack, kRed},
                                              .fillColours = {kWhite, kYellow}}};
}

// True when any fault line contains `text` as a substring, so a fault can be matched by its
// leading words.
bool Mentions(const std::vector<std::string>& faults, const std::string& text) {
  return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(text) != f.npos; });
}

TEST(CardListChecker, AcceptsASoundListAndReportsEveryBrokenRule) {
  EXPECT_TRUE(testing::CheckCardList(kGood, GoodRules()).empty());

  // Moves point 2 of the copy, while the pair lets only point 1 move.
  constexpr auto kBentCopy = WithPointMoved(kLowerStroke, 2, {1, 0});
  constexpr auto kFivePoints = BezierStroke(80, kRed, {0, 0}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}});
  // Turns about sums (2, 0), while the rule still says (0, 0), so the copy's box no longer lands
  // where it should.
  CardShape broken[] = {Entry(kCard), Entry(kStroke), Entry(kBentCopy), Entry(kDot), Entry(TurnedCopy<kDot, 2, 0>),
                        Entry(kFivePoints)};
  // Leaves (0, 0), (1, 1), (2, 2): a point count a Bezier may not have, and a span of x 0..2, y
  // 0..2. The sixth entry also makes 6 shapes, a third 80-unit pen and a third red pen, and no
  // pair or single names it.
  broken[5].points = broken[5].points.first(3);
  CardListRules rules = GoodRules();
  rules.extents.push_back({5, 5, {0, 0, 1, 1}});
  // Inside its box but one unit short of the right side.
  rules.extents.push_back({3, 3, {-10, -310, 11, -290}});
  // Gives offset (0, 0) and no points for entry 2, whose offset differs and which has 4 points.
  rules.given.push_back({2, {0, 0}, {}});
  // Bottom 11, where the dot's box ends at 10.
  rules.given.push_back({3, {0, -300}, {}, {-10, -10, 10, 11}});
  // Gives point 2 as (30, 41), where the stroke has (30, 40).
  rules.given.push_back({1, {-100, -200}, {{0, 0}, {10, 70}, {30, 41}, {50, 60}}});
  // Names only white, though both dots fill with yellow.
  rules.palette->fillColours = {kWhite};
  const auto faults = testing::CheckCardList(broken, rules);
  EXPECT_TRUE(Mentions(faults, "entry 5: a Bezier of 3 points")) << faults.size();
  EXPECT_TRUE(Mentions(faults, "shapes: 6 where 5"));
  EXPECT_TRUE(Mentions(faults, "entry 2: copy of 1: point 2"));
  EXPECT_TRUE(Mentions(faults, "entry 4: copy of 3: box"));
  EXPECT_TRUE(Mentions(faults, "entry 5: belongs to 0"));
  EXPECT_TRUE(Mentions(faults, "entries 5..5 span x 0..2, y 0..2 where the box is x 0..1, y 0..1"));
  EXPECT_TRUE(Mentions(faults, "entries 3..3 span"));
  EXPECT_TRUE(Mentions(faults, "entry 2: offset"));
  EXPECT_TRUE(Mentions(faults, "entry 2: 4 points where 0 are given"));
  EXPECT_TRUE(Mentions(faults, "entry 3: box differs"));
  EXPECT_TRUE(Mentions(faults, "entry 1: point 2 at (30, 40) where (30, 41) is given"));
  EXPECT_TRUE(Mentions(faults, "pen width 80: 3 entries where 2 are due"));
  EXPECT_TRUE(Mentions(faults, "pen colour 0x0000FF: 3 entries where 2 are due"));
  EXPECT_TRUE(Mentions(faults, "fill colours used: 0x00FFFF 0xFFFFFF where 0xFFFFFF are named"));
}

// How far strokes reach past the card: their figures widened by half the pen, a
// Bezier by its curve and not by its control points.
TEST(CardListChecker, MeasuresHowFarAStrokePaintsPastTheCard) {
  // Reach is how far the figure lies past the nearest edge plus half the pen; a negative value is
  // that far inside the card (x ±3350, y ±5766).
  struct Case {
    const char* what;
    CardShape shape;
    double reach;
  };
  // The point (-3340, -1250) is 10 inside the left edge at -3350; half of the 150 pen is 75, so
  // the cap reaches 65 past.
  static constexpr auto kCapPastEdge = PolyStroke(150, kRed, {0, 0}, {{-2800, -1700}, {-3340, -1250}});
  // The offset puts the second point at y 5766, on the bottom edge, so only half of the 20 pen,
  // 10, lies past.
  static constexpr auto kPastBottom = PolyStroke(20, kRed, {0, 5766}, {{0, -100}, {0, 0}});
  // Control points 50 units past the right edge; the curve stays 50 inside it.
  static constexpr auto kBowInside = BezierStroke(20, kRed, {0, 0}, {{3000, 0}, {3400, 0}, {3400, 100}, {3000, 100}});
  // Every point inside, yet the curve bows 62.5 units past the edge.
  static constexpr auto kBowOutside = BezierStroke(20, kRed, {0, 0}, {{3300, 0}, {3450, 0}, {3450, 100}, {3300, 100}});
  // Its top is at -5700 - 100 = -5800, 34 past -5766; adding half of the 30 pen gives 49.
  static constexpr auto kTallEllipse = EllipseShape(30, kBlack, kYellow, {0, -5700}, {-10, -100, 10, 100});
  // A bow's x peaks at t = 0.5, at a quarter of the end x plus three quarters of the control x.
  // Inside bow: 3300, 50 inside, so 10 - 50 = -40. Outside bow: 3412.5, 62.5 past, so 72.5.
  const Case cases[] = {
      {"the card's border", Entry(kCard), 30},
      {"a round cap", Entry(kCapPastEdge), 65},
      {"an offset point on the edge", Entry(kPastBottom), 10},
      {"a bow inside", Entry(kBowInside), -40},
      {"a bow outside", Entry(kBowOutside), 72.5},
      {"an ellipse's box", Entry(kTallEllipse), 49},
  };
  for (const Case& c : cases) EXPECT_NEAR(testing::ReachPastCard(c.shape), c.reach, 1e-6) << c.what;
}

TEST(CardListChecker, ReportsStrokesPastTheCardThatAreNotListedAndListedOnesThatStayOnIt) {
  static constexpr auto kOut = PolyStroke(150, kRed, {0, 0}, {{-2800, -1700}, {-3340, -1250}});
  const CardShape list[] = {Entry(kCard), Entry(kStroke), Entry(kOut), Entry(kOut)};
  // The overhangs must cover the frame (30 past) and both copies of kOut (65 past); kStroke stays
  // inside and is left unlisted.
  EXPECT_TRUE(testing::CheckStrokesOnCard(list, {{0, 0}, {2, 3}}).empty());

  // Listing entry 1 and leaving out entry 2 gives exactly two faults, in entry order, with the
  // reach printed to one decimal.
  const auto faults = testing::CheckStrokesOnCard(list, {{0, 1}, {3, 3}});
  EXPECT_EQ(faults, (std::vector<std::string>{"entry 1: stays on the card, yet is listed as painting past it",
                                              "entry 2: paints 65.0 units past the card"}));
}

void DrawGood(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kGood); }

// Draws the list, then leaves a pen of its own selected.
void DrawAndKeepAPen(Canvas& canvas, const Rect& target) {
  DrawGood(canvas, target);
  canvas.SelectPen(canvas.CreatePen(1, kRed));
}

TEST(CardListChecker, ChecksTheObjectsADrawingMakesAndWhatItLeaves) {
  const testing::CardTotals totals = GoodRules().totals;
  // A sound drawing makes 6 pens, one per entry plus the frame's, and 4 brushes, one per filled
  // entry plus the frame's.
  EXPECT_TRUE(testing::CheckCardDrawing(DrawGood, totals).empty());

  testing::CardTotals fewerFilled = totals;
  // Due brushes drop to 2 + 1 = 3, while the drawing still makes 4.
  fewerFilled.filled = 2;
  EXPECT_TRUE(Mentions(testing::CheckCardDrawing(DrawGood, fewerFilled), "brushes made: 4 where 3"));

  // The extra pen raises the count to 7, stays alive and stays selected in place of the pen found.
  const auto faults = testing::CheckCardDrawing(DrawAndKeepAPen, totals);
  EXPECT_TRUE(Mentions(faults, "pens made: 7 where 6"));
  EXPECT_TRUE(Mentions(faults, "drawing objects left: 1"));
  EXPECT_TRUE(Mentions(faults, "keeps the card's pen"));
}

}  // namespace
}  // namespace brelio
