/*
 * Checks the queen of spades shape list against a rules object built here. The rules set the
 * expected shape and point totals, which entries are turned copies of others and with what offset
 * and point order, which entries stand alone, the bounding box for each range of entries, and the
 * exact points of some entries. CheckCardList and CheckCardDrawing turn the rules into fault
 * strings, and each string becomes one failure. The remaining tests check the palette and the two
 * sets of finger-line copies directly on the list from QueenOfSpadesShapes.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <set>

#include "cards/card_list_checker.h"
#include "cards/card_list_tallies.h"
#include "cards/card_points.h"
#include "cards/court_cards.h"
#include "cards/suit_marks.h"

namespace brelio {
namespace {

using testing::AbsolutePoint;
using testing::CardListRules;
using testing::PointOrder;
using testing::TurnedPair;
using testing::TurnedPoint;
using testing::TurnedRun;

// Offset shared by many of the lower figure's pairs; the pairs around them also use other offsets,
// so a pair takes this one only where it is written.
constexpr Point kLowerFace = {21, -6};

// Builds the card's expected description; the list test reads all of it, the drawing test only its
// totals.
CardListRules QueenOfSpadesRules() {
  CardListRules rules;
  // shapes is the entry count, 181, so indices run 0 to 180, the highest index used below; the
  // point fields count points by kind rather than shapes.
  rules.totals = {.shapes = 181, .bezier = 116, .bezierPoints = 1223, .poly = 60,
                  .polyPoints = 208, .rect = 3, .roundRect = 0, .ellipse = 2, .filled = 47};
  // Appends a batch of pairs in order; each pair reads {copy, source, offset, order}, the copy
  // first, as pair 1 from 7 under the comment below shows.
  auto add = [&](std::vector<TurnedPair> pairs) { rules.pairs.insert(rules.pairs.end(), pairs.begin(), pairs.end()); };
  // The lower gown and hair come first, before the shapes they copy.
  add({{1, 7, {2, 6}}, {2, 8, {24, -5}}});
  // The lower figure: face, features, hair, headcloth, bodice, sleeve, in the upper figure's order.
  add(TurnedRun(59, 11, 9, kLowerFace));
  // 68 and 69 keep kLowerFace but are Reversed, while 70 from 22 takes an offset of its own.
  add({{68, 20, kLowerFace, PointOrder::Reversed}, {69, 21, kLowerFace, PointOrder::Reversed}, {70, 22, {33, 11}}});
  // Three from 71 and 23 stop before 74 and 26; the next pair takes 74 from 28, and 26 and 27 are
  // paired later as sources of 176 and 171.
  add(TurnedRun(71, 23, 3, kLowerFace));
  add({{74, 28, {18, -5}}});
  // Four from 75 and 29 stop just before the next pair, 79 from 33.
  add(TurnedRun(75, 29, 4, {23, 1}));
  // Source 34 is skipped between 79 and 80; it is paired later as the source of 177.
  add({{79, 33, {22, -1}}, {80, 35, {26, 3}}, {81, 36, {24, 2}}});
  // Five from 82 and 37 stop just before 87 from 42.
  add(TurnedRun(82, 37, 5, kLowerFace));
  // Source 51 is skipped between 95 from 50 and 96 from 52; it is paired later as the source of
  // 160.
  add({{87, 42, kLowerFace, PointOrder::Reversed}, {88, 43, kLowerFace, PointOrder::Reversed}, {89, 44, {23, 1}},
       {90, 45, {33, 12}}, {91, 46, {22, 3}, PointOrder::Reversed}, {92, 47, {25, 3}, PointOrder::Reversed},
       {93, 48, {22, 3}, PointOrder::Reversed}, {94, 49, {25, 3}, PointOrder::Reversed}, {95, 50, {30, 13}},
       {96, 52, {28, 5}}, {97, 53, {26, 2}}, {98, 54, {26, 2}}});
  // The details: headcloth bars, corner mark, flowers, stripes, scrolls, triangles, hand, sash.
  add({{106, 100, {-3, -44}}, {107, 101, {-3, -44}, PointOrder::Reversed},
       {108, 102, {-13, 6}, PointOrder::Reversed}, {109, 103, {-3, -44}, PointOrder::Reversed},
       {110, 104, {-3, -44}, PointOrder::Reversed}, {111, 105, {-3, -44}, PointOrder::Reversed}});
  // 118 copies 6, the spade given below, while 119 to 122 copy 114 to 117.
  add({{118, 6, {-3, 2}}, {119, 114, {2, 7}}, {120, 115, {-1, 5}}, {121, 116, {-1, 5}}, {122, 117, {-3, 2}}});
  // The sources cross: 132 comes from 127 and 133 from 126.
  add({{132, 127, {-5, 3}, PointOrder::Reversed}, {133, 126, {-5, 6}, PointOrder::Reversed}});
  add({{139, 134, {-6, 2}}, {140, 135, {-6, 2}}, {141, 136, {-4, 5}}, {142, 137, {-4, 8}}, {143, 138, {-4, 8}},
       {147, 144, {18, 2}}, {148, 145, {19, 4}}, {149, 146, {20, 7}}});
  // 157 and 158 copy 56 and 57, 160 copies 51, and 162 and 163 copy 9 and 10; 161, between them,
  // is one of the finger-line copies listed as singles.
  add({{157, 56, {-4, 8}}, {158, 57, {-4, 8}}, {159, 156, {-5, 7}}, {160, 51, {-5, 4}}, {162, 9, {-3, 2}},
       {163, 10, {-3, 2}}});
  add({{166, 128, {-4, 8}, PointOrder::Reversed}, {167, 129, {-4, 8}, PointOrder::Reversed},
       {168, 130, {-4, 8}, PointOrder::Reversed}, {169, 131, {-5, 7}, PointOrder::Reversed}});
  // Each source here was skipped earlier, for example 171 from 27 and 177 from 34.
  add({{171, 27, {0, 2}}, {172, 123, {0, 2}}, {173, 124, {0, 2}}, {174, 125, {0, 2}}, {175, 170, {0, 2}},
       {176, 26, {1, 5}}, {177, 34, {24, 2}}, {178, 55, {23, 1}}, {179, 112, {9, 9}}, {180, 113, {23, 1}}});
  // No partner: the card, the hidden neckline strokes, the two bars of unequal length,
  // the small spades; and the finger lines of the lower hand, second copies of 52-54
  // (the checker takes one copy per entry; LowerHandTakesSecondCopiesOfTheFingerLines
  // checks them).
  rules.singles = {0, 3, 4, 5, 58, 99, 150, 151, 152, 153, 154, 155, 161, 164, 165};
  // Each entry is {first, last, box} with the box as low x, low y, high x, high y. Boxes follow
  // from the given shapes below: entry 58 has origin {301, -451} and points at x -2143 and 2143,
  // giving -1842 to 2444 with both y values -451. The pips 150 to 155 sit at x -1705 to 1795 with
  // half-width 215, giving -1920 to 2010. For 52 to 54, the low x is 52's dx and the low y is 54's
  // dy.
  rules.extents = {
      {0, 0, {-3350, -5766, 3350, 5766}},     {1, 1, {-3349, -122, 2864, 4554}},
      {2, 2, {-2620, 2850, -1260, 5725}},     {3, 3, {-812, -3100, 1304, -2687}},
      {4, 5, {-2284, -3044, -334, -1076}},    {6, 6, {-3034, -5691, -1288, -3541}},
      {7, 7, {-2862, -4548, 3351, 128}},      {8, 8, {1284, -5730, 2644, -2855}},
      {9, 9, {1901, -5360, 2627, -3112}},     {10, 10, {1829, -4496, 2286, -3152}},
      {11, 11, {98, -5775, 2055, -3124}},     {12, 12, {936, -4447, 1278, -4251}},
      {13, 13, {630, -5280, 1240, -5189}},    {14, 14, {811, -4982, 1051, -4882}},
      {15, 15, {955, -4060, 1547, -3981}},    {16, 16, {1292, -5343, 1971, -4272}},
      {17, 17, {491, -5026, 1145, -4776}},    {18, 18, {1589, -5002, 1831, -4879}},
      {19, 19, {1406, -5057, 1945, -4820}},   {20, 20, {1127, -3898, 1409, -3880}},
      {21, 21, {1015, -3744, 1457, -3726}},   {22, 22, {-3355, -5752, 543, -584}},
      {23, 23, {-1285, -5767, 73, -3897}},    {24, 24, {-1020, -5749, 21, -3915}},
      {25, 25, {-1267, -5749, 285, -3341}},   {26, 26, {-1181, -2357, 3318, -470}},
      {27, 27, {-488, -3367, 1666, -3078}},   {28, 28, {-632, -3208, 1926, -2864}},
      {29, 32, {-1104, -3116, 3058, -840}},   {33, 33, {465, -2816, 1471, -1511}},
      {34, 34, {-1051, -1705, 1136, -639}},   {35, 35, {-3274, -3009, -1159, 483}},
      {36, 36, {-1368, -1016, -27, -636}},    {37, 43, {397, -5749, 2067, -5149}},
      {44, 44, {2238, -929, 2900, -505}},     {45, 45, {-3342, -1287, -2045, 323}},
      {46, 49, {-2975, -768, -2446, -293}},   {50, 50, {-2567, -2345, -1282, -704}},
      {51, 51, {-2981, -2797, -1930, -1641}}, {52, 54, {-2809, -2766, -2072, -2231}},
      {55, 55, {2027, -1903, 3250, -828}},    {56, 56, {-3320, -1926, -2756, -987}},
      {57, 57, {-3334, -2063, -2514, -833}},  {58, 58, {-1842, -451, 2444, -451}},
      {59, 67, {-2034, 3118, -77, 5769}},     {68, 69, {-1436, 3720, -994, 3892}},
      {70, 70, {-510, 595, 3388, 5763}},      {71, 73, {-264, 3335, 1306, 5761}},
      {74, 74, {-1908, 2859, 650, 3203}},     {75, 78, {-3035, 841, 1127, 3117}},
      {79, 79, {-1449, 1510, -443, 2815}},    {80, 80, {1185, -480, 3300, 3012}},
      {81, 81, {51, 638, 1392, 1018}},        {82, 86, {-2046, 5143, -376, 5743}},
      {87, 88, {-2029, 5549, -477, 5743}},    {89, 89, {-2877, 506, -2215, 930}},
      {90, 90, {2078, -311, 3375, 1299}},     {91, 94, {2469, 296, 2997, 771}},
      {95, 95, {1312, 717, 2597, 2358}},      {96, 98, {2098, 2236, 2837, 2768}},
      {99, 99, {-2155, 454, 1867, 454}},      {100, 105, {-1102, -5763, -150, -4109}},
      {106, 111, {147, 4065, 1099, 5769}},    {112, 112, {2816, -5505, 3361, -266}},
      {113, 113, {1332, -1128, 1832, -428}},  {114, 114, {-3018, -3637, -2133, -2679}},
      {115, 115, {-3270, -3930, -2670, -3330}}, {116, 116, {-3350, -4009, -2577, -3236}},
      {117, 117, {-3119, -3783, -2846, -3509}}, {118, 118, {1285, 3543, 3031, 5693}},
      {119, 122, {2135, 2686, 3349, 4014}},   {123, 125, {-149, -3919, 762, -3442}},
      {126, 127, {-1866, -2138, -1372, -1568}}, {128, 131, {1527, 869, 2443, 1849}},
      {132, 133, {1367, 1574, 1861, 2141}},   {134, 138, {-1443, -3154, 1305, -866}},
      {139, 143, {-1309, 874, 1437, 3156}},   {144, 146, {1562, -2878, 2742, -1014}},
      {147, 149, {-2724, 1021, -1542, 2880}}, {150, 155, {-1920, -170, 2010, 178}},
      {156, 156, {-3052, -1754, -2689, -1431}}, {157, 159, {2510, 841, 3330, 2071}},
      {160, 161, {1925, 1645, 2976, 2801}},   {162, 163, {-2630, 3114, -1832, 5362}},
      {164, 165, {2066, 2336, 2605, 2768}},   {166, 169, {-2447, -1842, -1532, -861}},
      {170, 170, {109, -4079, 329, -3957}},   {171, 171, {-1666, 3080, 488, 3369}},
      {172, 175, {-762, 3444, 149, 4081}},    {176, 176, {-3317, 475, 1182, 2362}},
      {177, 178, {-3227, 641, 1075, 1904}},   {179, 179, {-3352, 275, -2807, 5514}},
      {180, 180, {-1809, 429, -1309, 1129}},
  };
  // Copies the shared spade mark so it can stand as the points of entry 6 below.
  const std::vector<Point> spade(std::begin(suit_marks::kSpade), std::end(suit_marks::kSpade));
  // One pip outline of 37 points: the last equals the first, and point i mirrors point 36 - i with
  // y negated. Six entries share it.
  const std::vector<Point> pip = {
      {-215, 0},  {-161, -49}, {-121, -84}, {-86, -111}, {-49, -140}, {3, -174},  {40, -169},  {85, -169},
      {130, -128}, {130, -88}, {137, -58},  {122, -30},  {91, -14},   {159, -21}, {197, -44},  {215, -77},
      {215, -37}, {215, 1},    {215, 0},    {215, -1},   {215, 37},   {215, 77},  {197, 44},   {159, 21},
      {91, 14},   {122, 30},   {137, 58},   {130, 88},   {130, 128},  {85, 169},  {40, 169},   {3, 174},
      {-49, 140}, {-86, 111},  {-121, 84},  {-161, 49},  {-215, 0}};
  // Each entry is {index, origin, points, box}, with points and box relative to the origin. For
  // example, 113 at {1582, -778} with box -250..250 by -350..350 covers 1332..1832 by -1128..-428,
  // its extents above. Entries with no points are given by their box alone.
  rules.given = {
      {0, {0, 0}, {}, {-3350, -5766, 3350, 5766}},
      {6, {-2161, -4616}, spade},
      {7, {2401, -2972}, {{-2305, -1576}, {-1965, -966}, {-1443, -478}, {-818, -549}, {310, 148}, {620, 317},
                          {950, 655}, {950, 1439}, {950, 2307}, {937, 3100}, {-784, 3100}, {-2432, 3100},
                          {-4603, 3087}, {-4801, 2724}, {-4947, 2200}, {-5263, 1899}, {-4058, 725}, {-3756, 491},
                          {-3756, 196}, {-3436, -57}, {-3115, -310}, {-2800, -610}}},
      {11, {192, -5775}, {{1861, 0}, {1769, 672}, {1863, 1497}, {1399, 2142}, {809, 2651}, {513, 2036},
                          {-94, 1496}, {-22, 1025}, {426, 765}, {275, 0}, {823, 0}, {1207, 0}, {1861, 0}}},
      {58, {301, -451}, {{-2143, 0}, {2143, 0}}},
      {99, {-144, 454}, {{-2011, 0}, {2011, 0}}},
      {112, {3350, -5505}, {{0, 0}, {-243, 282}, {-528, 929}, {-26, 926}, {-84, 1118}, {-220, 1168}, {-370, 1035},
                            {-60, 1478}, {-168, 2285}, {-252, 2426}, {-413, 3392}, {-168, 3121}, {11, 3254},
                            {-534, 3165}, {-302, 3739}, {-15, 3664}, {-511, 3463}, {-445, 4709}, {-100, 5239},
                            {-100, 4895}, {-100, 4577}, {-100, 4207}, {0, 4163}, {0, 4119}, {0, 4075}}},
      {113, {1582, -778}, {}, {-250, -350, 250, 350}},
      {114, {-8097, -1687}, {{5602, -992}, {5798, -1913}, {5232, -1885}, {5106, -1950}, {5554, -1905},
                             {5677, -1523}, {5609, -1068}, {5512, -1304}, {5359, -1478}, {5079, -1384},
                             {5183, -1096}, {5441, -1075}, {5647, -1016}, {5790, -1096}, {5964, -1272},
                             {5899, -1667}, {5824, -1528}, {5631, -1393}, {5593, -998}}},
      {115, {-2970, -3630}, {}, {-300, -300, 300, 300}},
      {116, {-3067, -4009}, {{0, 0}, {-80, 281}, {-283, 490}, {-3, 570}, {207, 773}, {287, 493}, {490, 283},
                             {223, 178}}},
      {117, {-3019, -3646}, {{0, -137}, {-28, -36}, {-100, 36}, {0, 65}, {73, 137}, {101, 37}, {173, -36},
                             {78, -73}}},
      {150, {-1705, 4}, pip}, {151, {-1005, 4}, pip}, {152, {-305, 4}, pip}, {153, {395, 4}, pip},
      {154, {1095, 4}, pip}, {155, {1795, 4}, pip},
      {180, {-1559, 779}, {}, {-250, -350, 250, 350}},
  };
  return rules;
}

// Each fault becomes its own non-fatal failure, so one run reports every mismatch rather than
// stopping at the first.
TEST(QueenOfSpades, ListKeepsItsCountsCopiesAndExtents) {
  for (const std::string& fault : testing::CheckCardList(QueenOfSpadesShapes(), QueenOfSpadesRules())) {
    ADD_FAILURE() << fault;
  }
}

TEST(QueenOfSpades, DrawsEveryShapeWithItsOwnPenAndLeavesTheCanvasAsItWas) {
  // The drawing check gets only the totals, not the pairs, singles, extents or given points.
  for (const std::string& fault : testing::CheckCardDrawing(DrawQueenOfSpades, QueenOfSpadesRules().totals)) {
    ADD_FAILURE() << fault;
  }
}

// The description names the pen widths and colours the card uses, not how often.
TEST(QueenOfSpades, UsesOnlyThePensAndFillsItsDescriptionNames) {
  using namespace card_colour;
  // The sets are compared exactly, so a width or colour missing from the card, or one extra,
  // fails; silver is expected among fills only.
  const testing::CardListPalette palette = testing::PaletteOf(QueenOfSpadesShapes());
  EXPECT_EQ(palette.penWidths, (std::set<int>{20, 30, 50, 60, 80, 100, 120, 140, 150, 200}));
  EXPECT_EQ(palette.penColours, (std::set<Colour>{kBlack, kWhite, kRed, kDarkRed, kYellow}));
  EXPECT_EQ(palette.fillColours, (std::set<Colour>{kBlack, kWhite, kRed, kDarkRed, kYellow, kSilver}));
}

TEST(QueenOfSpades, FingerLinesAreOneListAtThreeOffsets) {
  const std::span<const CardShape> list = QueenOfSpadesShapes();
  // Origins of entries 52, 53 and 54: x rises by 198 then 200, y falls by 103 then 100.
  const Point offsets[] = {{-2809, -2563}, {-2611, -2666}, {-2411, -2766}};
  for (int i = 0; i < 3; ++i) {
    const CardShape& line = list[52 + i];
    EXPECT_EQ((Point{line.dx, line.dy}), offsets[i]) << "entry " << 52 + i;
    // Every line must hold the same points as 52, so only dx and dy tell the three apart.
    EXPECT_TRUE(std::equal(line.points.begin(), line.points.end(), list[52].points.begin(), list[52].points.end()))
        << "entry " << 52 + i;
  }
}

TEST(QueenOfSpades, LowerHandTakesSecondCopiesOfTheFingerLines) {
  const std::span<const CardShape> list = QueenOfSpadesShapes();
  const std::pair<int, int> copies[] = {{161, 52}, {164, 53}, {165, 54}};
  for (const auto& [copy, source] : copies) {
    const CardShape& line = list[copy];
    EXPECT_EQ(line.kind, list[source].kind) << "entry " << copy;
    EXPECT_EQ(line.penWidth, list[source].penWidth) << "entry " << copy;
    // ASSERT, so the point loop never reads past the shorter list.
    ASSERT_EQ(line.points.size(), list[source].points.size()) << "entry " << copy;
    for (int k = 0; k < static_cast<int>(line.points.size()); ++k) {
      // The copy's point k, placed by its own origin, must equal what TurnedPoint gives for the
      // source's point k at offset {-6, 2} in the same order.
      EXPECT_EQ(AbsolutePoint(line, k), TurnedPoint(list[source], k, {-6, 2}, PointOrder::Same))
          << "entry " << copy << " point " << k;
    }
  }
}

}  // namespace
}  // namespace brelio
