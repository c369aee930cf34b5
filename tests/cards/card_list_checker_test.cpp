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

constexpr auto kCard = RectShape(60, kBlack, kWhite, Fill::Filled, {0, 0}, kCardBox);
// Its lowest point is a control point, which the extent counts.
constexpr auto kStroke = BezierStroke(80, kRed, {-100, -200}, {{0, 0}, {10, 70}, {30, 40}, {50, 60}});
// Turned about (0.5, 1.5), listed the other way round, one point bent by 5.
constexpr auto kLowerStroke = WithPointMoved(Reversed(Turned(kStroke, {1, 3})), 1, {5, 0});
constexpr auto kDot = EllipseShape(30, kBlack, kYellow, {0, -300}, {-10, -10, 10, 10});
constexpr CardShape kGood[] = {Entry(kCard), Entry(kStroke), Entry(kLowerStroke), Entry(kDot),
                               Entry(TurnedCopy<kDot, 0, 0>)};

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

bool Mentions(const std::vector<std::string>& faults, const std::string& text) {
  return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(text) != f.npos; });
}

TEST(CardListChecker, AcceptsASoundListAndReportsEveryBrokenRule) {
  EXPECT_TRUE(testing::CheckCardList(kGood, GoodRules()).empty());

  constexpr auto kBentCopy = WithPointMoved(kLowerStroke, 2, {1, 0});
  constexpr auto kFivePoints = BezierStroke(80, kRed, {0, 0}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}});
  CardShape broken[] = {Entry(kCard), Entry(kStroke), Entry(kBentCopy), Entry(kDot), Entry(TurnedCopy<kDot, 2, 0>),
                        Entry(kFivePoints)};
  broken[5].points = broken[5].points.first(3);
  CardListRules rules = GoodRules();
  rules.extents.push_back({5, 5, {0, 0, 1, 1}});
  // Inside its box but one unit short of the right side.
  rules.extents.push_back({3, 3, {-10, -310, 11, -290}});
  rules.given.push_back({2, {0, 0}, {}});
  rules.given.push_back({3, {0, -300}, {}, {-10, -10, 10, 11}});
  rules.given.push_back({1, {-100, -200}, {{0, 0}, {10, 70}, {30, 41}, {50, 60}}});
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

void DrawGood(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kGood); }

// Draws the list, then leaves a pen of its own selected.
void DrawAndKeepAPen(Canvas& canvas, const Rect& target) {
  DrawGood(canvas, target);
  canvas.SelectPen(canvas.CreatePen(1, kRed));
}

TEST(CardListChecker, ChecksTheObjectsADrawingMakesAndWhatItLeaves) {
  const testing::CardTotals totals = GoodRules().totals;
  EXPECT_TRUE(testing::CheckCardDrawing(DrawGood, totals).empty());

  testing::CardTotals fewerFilled = totals;
  fewerFilled.filled = 2;
  EXPECT_TRUE(Mentions(testing::CheckCardDrawing(DrawGood, fewerFilled), "brushes made: 4 where 3"));

  const auto faults = testing::CheckCardDrawing(DrawAndKeepAPen, totals);
  EXPECT_TRUE(Mentions(faults, "pens made: 7 where 6"));
  EXPECT_TRUE(Mentions(faults, "drawing objects left: 1"));
  EXPECT_TRUE(Mentions(faults, "keeps the card's pen"));
}

}  // namespace
}  // namespace brelio
