/*
 * Builds the rules a list checker applies to the king of spades card's shapes, and tests its pips.
 * The rules give kind totals, pairs of entries where one is a turned copy of another about a
 * point, entries with no partner, bounding extents, points given outright, and entries allowed
 * past the card's edges. The pip test rebuilds each pip from the kPip outline and an angle, then
 * compares it with the stored shape.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "cards/card_list_checker.h"
#include "cards/court_card_rules.h"
#include "cards/court_cards.h"
#include "cards/suit_marks.h"

namespace brelio {
namespace {

using testing::CardListRules;
using testing::PointOrder;
using testing::TurnedPair;
using testing::TurnedRun;

constexpr Point kCentre = {0, 0};

// The pips along the left band: the first is given point for point, the others are it
// turned about its centre by an angle (clockwise on the card when positive).
constexpr Point kPip[] = {
    {0, -190}, {43, -143}, {75, -107}, {98, -76},   {124, -43},  {154, 3},    {150, 36},   {150, 75},
    {114, 115}, {78, 115}, {51, 122},  {26, 108},   {12, 81},    {18, 141},   {39, 175},   {68, 190},
    {33, 190}, {-1, 190},  {0, 190},   {1, 190},    {-33, 190},  {-68, 190},  {-39, 175},  {-18, 141},
    {-12, 81}, {-26, 108}, {-51, 122}, {-78, 115},  {-114, 115}, {-150, 75},  {-150, 36},  {-154, 3},
    {-124, -43}, {-98, -76}, {-75, -107}, {-43, -143}, {0, -190}};

// One pip to check: its index in the shape list, its expected dx and dy, and the angle kPip is
// turned by.
struct PipCase {
  int entry;
  Point offset;
  double degrees;
};
// Entry 70 has angle 0, so its points must be kPip itself; the given rule for entry 70 checks the
// same points.
constexpr PipCase kPips[] = {
    {70, {-865, -496}, 0},    {71, {-945, -1196}, -20}, {72, {-885, 204}, 0},   {73, {-1115, -1796}, -35},
    {74, {-1445, -2396}, -45}, {75, {-1085, 904}, 20},  {76, {-1365, 1504}, 35}, {77, {-1705, 2104}, 45},
};

}  // namespace

testing::CardListRules testing::KingOfSpadesRules() {
  CardListRules rules;
  // The kinds add up to the shape count: 150 bezier + 35 poly + 1 rect + 3 ellipse = 189.
  rules.totals = {.shapes = 189, .bezier = 150, .bezierPoints = 1557, .poly = 35, .polyPoints = 105, .rect = 1,
                  .ellipse = 3, .filled = 48};
  auto add = [&](std::vector<TurnedPair> pairs) { rules.pairs.insert(rules.pairs.end(), pairs.begin(), pairs.end()); };
  // The third field is the centre of the turn given doubled, as {1, 0} below stands for (0.5, 0);
  // so {0, 4} turns about (0, 2).
  add({{2, 1, {0, 4}}});
  // A run pairs the given count of entries in step: here entries 7 to 9 answer entries 4 to 6.
  add(TurnedRun(7, 4, 3, kCentre));
  add({{80, 3, kCentre}});
  // The lower head and the right robe, in the order of their sources; the left beard
  // curl turns about (0.5, 0).
  add(TurnedRun(81, 10, 36, kCentre));
  add({{117, 46, {1, 0}}});
  // Entries 118 to 150 answer 47 to 79, so with the run above only entry 117 needs its own centre.
  add(TurnedRun(118, 47, 33, kCentre));
  add({{160, 159, kCentre}});
  add(TurnedRun(168, 162, 6, kCentre));
  // The lower sword: no first wrap, no pommel.
  add(TurnedRun(175, 151, 3, kCentre));
  add(TurnedRun(178, 155, 4, kCentre));
  add({{182, 174, kCentre}});
  // Entry 185 answers 184 with its points in reverse order.
  add({{185, 184, {50, 30}, PointOrder::Reversed}, {188, 187, kCentre}});
  // Entries that pair with nothing; with the pairs they cover all 189 entries.
  rules.singles = {0, 154, 161, 183, 186};
  rules.extents = {
      {0, 0, kCardBox},
      {4, 6, {-1703, -3050, 409, 2737}},
      {10, 10, {-530, -5036, 2312, -2277}},
      {11, 11, {-2232, -4968, 226, -2533}},
      {12, 12, {-1869, -5764, 2522, -4739}},
      {48, 50, {-2877, -2967, -680, 2563}},
      {53, 53, {-3350, -905, -2371, 1741}},
      {56, 56, {-3118, -492, -2451, 708}},
      {67, 67, {-2916, -2706, -2864, -2628}},
      {68, 69, {-365, -2574, 653, -1192}},
      {78, 79, {-2380, -2574, -1362, -562}},
      {151, 151, {2824, -4979, 3324, -1120}},
      {162, 167, {1712, -4665, 2251, -3110}},
      {174, 174, {2860, -4658, 3341, -1159}},
      {183, 183, {-661, -848, 676, 882}},
  };
  // One stroke shared by entries 4, 5 and 6, which differ only in x offset: -1468, -968 and -1218.
  const std::vector<Point> sash = {{0, 0}, {1377, 1814}, {1084, 4024}, {-235, 5787}};
  const std::vector<Point> bar = {{-519, 0}, {519, 0}};
  // A box used for entries 187 and 188, which mirror each other about y = 0.
  const DesignBox dot = {-125, -125, 125, 125};
  rules.given = {
      {1, {2432, -3888}, {{900, 1290}, {900, 4200}, {-547, 4200}, {-5756, 4200}, {-5751, 1290}, {-4225, 638},
                          {-746, 843}, {-373, 941}}},
      {2, {2432, -3888}, {{-5764, 6490}, {-5764, 3580}, {-4317, 3580}, {892, 3580}, {887, 6490}, {-639, 7142},
                          {-4118, 6937}, {-4491, 6839}}},
      {3, {-2285, -4496}, {std::begin(suit_marks::kSpade), std::end(suit_marks::kSpade)}},
      {4, {-1468, -3050}, sash},
      {5, {-968, -3050}, sash},
      {6, {-1218, -3050}, sash},
      {70, {-865, -496}, {std::begin(kPip), std::end(kPip)}},
      {151, {3324, -4820}, {{0, 0}, {-132, -159}, {-500, 159}, {-500, 3651}, {0, 3700}, {0, 0}}},
      {152, {3321, -1188}, {{0, 0}, {0, 100}, {0, 200}, {0, 300}, {-204, 300}, {-358, 418}, {-572, 360},
                            {-645, 258}, {-687, 97}, {-466, 0}, {-318, 0}, {-201, 0}, {0, 0}}},
      {153, {3311, -888}, {{0, 0}, {0, 740}, {-211, 740}, {-340, 677}, {-340, 0}, {0, 0}}},
      {161, {3166, -50}, {}, {-150, -150, 150, 150}},
      {183, {-408, -848}, {{-100, 0}, {237, 0}, {574, 0}, {1084, 0}, {955, 489}, {889, 943}, {955, 1730},
                           {573, 1730}, {236, 1730}, {-253, 1730}, {-107, 983}, {-14, 577}, {-100, 0}}},
      {184, {110, -798}, bar},
      {185, {-60, 828}, bar},
      {186, {0, -330}, {{0, 0}, {-330, 330}, {0, 660}, {330, 330}, {0, 0}}},
      {187, {0, -380}, {}, dot},
      {188, {0, 380}, {}, dot},
  };
  // The border and the strokes that paint past the card's edges as its description has
  // them: by the points or boxes it gives them, in words, or as turned copies of those.
  rules.overhangs = {{0, 0}, {12, 12}, {53, 53}, {83, 83}, {124, 124}, {151, 152}, {175, 176}};
  return rules;
}

namespace {

TEST(KingOfSpades, PipsAreTheFirstPipTurnedToTheNearestUnit) {
  const auto shapes = KingOfSpadesShapes();
  for (const PipCase& pip : kPips) {
    // Tags each failure with the entry number, since all eight pips share one loop.
    SCOPED_TRACE(pip.entry);
    const CardShape& shape = shapes[pip.entry];
    EXPECT_EQ(shape.kind, ShapeKind::Bezier);
    EXPECT_EQ(shape.penColor, card_colour::kWhite);
    EXPECT_EQ(shape.brushColor, card_colour::kWhite);
    EXPECT_EQ(shape.filled, Fill::Filled);
    EXPECT_EQ((Point{shape.dx, shape.dy}), pip.offset);
    // Asserted, so the loop below never indexes past the stored points.
    ASSERT_EQ(shape.points.size(), std::size(kPip));
    // Degrees to radians, with acos(-1) as pi: -20 degrees gives about -0.349.
    const double angle = pip.degrees * std::acos(-1.0) / 180.0;
    for (std::size_t k = 0; k < std::size(kPip); ++k) {
      // Turns each kPip point about the shape's own origin. For (0, -190) at 45 degrees this gives
      // about (134.35, -134.35).
      const double x = kPip[k].x * std::cos(angle) - kPip[k].y * std::sin(angle);
      const double y = kPip[k].x * std::sin(angle) + kPip[k].y * std::cos(angle);
      // Stored points are whole numbers, so a gap of up to one unit is allowed in each coordinate.
      EXPECT_LE(std::abs(shape.points[k].x - x), 1.0) << k;
      EXPECT_LE(std::abs(shape.points[k].y - y), 1.0) << k;
    }
  }
}

}  // namespace
}  // namespace brelio
