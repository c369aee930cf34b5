#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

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

// Sums of the turning points (twice the point each copy turns about).
constexpr Point kHead = {0, 0};
constexpr Point kCollar = {0, 3};
constexpr Point kTunic = {32, 0};
constexpr Point kShaft = {16, 0};
constexpr Point kHand = {0, -1};
constexpr Point kLeaf = {0, 91};
constexpr Point kSleeve = {0, -2};
constexpr Point kMark = {-10, -5};

}  // namespace

testing::CardListRules testing::JackOfApplesRules() {
  CardListRules rules;
  rules.totals = {.shapes = 171, .bezier = 95, .bezierPoints = 968, .poly = 49, .polyPoints = 263, .rect = 11,
                  .ellipse = 16, .filled = 77};
  auto add = [&](const std::vector<TurnedPair>& pairs) {
    rules.pairs.insert(rules.pairs.end(), pairs.begin(), pairs.end());
  };
  // The lower tunic ground bends away at its shoulder.
  add({{2, 1, kTunic, PointOrder::Same, {10, 11, 12}, 60}, {3, 8, kShaft}});
  // The lower axe head, flame and tunic lines.
  add({{32, 14, {-2, 1}}, {33, 19, {-9, 90}}, {34, 30, {-9, 87}}, {35, 31, {-2, 1}}});
  add({{36, 15, {-10, 120}}, {37, 16, {-9, 121}}, {38, 9, {-4, 118}}, {39, 10, {-9, 121}}});
  add({{41, 40, {-10, 86}}, {44, 43, {-9, -5}}});
  // The lower axe's silver back reaches further at its tip.
  add({{50, 29, {-2, 70}, PointOrder::Same, {5, 6}, 63}});
  add(TurnedRun(52, 45, 4, kMark));
  add({{60, 56, {0, 41}}, {61, 57, {0, 41}}, {62, 59, {0, 41}}});
  // The right bead chain: its three middle beads turn about another point.
  add(TurnedRun(72, 63, 2, {0, 90}));
  add(TurnedRun(74, 65, 3, kSleeve));
  add(TurnedRun(77, 68, 3, {0, 90}));
  add({{81, 18, {0, 185}}});
  // The lower hand and leaf; the lower fist is shorter at the wrist.
  add({{82, 21, kLeaf}, {83, 22, kHand}, {84, 23, kLeaf}, {85, 24, kLeaf}, {86, 25, kHand}});
  add({{87, 26, kHand, PointOrder::Same, {6, 7, 8}, 70}, {88, 27, kHand}, {89, 28, kHand}});
  // The lower collar, chest and head.
  add({{118, 6, kCollar}, {119, 7, kCollar}});
  add(TurnedRun(120, 11, 3, kCollar));
  add(TurnedRun(123, 90, 7, kCollar));
  add(TurnedRun(130, 97, 14, kHead));
  add({{144, 111, kHead}, {145, 117, kHead}});
  add({{146, 4, kShaft}, {147, 5, kShaft}, {148, 20, kTunic}, {149, 42, kTunic}});
  add({{155, 58, kSleeve}, {157, 156, kTunic}, {160, 71, kTunic}, {161, 80, kTunic}});
  // The upper sleeve is the lower one turned, shorter under the fist, its long fold starting lower.
  add({{162, 151, {0, 51}, PointOrder::Same, {9, 10, 11}, 76}, {163, 152, kSleeve}});
  add({{164, 153, kSleeve, PointOrder::Same, {0}, 159}, {165, 154, kSleeve}});
  add(TurnedRun(166, 112, 5, kTunic));
  // 49 and 51 draw the lower axe head's blade and notch line a second time (checked below, as 32 and 35
  // one unit higher), since a shape has only one turned copy in the list's rules.
  rules.singles = {0, 17, 49, 51, 150, 158, 159};
  rules.given = {
      {0, {0, 0}, {}, kCardBox},
      {45, {-2334, -5066}, {std::begin(suit_marks::kAppleBody), std::end(suit_marks::kAppleBody)}},
      {46, {-2570, -5400}, {std::begin(suit_marks::kAppleStem), std::end(suit_marks::kAppleStem)}},
      {47, {-1798, -5386}, {std::begin(suit_marks::kAppleLeaf), std::end(suit_marks::kAppleLeaf)}},
      {48, {-2437, -5414}, {std::begin(suit_marks::kAppleVein), std::end(suit_marks::kAppleVein)}},
      // The face in profile.
      {97, {-1078, -4851}, {{26, -225}, {0, 476}, {-170, 952}, {-303, 1000}, {-303, 1073}, {-197, 1194},
                            {-91, 1194}, {44, 1646}, {-61, 1859}, {-31, 1859}, {516, 2099}, {1619, 1707},
                            {1814, 1406}, {1814, 635}, {1489, -136}, {1150, -246}}},
  };
  rules.extents = {
      {0, 0, {-3350, -5766, 3350, 5766}},         // card outline
      {1, 1, {-3324, -3618, 3326, 218}},          // upper tunic: black ground
      {2, 2, {-3294, -218, 3356, 3618}},          // lower tunic: black ground
      {3, 3, {-3351, 1974, -2066, 2473}},         // lower shoulder line
      {4, 4, {3012, -5328, 3352, -2128}},         // upper axe shaft: gold strip
      {5, 5, {3102, -5228, 3352, -2028}},         // upper axe shaft: crimson strip
      {6, 6, {-896, -3007, 1304, -2657}},         // upper collar: yellow line at the neck
      {7, 7, {-1246, -2572, 1844, -2062}},        // upper collar: yellow line at the chest
      {8, 8, {2082, -2473, 3367, -1974}},         // upper shoulder line
      {9, 10, {-1616, -2294, 2399, -463}},        // upper tunic: white lines of the X
      {11, 11, {-730, -2222, 1477, -635}},        // upper chest: yellow V
      {12, 12, {-367, -2086, 986, -1073}},        // upper chest: red triangle
      {13, 13, {36, -1865, 536, -1465}},          // upper chest: white triangle
      {14, 14, {1984, -5240, 2999, -3500}},       // upper axe head: gold blade
      {15, 16, {-1224, -2411, 1961, -523}},       // upper tunic: white wavy lines
      {17, 17, {-906, -133, -280, 97}},           // central band: left red bar
      {18, 18, {-2702, -1434, -987, 1968}},       // left white arc
      {19, 19, {2261, -1847, 3213, 58}},          // upper shoulder: red flame
      {20, 20, {2339, -2182, 3318, -663}},        // upper shoulder: white patch
      {21, 21, {-2639, -3515, -1475, -2483}},     // upper held leaf: blade
      {22, 22, {-2580, -3519, -1530, -2654}},     // upper held leaf: midrib
      {23, 25, {-2374, -3281, -1640, -2858}},     // upper held leaf: veins
      {26, 26, {-3170, -2673, -2159, -1639}},     // upper hand: fist
      {27, 27, {-3129, -2670, -2389, -1916}},     // upper hand: finger lines
      {28, 28, {-2811, -2615, -2159, -1893}},     // upper hand: thumb
      {29, 29, {1961, -5025, 2321, -3648}},       // upper axe head: silver back
      {30, 30, {2409, -1695, 3070, -584}},        // upper shoulder: yellow line on the red flame
      {31, 31, {2304, -5045, 2484, -3605}},       // upper axe head: black notch line
      {32, 32, {-3001, 3501, -1986, 5241}},       // lower axe head: gold blade
      {33, 33, {-3222, 32, -2270, 1937}},         // lower shoulder: red flame
      {34, 34, {-3079, 671, -2418, 1782}},        // lower shoulder: yellow line on the red flame
      {35, 35, {-2486, 3606, -2306, 5046}},       // lower axe head: black notch line
      {36, 37, {-1970, 643, 1214, 2532}},         // lower tunic: white wavy lines
      {38, 39, {-2408, 583, 1612, 2412}},         // lower tunic: white lines of the X
      {40, 40, {-1495, -792, -754, 293}},         // left yellow zigzag
      {41, 41, {744, -207, 1485, 878}},           // right yellow zigzag
      {42, 42, {2471, -2084, 3265, -1028}},       // upper shoulder: black zigzag on the white patch
      {43, 43, {-615, -447, 1315, -447}},         // central band: upper white line
      {44, 44, {-1324, 442, 606, 442}},           // central band: lower white line
      {45, 45, {-3339, -5306, -1329, -3673}},     // upper apple mark: body
      {46, 46, {-2570, -5435, -2332, -5118}},     // upper apple mark: stem
      {47, 47, {-2423, -5619, -1689, -5356}},     // upper apple mark: leaf
      {48, 48, {-2437, -5584, -1779, -5414}},     // upper apple mark: vein
      {49, 49, {-3001, 3500, -1986, 5240}},       // lower axe head: gold blade
      {50, 50, {-2323, 3690, -1963, 5095}},       // lower axe head: silver back
      {51, 51, {-2486, 3605, -2306, 5045}},       // lower axe head: black notch line
      {52, 52, {1319, 3668, 3329, 5301}},         // lower apple mark: body
      {53, 53, {2322, 5113, 2560, 5430}},         // lower apple mark: stem
      {54, 54, {1679, 5351, 2413, 5614}},         // lower apple mark: leaf
      {55, 55, {1769, 5409, 2427, 5579}},         // lower apple mark: vein
      {56, 57, {2091, -5000, 2211, -3772}},       // upper axe head: two black stripes on the back
      {58, 58, {-3311, -1597, -2811, -539}},      // upper sleeve: black arc
      {59, 59, {2211, -4300, 2211, -3664}},       // upper axe head: third black stripe on the back
      {60, 62, {-2211, 3705, -2091, 5041}},       // lower axe head: three black stripes on the back
      {63, 70, {-1983, -1107, -836, 1567}},       // left bead chain
      {71, 71, {1217, -1064, 1594, -832}},        // right small yellow hook
      {72, 79, {836, -1477, 1983, 1197}},         // right bead chain
      {80, 80, {979, -798, 1735, -516}},          // right large yellow hook
      {81, 81, {987, -1783, 2702, 1619}},         // right white arc
      {82, 82, {1475, 2574, 2639, 3606}},         // lower held leaf: blade
      {83, 83, {1530, 2653, 2580, 3518}},         // lower held leaf: midrib
      {84, 86, {1640, 2857, 2374, 3372}},         // lower held leaf: veins
      {87, 87, {2159, 1693, 3170, 2672}},         // lower hand: fist
      {88, 88, {2389, 1915, 3129, 2669}},         // lower hand: finger lines
      {89, 89, {2159, 1892, 2811, 2614}},         // lower hand: thumb
      {90, 90, {191, -2570, 391, -2370}},         // upper collar: square link
      {91, 94, {-599, -2690, 1181, -2400}},       // upper collar: square links
      {95, 95, {-991, -2822, -747, -2578}},       // upper collar: tilted square link at the left end
      {96, 96, {1351, -2750, 1551, -2550}},       // upper collar: square link at the right end
      {97, 97, {-1381, -5097, 736, -2752}},       // upper face
      {98, 98, {-1511, -5743, 2289, -4943}},      // upper cap
      {99, 101, {-1281, -5746, 1878, -5296}},     // upper cap: white notches
      {102, 102, {-972, -3845, -472, -3585}},     // upper face: moustache
      {103, 103, {-1184, -3654, -912, -3504}},    // upper face: mouth
      {104, 104, {-1229, -3946, -917, -3787}},    // upper face: nostril
      {105, 105, {-1049, -4712, -535, -4350}},    // upper face: eye
      {106, 106, {-1002, -4833, -473, -4712}},    // upper face: eyebrow
      {107, 107, {-988, -4647, -884, -4395}},     // upper face: pupil
      {108, 110, {-199, -3317, 1233, -2867}},     // upper neck: yellow locks
      {111, 111, {-311, -5023, 2504, -2594}},     // upper hair
      {112, 115, {58, -5123, 2335, -2349}},       // upper hair: strands
      {116, 116, {1305, -4843, 2383, -2714}},     // upper hair: curl
      {117, 117, {-1191, -5381, 1709, -4731}},    // upper cap: black band
      {118, 118, {-1304, 2660, 896, 3010}},       // lower collar: yellow line at the neck
      {119, 119, {-1844, 2065, 1246, 2575}},      // lower collar: yellow line at the chest
      {120, 120, {-1477, 638, 730, 2225}},        // lower chest: yellow V
      {121, 121, {-986, 1076, 367, 2089}},        // lower chest: red triangle
      {122, 122, {-536, 1468, -36, 1868}},        // lower chest: white triangle
      {123, 123, {-391, 2373, -191, 2573}},       // lower collar: square link
      {124, 127, {-1181, 2403, 599, 2693}},       // lower collar: square links
      {128, 128, {747, 2581, 991, 2825}},         // lower collar: tilted square link at the right end
      {129, 129, {-1551, 2553, -1351, 2753}},     // lower collar: square link at the left end
      {130, 130, {-736, 2752, 1381, 5097}},       // lower face
      {131, 131, {-2289, 4943, 1511, 5743}},      // lower cap
      {132, 134, {-1878, 5296, 1281, 5746}},      // lower cap: white notches
      {135, 135, {472, 3585, 972, 3845}},         // lower face: moustache
      {136, 136, {912, 3504, 1184, 3654}},        // lower face: mouth
      {137, 137, {917, 3787, 1229, 3946}},        // lower face: nostril
      {138, 138, {535, 4350, 1049, 4712}},        // lower face: eye
      {139, 139, {473, 4712, 1002, 4833}},        // lower face: eyebrow
      {140, 140, {884, 4395, 988, 4647}},         // lower face: pupil
      {141, 143, {-1233, 2867, 199, 3317}},       // lower neck: yellow locks
      {144, 144, {-2504, 2594, 311, 5023}},       // lower hair
      {145, 145, {-1709, 4731, 1191, 5381}},      // lower cap: black band
      {146, 146, {-3336, 2128, -2996, 5328}},     // lower axe shaft: gold strip
      {147, 147, {-3336, 2028, -3086, 5228}},     // lower axe shaft: crimson strip
      {148, 148, {-3286, 663, -2307, 2182}},      // lower shoulder: white patch
      {149, 149, {-3233, 1028, -2439, 2084}},     // lower shoulder: black zigzag on the white patch
      {150, 150, {1914, -347, 3261, 1875}},       // lower sleeve: black zigzag
      {151, 151, {1658, -850, 3348, 2240}},       // lower sleeve: gold panel
      {152, 152, {2611, 175, 3349, 1675}},        // lower sleeve: red zigzag edge
      {153, 153, {2343, -81, 3287, 1939}},        // lower sleeve: long black arc
      {154, 154, {1917, -345, 3264, 1877}},       // lower sleeve: black zigzag
      {155, 155, {2811, 537, 3311, 1595}},        // lower sleeve: black arc
      {156, 156, {-688, -341, 1212, -221}},       // central band: upper white rail with teeth
      {157, 157, {-1180, 221, 720, 341}},         // central band: lower white rail with teeth
      {158, 159, {-306, -133, 920, 97}},          // central band: middle and right red bars
      {160, 160, {-1562, 832, -1185, 1064}},      // left small yellow hook
      {161, 161, {-1703, 516, -947, 798}},        // left large yellow hook
      {162, 162, {-3348, -2113, -1658, 901}},     // upper sleeve: gold panel
      {163, 163, {-3349, -1677, -2611, -177}},    // upper sleeve: red zigzag edge
      {164, 164, {-3287, -1782, -2343, 79}},      // upper sleeve: long black arc
      {165, 165, {-3264, -1879, -1917, 343}},     // upper sleeve: black zigzag
      {166, 169, {-2303, 2349, -26, 5123}},       // lower hair: strands
      {170, 170, {-2351, 2714, -1273, 4843}},     // lower hair: curl
  };
  using namespace card_colour;
  rules.tallies = testing::CardListTallies{
      .penWidths = {{20, 29}, {25, 2}, {30, 8}, {50, 23}, {60, 24}, {100, 40}, {120, 27}, {150, 18}},
      .penColours = {{kBlack, 90}, {kYellow, 36}, {kRed, 23}, {kWhite, 22}},
      .fillColours = {{kWhite, 27}, {kBlack, 20}, {kRed, 11}, {kGold, 9}, {kGreen, 4}, {kCrimson, 2}, {kSilver, 2},
                      {kBrown, 2}}};
  // The border and the strokes that paint past the card's edges as its description has
  // them: by the points or boxes it gives them, in words, or as turned copies of those.
  rules.overhangs = {{0, 0}, {2, 5}, {8, 8}, {99, 101}, {132, 134}, {151, 152}, {162, 163}};
  return rules;
}

