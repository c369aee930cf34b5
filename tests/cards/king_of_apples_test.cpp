/*
 * Checks the king of apples shape list in three tests against rules built in this file. The list
 * checker compares the shapes with the expected totals, half-turn pairs, singles, extents and
 * spelled-out entries. The tally test counts pen widths, pen colours and fills directly, and the
 * drawing check takes only the totals. Each test calls KingOfApplesShapes or KingOfApplesRules
 * afresh, so no state passes between the tests.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <vector>

#include "cards/card_list_checker.h"
#include "cards/card_list_tallies.h"
#include "cards/court_cards.h"
#include "cards/suit_marks.h"

namespace brelio {
namespace {

using testing::CardListRules;
using testing::PointOrder;
using testing::TurnedPair;
using testing::TurnedRun;
using namespace card_colour;

constexpr Point kCentre = {0, 0};

// Kept in this file's anonymous namespace and sets no tallies or overhangs; the tallies are
// checked by their own test below.
CardListRules KingOfApplesRules() {
  CardListRules rules;
  // The kinds add up to the shape count: 86 + 108 + 1 + 30 = 225.
  rules.totals = {.shapes = 225, .bezier = 86, .bezierPoints = 950, .poly = 108, .polyPoints = 356, .rect = 1,
                  .ellipse = 30, .filled = 86};
  auto add = [&](std::vector<TurnedPair> pairs) { rules.pairs.insert(rules.pairs.end(), pairs.begin(), pairs.end()); };
  // The lower ground's straight upper edge lies 420 units below the turned one.
  add({{59, 1, kCentre, PointOrder::Same, {3, 4, 5}, 420}});
  add(TurnedRun(60, 2, 4, kCentre));
  // The lower sword, fist, cuff and head; the lower eyebrow turns about (5, 0).
  add(TurnedRun(64, 6, 19, kCentre));
  // {10, 0} is the eyebrow's turning point (5, 0) in the doubled form.
  add({{83, 25, {10, 0}}});
  add(TurnedRun(84, 26, 33, kCentre));
  // The robe's trimmings.
  add(TurnedRun(172, 117, 3, kCentre));
  add(TurnedRun(175, 121, 6, kCentre));
  add({{181, 131, kCentre}, {182, 132, kCentre}});
  add(TurnedRun(183, 135, 17, kCentre));
  add({{200, 161, kCentre}});
  add(TurnedRun(201, 167, 5, kCentre));
  add(TurnedRun(206, 152, 5, kCentre));
  add(TurnedRun(211, 158, 2, kCentre));
  add(TurnedRun(213, 162, 5, kCentre));
  add(TurnedRun(218, 133, 2, kCentre));
  add({{220, 157, kCentre}, {221, 160, kCentre}});
  // Entry 222 runs from (-383, -164) to (383, -164). Turned about (0, 2) it becomes (383, 168) to
  // (-383, 168), so only the reversed order lines up with 223's (-383, 168) to (383, 168).
  add({{223, 222, {0, 4}, PointOrder::Reversed}});
  rules.singles = {0, 120, 127, 128, 129, 130, 224};
  // Ranges may nest. {6, 20} bounds the whole group while {10, 10} and {11, 11} bound single
  // entries inside it, and {21, 58} likewise encloses {21, 21}, {22, 22} and {42, 42}.
  rules.extents = {
      {0, 0, {-3350, -5766, 3350, 5766}},
      {1, 1, {-3322, -3890, 3334, 310}},
      {2, 5, {-3371, -5677, -1361, -3731}},
      {6, 20, {604, -5648, 3346, -2799}},
      {10, 10, {1725, -5648, 3346, -3673}},
      {11, 11, {2194, -4970, 3138, -3823}},
      {21, 58, {-1808, -5764, 2321, -2442}},
      {21, 21, {-1721, -3196, 484, -2442}},
      {22, 22, {-397, -4864, 2147, -2577}},
      {42, 42, {-1499, -4715, -1094, -2971}},
      {59, 59, {-3334, 110, 3322, 3890}},
      {117, 117, {-2629, -2362, -301, -1040}},
      {118, 119, {-960, -2415, 390, -379}},
      {121, 123, {-3292, -2389, -2074, -1489}},
      {124, 126, {-1933, -881, -847, 2083}},
      {127, 127, {1869, -2561, 3269, -2561}},
      {128, 130, {-1190, 48, -793, 1312}},
      {131, 131, {-2602, -2810, -237, 2691}},
      {132, 132, {-1806, -1467, -365, -654}},
      {133, 134, {-2021, -1265, -1889, -841}},
      {135, 137, {-2803, -1646, -2208, -510}},
      {138, 139, {-343, 575, 133, 1455}},
      {140, 140, {-2706, -563, -2706, 1579}},
      {141, 142, {-3262, -508, -2837, 1242}},
      {143, 143, {-2492, -786, -1504, 2625}},
      {144, 144, {-2606, -336, -2187, 1773}},
      {145, 150, {-2194, -528, -1389, 2120}},
      {151, 151, {-3237, 1317, -1703, 2719}},
      {152, 166, {-2239, -2615, -479, 2455}},
      {167, 168, {-477, -2300, 343, -1278}},
      {169, 170, {-3318, -809, -2736, 1976}},
      {171, 171, {-3196, 1912, -2896, 1912}},
      {222, 224, {-383, -164, 383, 168}},
  };
  // Shapes placed by each entry's own offset. The knuckle serves 13 to 15, the band serves 32 and
  // 33, and the three strokes serve 50 to 58, with each left stroke 218 left and each right stroke
  // 227 right of its upright.
  const std::vector<Point> knuckle = {{0, 0}, {158, 159}, {150, 565}, {0, 547}};
  const std::vector<Point> band = {{0, 0}, {908, -156}, {1895, -183}, {2673, -52}};
  const std::vector<Point> upright = {{0, -119}, {0, 119}};
  const std::vector<Point> leftStroke = {{-73, -73}, {73, 73}};
  const std::vector<Point> rightStroke = {{92, -66}, {-92, 66}};
  const std::vector<Point> edgeZigzag = {{0, 0}, {238, 350}, {0, 700}, {192, 1050}, {0, 1400}, {265, 1750}};
  const std::vector<Point> middleStroke = {{-383, 0}, {383, 0}};
  // Dot box relative to its offset. The stole dots 152 to 166 therefore span x from -2164 − 75 =
  // -2239 to -554 + 75 = -479 and y from -2540 − 75 = -2615 to 2380 + 75 = 2455, the {152, 166}
  // extent.
  const DesignBox dot = {-75, -75, 75, 75};
  // Entries 1 and 59 are both spelled out with one offset, so their points, not their offsets,
  // carry the half turn between them.
  rules.given = {
      {1, {2434, -3890}, {{0, 0}, {546, 0}, {900, 1199}, {900, 4200}, {-547, 4200}, {-5756, 4200}, {-5738, 1796},
                          {-3952, 859}, {-438, 1058}, {0, 0}}},
      {59, {2434, -3890}, {{-4868, 7780}, {-5414, 7780}, {-5768, 6581}, {-5768, 4000}, {-4321, 4000}, {888, 4000},
                           {870, 5984}, {-916, 6921}, {-4430, 6722}, {-4868, 7780}}},
      {6, {2474, -4844}, {{0, 0}, {-141, 529}, {-1870, -35}, {-1658, -511}, {0, 53}}},
      {7, {1869, -4776}, {{536, 172}, {-536, -172}}},
      {8, {1836, -4690}, {{569, 185}, {-569, -185}}},
      {9, {1800, -4583}, {{595, 178}, {-595, -178}}},
      {13, {2536, -4911}, knuckle},
      {14, {2686, -4881}, knuckle},
      {15, {2846, -4851}, knuckle},
      {16, {2706, -3726}, {{-256, 0}, {256, 0}}},
      {17, {2709, -3556}, {{-353, 0}, {353, 0}}},
      {18, {2202, -2816}, {{-15, -34}, {363, -222}, {582, 17}, {785, -150}, {1009, 6}}},
      {19, {2333, -3084}, {{-54, 18}, {229, -141}, {468, 80}, {639, -96}, {797, 58}}},
      {20, {2317, -3264}, {{0, 0}, {229, -141}, {446, 31}, {627, -133}, {829, 71}}},
      {23, {-722, -5764}, {{-1086, 0}, {-888, 200}, {-552, 608}, {-507, 986}, {88, 918}, {1490, 785}, {2250, 1025},
                           {2405, 589}, {2806, 258}, {3043, 0}, {1514, 0}, {214, 0}, {-1086, 0}}},
      {32, {-1172, -4848}, band},
      {33, {-1172, -4748}, band},
      {50, {-741, -5541}, upright},
      {51, {-959, -5502}, leftStroke},
      {52, {-514, -5489}, rightStroke},
      {53, {289, -5551}, upright},
      {54, {71, -5512}, leftStroke},
      {55, {516, -5499}, rightStroke},
      {56, {1289, -5551}, upright},
      {57, {1071, -5512}, leftStroke},
      {58, {1516, -5499}, rightStroke},
      {120, {-1518, -2124}, {{0, 0}, {247, 104}, {572, 53}, {820, -80}, {890, -36}, {960, 8}, {1031, 53}}},
      {127, {2569, -2561}, {{-700, 0}, {700, 0}}},
      {128, {-846, 48}, {{0, 0}, {-344, 264}, {53, 264}, {0, 0}}},
      {129, {-846, 1048}, {{0, 264}, {-344, 0}, {53, 0}, {0, 264}}},
      {130, {-1120, 422}, {{-70, -50}, {70, -50}, {141, -50}, {310, -50}, {310, 167}, {310, 361}, {310, 560},
                           {186, 560}, {107, 560}, {-70, 560}, {68, 388}, {66, 162}, {-70, -50}}},
      {141, {-3102, -508}, edgeZigzag},
      {142, {-3262, -508}, edgeZigzag},
      {145, {-1852, 324}, {{0, 0}, {-342, 206}, {0, 400}, {0, 0}}},
      {146, {-1592, -696}, {{-96, 517}, {97, 168}, {-296, 171}, {-96, 517}}},
      {147, {-1722, -126}, {{0, 0}, {-375, 137}, {-77, 393}, {0, 0}}},
      {148, {-1852, 824}, {{0, 0}, {-306, 257}, {63, 395}, {0, 0}}},
      {149, {-1722, 1324}, {{0, 0}, {-277, 288}, {104, 386}, {0, 0}}},
      {150, {-1552, 1754}, {{0, 0}, {-229, 328}, {163, 366}, {0, 0}}},
      {169, {-3318, -624}, {{0, 0}, {185, -185}, {582, 0}, {0, 0}}},
      {170, {-3358, 1876}, {{100, 100}, {100, -417}, {582, 100}, {100, 100}}},
      {222, {0, -164}, middleStroke},
      {223, {0, 168}, middleStroke},
      {224, {0, 7}, {{-370, 0}, {370, 0}}},
      // The dots of the stole.
      {152, {-964, 1970}, {}, dot},
      {153, {-594, 1970}, {}, dot},
      {154, {-834, 2380}, {}, dot},
      {155, {-864, 1020}, {}, dot},
      {156, {-554, 1020}, {}, dot},
      {157, {-734, 1480}, {}, dot},
      {158, {-864, 120}, {}, dot},
      {159, {-604, 110}, {}, dot},
      {160, {-734, 580}, {}, dot},
      {161, {-2164, -2380}, {}, dot},
      {162, {-1794, -2540}, {}, dot},
      {163, {-1734, -2110}, {}, dot},
      {164, {-1564, -1680}, {}, dot},
      {165, {-1294, -1820}, {}, dot},
      {166, {-834, -290}, {}, dot},
      // The apple mark.
      {2, {-2366, -5124}, {std::begin(suit_marks::kAppleBody), std::end(suit_marks::kAppleBody)}},
      {3, {-2602, -5458}, {std::begin(suit_marks::kAppleStem), std::end(suit_marks::kAppleStem)}},
      {4, {-1830, -5444}, {std::begin(suit_marks::kAppleLeaf), std::end(suit_marks::kAppleLeaf)}},
      {5, {-2469, -5472}, {std::begin(suit_marks::kAppleVein), std::end(suit_marks::kAppleVein)}},
  };
  return rules;
}

// Reports every fault the checker returns as a separate non-fatal failure, so one run shows all of
// them; an empty fault list passes.
TEST(KingOfApples, ListKeepsItsCountsCopiesAndExtents) {
  for (const std::string& fault : testing::CheckCardList(KingOfApplesShapes(), KingOfApplesRules())) {
    ADD_FAILURE() << fault;
  }
}

// Map equality needs identical keys and counts. Pen widths and pen colours each sum to the 225
// shapes (for colours, 146 + 46 + 20 + 11 + 2), and the fills sum to 86, the filled total.
TEST(KingOfApples, PensAndFillsAreTheStatedOnes) {
  const testing::CardListTallies tallies = testing::TallyCardList(KingOfApplesShapes());
  EXPECT_EQ(tallies.penWidths, (std::map<int, int>{{20, 4}, {25, 2}, {30, 23}, {50, 4}, {60, 65}, {80, 8},
                                                   {100, 87}, {120, 2}, {160, 22}, {200, 6}, {300, 2}}));
  EXPECT_EQ(tallies.penColours, (std::map<Colour, int>{{kBlack, 146}, {kYellow, 46}, {kRed, 20}, {kWhite, 11},
                                                       {kMaroon, 2}}));
  EXPECT_EQ(tallies.fillColours, (std::map<Colour, int>{{kBlack, 36}, {kRed, 24}, {kWhite, 15}, {kYellow, 7},
                                                        {kBrown, 2}, {kGreen, 2}}));
}

// Only the totals reach the drawing check, so pairs, extents and given entries play no part in it.
TEST(KingOfApples, DrawsEveryShapeWithItsOwnPenAndLeavesTheCanvasAsItWas) {
  for (const std::string& fault : testing::CheckCardDrawing(DrawKingOfApples, KingOfApplesRules().totals)) {
    ADD_FAILURE() << fault;
  }
}

}  // namespace
}  // namespace brelio
