#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

#include "cards/card_list_checker.h"
#include "cards/card_points.h"
#include "cards/court_card_rules.h"
#include "cards/court_cards.h"
#include "cards/suit_marks.h"
#include "cards/two_leaf_stem.h"

namespace brelio {
namespace {

using testing::AbsolutePoint;
using testing::CardListRules;
using testing::PointOrder;
using testing::TurnedPair;
using testing::TurnedPoint;
using testing::TurnedRun;

constexpr Point kBand = {-2, 16};      // the lower figure's middle band, about (-1, 8)
constexpr Point kBandNear = {-4, 16};  // some of its rows, about (-2, 8)
constexpr Point kLowerHead = {0, 8};   // the lower head, about (0, 4)
constexpr Point kCentre = {0, 0};

std::vector<Point> Points(const Point* begin, const Point* end) { return {begin, end}; }

}  // namespace

testing::CardListRules testing::QueenOfApplesRules() {
  CardListRules rules;
  rules.totals = {.shapes = 188, .bezier = 119, .bezierPoints = 890, .poly = 58,
                  .polyPoints = 338, .rect = 4, .roundRect = 0, .ellipse = 7, .filled = 65};
  auto add = [&](std::vector<TurnedPair> pairs) { rules.pairs.insert(rules.pairs.end(), pairs.begin(), pairs.end()); };
  add({{3, 2, {4, 16}}});
  // The lower figure's part of the middle band; the lower sleeve (55) answers shape 27 with
  // some points of its own, and the D (52) answers shape 24 (LeftArcIsTheRightArcTurnedAndClosedIntoAD).
  add(TurnedRun(50, 14, 2, kBand));
  add(TurnedRun(53, 25, 2, kBandNear));
  add({{55, 27, kBandNear, PointOrder::Same, {0, 1, 2, 3, 6, 9, 12, 13, 14, 15}, 89},
       {56, 28, kBand, PointOrder::Reversed}});
  add(TurnedRun(57, 29, 5, kBand));
  add(TurnedRun(62, 34, 2, kBandNear));
  add(TurnedRun(64, 36, 2, kBand));
  add({{66, 38, kBandNear, PointOrder::Reversed}, {67, 39, kBandNear, PointOrder::Reversed}, {68, 40, kBand}});
  add(TurnedRun(69, 41, 3, kBandNear));
  add(TurnedRun(72, 44, 6, kBand));
  // The lower hood, corner mark and hidden lip lines.
  add(TurnedRun(116, 4, 3, kLowerHead));
  add(TurnedRun(119, 8, 4, {-2, 8}));
  add(TurnedRun(123, 12, 2, kLowerHead));
  // The lower head, in the upper head's order; it has no mouth of its own here.
  add({{125, 80, kLowerHead, PointOrder::Reversed}});
  add(TurnedRun(126, 81, 8, kLowerHead));
  add(TurnedRun(134, 89, 3, kLowerHead));
  add(TurnedRun(137, 93, 9, kLowerHead));
  add({{146, 102, kLowerHead, PointOrder::Reversed}, {147, 103, kLowerHead}});
  for (int i = 0; i < 5; ++i) add({{148 + i, 104 + i, kLowerHead, PointOrder::Reversed}});
  add(TurnedRun(153, 109, 6, kLowerHead));
  add({{159, 115, {-2, 8}}});
  // Turned exactly about the centre: lips and mouth, blossoms, centre details, arrowheads.
  add({{162, 92, kCentre}, {163, 160, kCentre}, {164, 161, kCentre}});
  add(TurnedRun(169, 165, 3, kCentre));
  add({{174, 173, kCentre}, {175, 16, kCentre}, {176, 22, kCentre}, {177, 17, kCentre}, {178, 23, kCentre},
       {179, 172, kCentre}});
  add(TurnedRun(182, 180, 2, kCentre));
  add({{184, 18, kCentre}, {185, 19, kCentre}, {186, 20, kCentre, PointOrder::Reversed},
       {187, 21, kCentre, PointOrder::Reversed}});
  // No partner: the card and its second border, the neckline arc, the centre ornament; and
  // three the checker cannot pair, which tests of their own follow: the arc right of the
  // centre and the D that answers it with points of its own beyond the arc, and the lower
  // stem painted again, a second copy of shape 115 (the checker takes one copy per entry).
  rules.singles = {0, 1, 7, 24, 52, 78, 79, 168};
  rules.extents = {
      {0, 0, {-3350, -5766, 3350, 5766}},      {1, 1, {-3350, -5758, 3350, 5774}},
      {2, 2, {-3359, -4535, 3411, 1105}},      {3, 3, {-3407, -1089, 3363, 4551}},
      {4, 4, {-1978, -5723, -91, -2873}},      {5, 5, {-1535, -4544, -902, -3197}},
      {6, 6, {-1883, -5271, -772, -3015}},     {7, 7, {-1349, -3262, 1035, -2956}},
      {8, 8, {-3369, -5356, -1359, -3723}},    {9, 9, {-2602, -5485, -2364, -5168}},
      {10, 10, {-2453, -5669, -1719, -5406}},  {11, 11, {-2469, -5634, -1811, -5464}},
      {12, 13, {-421, -3882, -34, -3727}},     {14, 14, {-2259, -2831, 2265, -1897}},
      {15, 15, {-1807, -3093, 1708, -2378}},   {16, 17, {-1547, -2254, 1872, -564}},
      {18, 18, {-368, -2029, 383, -638}},      {19, 19, {-157, -1953, 143, -1260}},
      {20, 21, {-701, -2076, 716, -588}},      {22, 23, {-1461, -2003, 1702, -676}},
      {24, 24, {694, -885, 1534, 681}},        {25, 25, {994, -472, 1394, 328}},
      {26, 26, {-810, -494, 727, -309}},       {27, 27, {2378, -1658, 3330, -271}},
      {28, 28, {2395, -1083, 3295, -105}},     {29, 32, {-3042, -2349, -1876, -1044}},
      {33, 33, {-2561, -1814, -2361, -1614}},  {34, 37, {-3262, -2567, -1610, -555}},
      {38, 39, {-1336, -1509, 1400, -689}},    {40, 40, {2213, -2713, 3312, -1318}},
      {41, 43, {2865, -2498, 3305, -1805}},    {44, 44, {1297, -2716, 2824, 1570}},
      {45, 45, {1598, -2509, 2607, 1163}},     {46, 47, {1432, -2709, 2784, 1534}},
      {48, 49, {-3061, -314, -2361, 486}},     {50, 51, {-2267, 1913, 2257, 3109}},
      {52, 52, {-1671, -726, -698, 909}},      {53, 54, {-1398, -312, 806, 510}},
      {55, 55, {-3352, 266, -2327, 1674}},     {56, 56, {-3297, 121, -2397, 1099}},
      {57, 60, {1874, 1060, 3040, 2365}},      {61, 61, {2359, 1630, 2559, 1830}},
      {62, 63, {1606, 1745, 2534, 2583}},      {64, 65, {2405, 571, 3260, 1651}},
      {66, 67, {-1404, 705, 1332, 1525}},      {68, 68, {-3314, 1334, -2215, 2729}},
      {69, 71, {-3309, 1821, -2869, 2514}},    {72, 72, {-2826, -1554, -1299, 2732}},
      {73, 73, {-2609, -1147, -1600, 2525}},   {74, 75, {-2786, -1518, -1434, 2725}},
      {76, 77, {2359, -470, 3059, 330}},       {78, 78, {-700, -364, 702, 348}},
      {79, 79, {-202, -142, 198, 158}},        {80, 80, {-1190, -3360, 820, -3360}},
      {81, 87, {-1347, -4261, 1004, -3102}},   {88, 88, {-1101, -5767, 882, -3116}},
      {89, 96, {-971, -5335, 499, -3973}},     {97, 97, {627, -5759, 2385, -3889}},
      {98, 102, {-1033, -5763, 689, -5293}},   {103, 108, {960, -5735, 1989, -4101}},
      {109, 110, {186, -5742, 2488, -2752}},   {111, 114, {268, -5008, 2219, -2790}},
      {115, 115, {2462, -3596, 3347, -2643}},  {116, 118, {91, 2881, 1978, 5731}},
      {119, 122, {1357, 3731, 3367, 5677}},    {123, 124, {34, 3735, 421, 3890}},
      {125, 125, {-820, 3368, 1190, 3368}},    {126, 132, {-1004, 3110, 1347, 4269}},
      {133, 133, {-882, 3124, 1101, 5775}},    {134, 140, {-499, 4251, 971, 5343}},
      {141, 141, {-2385, 3897, -627, 5767}},   {142, 146, {-689, 5301, 1033, 5771}},
      {147, 152, {-1989, 4109, -960, 5743}},   {153, 154, {-2488, 2760, -186, 5750}},
      {155, 158, {-2219, 2798, -268, 5016}},   {159, 159, {-3349, 2651, -2464, 3604}},
      {160, 161, {-374, -3897, -83, -3690}},   {162, 162, {-45, 3973, 547, 4052}},
      {163, 164, {83, 3690, 374, 3897}},       {165, 167, {2334, -3964, 3107, -3191}},
      {168, 168, {-3347, 2643, -2462, 3596}},  {169, 171, {-3107, 3191, -2334, 3964}},
      {172, 172, {849, -659, 1517, 520}},      {173, 173, {-822, -648, 675, -444}},
      {174, 174, {-675, 444, 822, 648}},       {175, 178, {-1872, 564, 1547, 2254}},
      {179, 179, {-1517, -520, -849, 659}},    {180, 181, {-3313, -1049, -2926, 42}},
      {182, 183, {2926, -42, 3313, 1049}},     {184, 187, {-716, 588, 701, 2076}},
  };
  const std::vector<Point> stem(std::begin(two_leaf_stem::kStem.points), std::end(two_leaf_stem::kStem.points));
  const std::vector<Point> star = {{0, 0}, {-80, 281}, {-283, 490}, {-3, 570}, {207, 773}, {287, 493}, {490, 283},
                                   {223, 178}};
  rules.given = {
      {0, {0, 0}, {}, {-3350, -5766, 3350, 5766}},
      {1, {0, 8}, {}, {-3350, -5766, 3350, 5766}},
      {8, {-2364, -5116}, Points(std::begin(suit_marks::kAppleBody), std::end(suit_marks::kAppleBody))},
      {9, {-2602, -5450}, Points(std::begin(suit_marks::kAppleStem), std::end(suit_marks::kAppleStem))},
      {10, {-1828, -5436}, Points(std::begin(suit_marks::kAppleLeaf), std::end(suit_marks::kAppleLeaf))},
      {11, {-2469, -5464}, Points(std::begin(suit_marks::kAppleVein), std::end(suit_marks::kAppleVein))},
      {78, {-700, -260}, {{0, 0}, {458, -104}, {916, -38}, {1296, 80}, {1201, 260}, {1275, 414}, {1402, 582},
                          {997, 608}, {604, 582}, {164, 496}, {153, 342}, {128, 155}, {0, 0}}},
      {79, {-2, 8}, {}, {-200, -150, 200, 150}},
      {88, {1154, -5767}, {{-2227, 0}, {-2135, 672}, {-2255, 1733}, {-1765, 2142}, {-1175, 2651}, {-879, 2036},
                           {-272, 1496}, {-344, 1025}, {-792, 765}, {-641, 0}, {-1189, 0}, {-1573, 0},
                           {-2227, 0}}},
      {97, {-585, -5759}, {{2944, 0}, {2106, 0}, {1659, 0}, {1212, 0}, {1422, 722}, {1838, 1300}, {2270, 1870},
                           {2370, 1800}, {2470, 1712}, {2753, 1545}, {2803, 1008}, {2752, 723}, {2970, 0}}},
      {115, {-2617, -1645}, stem},
      {165, {2714, -3585}, {}, {-300, -300, 300, 300}},
      {166, {2617, -3964}, star},
      {167, {2667, -3598}, {{0, -137}, {-28, -36}, {-100, 36}, {0, 65}, {73, 137}, {101, 37}, {173, -36},
                            {78, -73}}},
      {169, {-2714, 3585}, {}, {-300, -300, 300, 300}},
      {172, {1194, -72}, {{323, -579}, {-48, -587}, {-333, -331}, {-345, 15}, {-297, 371}, {-62, 549}, {237, 592}}},
  };
  // The description names the pen widths and colours the card uses, not how often.
  using namespace card_colour;
  rules.palette = testing::CardListPalette{
      .penWidths = {10, 20, 25, 30, 50, 60, 70, 80, 100, 120, 140, 150, 200},
      .penColours = {kBlack, kWhite, kRed, kDarkRed, kYellow, kLightYellow},
      .fillColours = {kBlack, kWhite, kRed, kDarkRed, kYellow, kBrown, kGreen, kDarkPurple}};
  // The border and the strokes that paint past the card's edges as its description has
  // them: by the points or boxes it gives them, in words, or as turned copies of those.
  rules.overhangs = {{0, 3}, {55, 55}, {88, 88}, {97, 97}, {99, 99}, {101, 101}, {105, 105}, {110, 110}, {133, 133},
                      {141, 141}, {143, 143}, {145, 145}, {149, 149}, {154, 154}};
  return rules;
}

namespace {

// Left of the centre the arc right of the centre comes back turned, exactly at its three
// middle points, and three stored points close it into a D.
TEST(QueenOfApples, LeftArcIsTheRightArcTurnedAndClosedIntoAD) {
  const std::span<const CardShape> list = QueenOfApplesShapes();
  const CardShape& d = list[52];
  const CardShape& arc = list[24];
  ASSERT_EQ(d.kind, ShapeKind::Bezier);
  ASSERT_EQ(d.points.size(), 10u);
  EXPECT_EQ(d.filled, Fill::Filled);
  EXPECT_EQ(d.brushColor, card_colour::kBlack);
  EXPECT_EQ(d.penColor, arc.penColor);
  EXPECT_EQ(d.penWidth, arc.penWidth);
  EXPECT_EQ((Point{d.dx, d.dy}), (Point{1494, -872}));
  EXPECT_EQ((Point{arc.dx, arc.dy}), (Point{1494, -872}));
  for (int k = 0; k < 7; ++k) {
    const Point turned = TurnedPoint(arc, k, kBandNear, PointOrder::Same);
    const Point got = AbsolutePoint(d, k);
    const int limit = (k >= 2 && k <= 4) ? 0 : 104;
    EXPECT_LE(std::abs(got.x - turned.x), limit) << "point " << k;
    EXPECT_LE(std::abs(got.y - turned.y), limit) << "point " << k;
  }
  EXPECT_EQ(d.points[7], (Point{-3150, 613}));
  EXPECT_EQ(d.points[8], (Point{-3165, 1133}));
  EXPECT_EQ(d.points[9], (Point{-3141, 1737}));
}

// The lower stem is painted twice: turned about (-1, 4) before the lower head's blossom is
// drawn, and again exactly about the centre.
TEST(QueenOfApples, LowerStemIsPaintedTwice) {
  const std::span<const CardShape> list = QueenOfApplesShapes();
  const CardShape& again = list[168];
  const CardShape& stem = list[115];
  EXPECT_EQ(again.kind, stem.kind);
  EXPECT_EQ(again.penWidth, stem.penWidth);
  EXPECT_EQ(again.brushColor, stem.brushColor);
  ASSERT_EQ(again.points.size(), stem.points.size());
  for (int k = 0; k < static_cast<int>(stem.points.size()); ++k) {
    EXPECT_EQ(AbsolutePoint(again, k), TurnedPoint(stem, k, kCentre, PointOrder::Same)) << "point " << k;
  }
}

// Entries drawn from another entry's points, moved: the fingers, the rosette's ribbons, and
// the hair strands and neck bands that share points.
TEST(QueenOfApples, SharedPointsAreShared) {
  const std::span<const CardShape> list = QueenOfApplesShapes();
  auto stored = [&](int index) { return std::vector<Point>(list[index].points.begin(), list[index].points.end()); };
  auto offset = [&](int index) { return Point{list[index].dx, list[index].dy}; };
  for (int finger : {42, 43}) {
    EXPECT_EQ(stored(finger), stored(41)) << "entry " << finger;
    const Point step = {offset(finger).x - offset(finger - 1).x, offset(finger).y - offset(finger - 1).y};
    EXPECT_EQ(step.y, -223) << "entry " << finger;
    EXPECT_TRUE(step.x == -13 || step.x == -14) << "entry " << finger;
  }
  EXPECT_EQ(stored(30), stored(29));
  EXPECT_EQ((Point{offset(30).x - offset(29).x, offset(30).y - offset(29).y}), (Point{-609, 727}));
  EXPECT_EQ(stored(32), stored(31));
  EXPECT_EQ((Point{offset(32).x - offset(31).x, offset(32).y - offset(31).y}), (Point{661, 467}));
  EXPECT_EQ(stored(112), stored(111));
  EXPECT_EQ(offset(111), (Point{550, -4734}));
  EXPECT_EQ(offset(112), (Point{650, -4834}));
  EXPECT_EQ(offset(113), (Point{750, -4934}));
  EXPECT_EQ(offset(114), (Point{890, -5034}));
  EXPECT_EQ(list[111].points[0], (Point{41, -74}));
  EXPECT_EQ(list[111].points[1], (Point{-282, 1044}));
  EXPECT_EQ(list[113].points[0], (Point{41, -74}));
  EXPECT_EQ(list[113].points[1], (Point{-282, 1044}));
  EXPECT_EQ(list[114].points[1], (Point{-282, 1044}));
  const Point bandOffsets[] = {{-1005, -3486}, {-1005, -3626}, {-1005, -3786}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(offset(82 + i), bandOffsets[i]) << "entry " << 82 + i;
    EXPECT_EQ(list[82 + i].points[1], (Point{651, 277})) << "entry " << 82 + i;
    EXPECT_EQ(list[82 + i].points[2], (Point{1277, 165})) << "entry " << 82 + i;
  }
}

}  // namespace
}  // namespace brelio