namespace {

std::vector<Point> Drawn(const CardShape& shape) {
  std::vector<Point> points;
  for (const Point& p : shape.points) points.push_back({p.x + shape.dx, p.y + shape.dy});
  return points;
}

std::vector<Point> Moved(std::vector<Point> points, Point by) {
  for (Point& p : points) p = {p.x + by.x, p.y + by.y};
  return points;
}

TEST(JackOfApples, BorderAppleMarksAndRepeatedDrawingsKeepTheirPlaces) {
  const auto list = JackOfApplesShapes();
  // A border 50 units wide, and the lower apple mark turned about (-5, -2.5).
  EXPECT_EQ(list[0].penWidth, 50);
  EXPECT_EQ(Drawn(list[45]).front(), (Point{-2334, -3907}));
  EXPECT_EQ(Drawn(list[52]).front(), (Point{2324, 3902}));
  // The three red bars of the band: one point list, 600 units apart.
  for (int entry : {158, 159}) {
    EXPECT_TRUE(std::ranges::equal(list[entry].points, list[17].points)) << entry;
  }
  EXPECT_EQ((Point{list[17].dx, list[17].dy}), (Point{-564, -18}));
  EXPECT_EQ((Point{list[158].dx, list[158].dy}), (Point{36, -18}));
  EXPECT_EQ((Point{list[159].dx, list[159].dy}), (Point{636, -18}));
  // The lower axe head's blade and notch line are drawn again one unit higher, the lower
  // sleeve's zigzag 3 units right and 2 lower.
  EXPECT_EQ(Drawn(list[49]), Moved(Drawn(list[32]), {0, -1}));
  EXPECT_EQ(Drawn(list[51]), Moved(Drawn(list[35]), {0, -1}));
  EXPECT_EQ(Drawn(list[154]), Moved(Drawn(list[150]), {3, 2}));
}

}  // namespace
}  // namespace brelio
