/*
 * Builds the checking rules for the jack of spades shape list. The rules hold the expected totals,
 * the pairs of entries that are half-turned copies of each other, the entries with no partner,
 * bounding boxes over ranges of entries, entries whose offsets and points are spelled out, pen and
 * fill tallies, and the entries allowed to paint past the card. Turning points are passed doubled,
 * so a half turn about c takes each point p to 2c − p in whole numbers even when c has a half.
 * GivenEntries reads the shape list itself only to copy two of its entries, turned, into the given
 * set, so JackOfSpadesRules fetches the list before building anything.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "cards/card_list_checker.h"
#include "cards/court_card_rules.h"
#include "cards/court_cards.h"
#include "cards/suit_marks.h"

namespace brelio {
namespace {

using namespace card_colour;
using testing::CardListRules;
using testing::GivenEntry;
using testing::PointOrder;
using testing::TurnedPair;
using testing::TurnedRun;

// Twice the origin is still the origin, so pairs using it compare plain negated points.
constexpr Point kCentre = {0, 0};
// With this value, entry 22's first point (-1559, -3047) turns to (14 + 1559, 3 + 3047) = (1573,
// 3050), one unit left of entry 36's (1574, 3050), which the reversed pair below compares it with.
constexpr Point kAboutCapMark = {14, 3};  // about (7, 1.5)
constexpr Point kAboutSleeve = {2, 2};    // about (1, 1)
constexpr Point kAboutSleeveLines = {1, 1};  // about (0.5, 0.5)
// Turning entry 170's box {2563, -5393, 3261, -3891} with this value gives x from 5744 − 3261 =
// 2483 to 5744 − 2563 = 3181 and y from −8222 + 3891 = −4331 to −8222 + 5393 = −2829, which is the
// box listed for 172.
constexpr Point kAboutStaffMiddle = {5744, -8222};  // about (2872, -4111)

// Negates both coordinates of each point and keeps their order, which is the input turned half way
// round the origin; an empty input gives an empty result.
std::vector<Point> Negated(const std::vector<Point>& points) {
  std::vector<Point> turned;
  for (const Point& p : points) turned.push_back({-p.x, -p.y});
  return turned;
}

// What a copy turned about the centre holds when it is stored with its source's
// offset negated: every point negated.
GivenEntry TurnedAboutCentre(std::span<const CardShape> list, int copy, int source) {
  // list[source] is read without a bounds check, so source must be a valid index into the shape
  // list passed in.
  const CardShape& shape = list[source];
  return {copy, {-shape.dx, -shape.dy}, Negated({shape.points.begin(), shape.points.end()})};
}

// The three ornaments are given at a zero offset, so these are absolute points. Their negations
// become entries 114 to 116, and their joint box is the {10, 12} extent: x from -876 to 1976, y
// from -5766 to -5381.
const std::vector<Point> kOrnaments[] = {
    {{1976, -5766}, {1848, -5407}, {1214, -5534}, {1235, -5766}},
    {{928, -5763}, {907, -5530}, {251, -5488}, {166, -5763}},
    {{-176, -5763}, {-49, -5463}, {-643, -5381}, {-876, -5763}},
};
// Shared by entries 25 and 26, which differ only in offset; the first and last points are equal,
// closing the outline.
const std::vector<Point> kLeftPip = {
    {-185, -264}, {-79, -240}, {0, -221},   {62, -201},  {131, -181}, {217, -146}, {242, -96},  {281, -40},
    {269, 50},    {220, 84},   {189, 119},  {142, 124},  {96, 100},   {163, 178},  {224, 205},  {280, 197},
    {231, 232},   {183, 265},  {185, 264},  {186, 263},  {139, 296},  {90, 330},   {116, 280},  {112, 214},
    {61, 124},    {68, 176},   {47, 219},   {4, 235},    {-45, 270},  {-134, 250}, {-173, 194}, {-211, 154},
    {-215, 61},   {-210, -10}, {-208, -75}, {-199, -156}, {-185, -264}};
// End link of the upper staff, used as is by entry 170 and, negated with a negated offset, by
// entry 174.
const std::vector<Point> kEndLink = {
    {0, -110}, {-141, -312}, {-336, -455}, {-339, -774}, {-225, -1317}, {317, -1248}, {359, -775},
    {348, -496}, {275, -368}, {79, -265}, {149, -186}, {220, -107}, {291, -27}, {212, 43},
    {132, 114}, {52, 185}, {8, 132}, {-36, 79}, {-114, -8}};
// Offsets of the five upper beads 62 to 66; the loop in GivenEntries negates them to place beads
// 85 to 89, the run paired with 62 below.
constexpr Point kLowerBeadsAt[] = {{-2373, 1718}, {-2493, 1358}, {-2633, 1038}, {-2863, 748}, {-3123, 488}};
// Horizontal offsets of belt dots 164 to 168; the first is zero, so dot 164 sits on the centre.
constexpr int kBeltDotsAt[] = {0, 500, -500, -1000, 1000};
// Boxes are relative to an entry's offset: a bead at (-2373, 1718) covers x from -2473 to -2273.
constexpr DesignBox kBead = {-100, -100, 100, 100};
// A stone at entry 171's offset (2911, -4766) covers {2711, -5066, 3111, -4466}, its listed
// extent.
constexpr DesignBox kStone = {-200, -300, 200, 300};

// Each entry is an index, an offset and a point list, with a box as an optional fourth part.
// Entries need not come in index order, and the loop at the end appends more.
std::vector<GivenEntry> GivenEntries(std::span<const CardShape> list) {
  // Shared by the arch entries 138, 140, 142 and 139, 141, 143, each placed by its own offset.
  const std::vector<Point> outerArc = {{0, 0}, {-50, -482}, {550, -466}, {500, 0}};
  const std::vector<Point> innerArc = {{0, 0}, {-24, -242}, {276, -234}, {252, 0}};
  std::vector<GivenEntry> given = {
      {0, {0, 0}, {}, kCardBox},
      {8, {-353, -4952}, {{2288, 0}, {2204, 476}, {2290, 910}, {2500, 979}, {2430, 1073}, {2320, 1110}, {2211, 1152},
                          {2160, 1499}, {2202, 1796}, {1731, 1754}, {1310, 1742}, {774, 1560}, {474, 1112},
                          {474, 635}, {799, -136}, {1124, -136}}},
      {10, {0, 0}, kOrnaments[0]},
      {11, {0, 0}, kOrnaments[1]},
      {12, {0, 0}, kOrnaments[2]},
      {14, {0, 0}, {{1803, -3655}, {1531, -3505}}},
      {22, {0, 0}, {{-1559, -3047}, {-487, -1313}}},
      {23, {0, 0}, {{-2154, -2616}, {-1188, -1306}}},
      {24, {-2256, -4493}, {std::begin(suit_marks::kSpade), std::end(suit_marks::kSpade)}},
      {25, {-1571, -2459}, kLeftPip},
      {26, {-1105, -1762}, kLeftPip},
      {27, {0, 0}, {{2143, -2568}, {1747, -768}}},
      {30, {0, 0}, {{1523, -2801}, {1021, -1213}}},
      {36, {0, 0}, {{502, 1342}, {1574, 3050}}},
      {37, {0, 0}, {{1279, 1378}, {2299, 2780}}},
      {45, {0, 0}, {{-2128, -1058}, {-1850, -1130}}},
      {46, {0, 0}, {{-1938, -584}, {-1574, -696}}},
      {47, {0, 0}, {{-1631, -113}, {-1379, -291}}},
      {48, {0, 0}, {{-2273, -1508}, {-2167, -1560}}},
      {49, {0, 0}, {{-1306, 273}, {-1180, 167}}},
      {52, {0, 0}, {{-3159, 1343}, {-2895, 1343}}},
      {53, {0, 0}, {{-3154, 1136}, {-3076, 1030}}},
      {54, {0, 0}, {{-3001, 1581}, {-2683, 1713}}},
      {57, {0, 0}, {{-2834, -45}, {-2531, 50}, {-2553, 378}}},
      {58, {0, 0}, {{-3233, -888}, {-2936, -774}, {-3082, -437}}},
      {59, {0, 0}, {{-3233, -1824}, {-2978, -1626}, {-3201, -1410}}},
      {60, {0, 0}, {{-2148, 707}, {-1858, 705}, {-1834, 933}}},
      {61, {0, 0}, {{-1359, 1171}, {-1113, 1080}}},
      {67, {0, 0}, {{1234, -3009}, {150, -3537}}},
      {68, {0, 0}, {{1154, -2836}, {348, -3220}}},
      {69, {0, 0}, {{984, -2745}, {296, -3129}}},
      {70, {0, 0}, {{731, -2691}, {269, -3035}}},
      {94, {0, 0}, {{-1799, 1138}, {-2143, 2568}}},
      {97, {0, 0}, {{-1086, 1360}, {-1522, 2802}}},
      {136, {-103, -404}, {{-1151, 0}, {1151, 0}}},
      {137, {-51, -304}, {{-1203, 0}, {1203, 0}}},
      {138, {-990, -556}, outerArc},
      {139, {-860, -576}, innerArc},
      {140, {-190, -556}, outerArc},
      {141, {-60, -576}, innerArc},
      {142, {510, -556}, outerArc},
      {143, {640, -576}, innerArc},
      {144, {-1690, -556}, {{169, -260}, {369, -455}, {602, -219}, {500, 0}}},
      {145, {-1560, -576}, {{130, -156}, {198, -229}, {315, -104}, {252, 0}}},
      {170, {2902, -4076}, kEndLink},
      {171, {2911, -4766}, {}, kStone},
      {173, {2833, -3456}, {}, kStone},
      {179, {0, 0}, {{2733, -1695}, {2997, -1537}}},
      // The lower staff's links, each the upper one turned about the centre.
      {174, {-2902, 4076}, Negated(kEndLink)},
      {175, {-2911, 4766}, {}, kStone},
      {177, {-2833, 3456}, {}, kStone},
      // The lower cap's second drawing turns about the centre.
      TurnedAboutCentre(list, 113, 9),
      {114, {0, 0}, Negated(kOrnaments[0])},
      {115, {0, 0}, Negated(kOrnaments[1])},
      {116, {0, 0}, Negated(kOrnaments[2])},
      TurnedAboutCentre(list, 130, 79),
  };
  // Appends the 15 box-only entries, one of each kind per turn: an upper bead, its copy turned
  // about the centre, and a belt dot. The bound 5 must match the lengths of both arrays.
  for (int i = 0; i < 5; ++i) {
    given.push_back({62 + i, kLowerBeadsAt[i], {}, kBead});
    given.push_back({85 + i, {-kLowerBeadsAt[i].x, -kLowerBeadsAt[i].y}, {}, kBead});
    given.push_back({164 + i, {kBeltDotsAt[i], 0}, {}, kBead});
  }
  return given;
}

}  // namespace

// Defined in the testing namespace rather than this file's anonymous one, so it can be used
// outside this file. The list is fetched first because GivenEntries copies entries 9 and 79 out of
// it.
testing::CardListRules testing::JackOfSpadesRules() {
  const std::span<const CardShape> list = JackOfSpadesShapes();
  CardListRules rules;
  // The kinds add up to the shape count: 104 + 56 + 1 + 19 = 180. The 15 bead and 4 stone boxes in
  // the given entries also number 19, as many as the ellipses.
  rules.totals = {.shapes = 180, .bezier = 104, .bezierPoints = 1568, .poly = 56, .polyPoints = 138, .rect = 1,
                  .ellipse = 19, .filled = 76};
  // Appends each batch to rules.pairs in call order, so the pair list follows the order of the add
  // calls.
  auto add = [&](std::vector<TurnedPair> pairs) { rules.pairs.insert(rules.pairs.end(), pairs.begin(), pairs.end()); };
  // Hands, doublets, tunic fronts and faces.
  add({{19, 1, kCentre}, {20, 2, kCentre}, {21, 3, kCentre}, {5, 4, kCentre}});
  add({{147, 6, kCentre}, {148, 7, kCentre}, {112, 8, kCentre}});
  // The lower cap's first drawing turns about (7, 1.5), its first ornament about (6, 0).
  add({{31, 9, kAboutCapMark}, {32, 79, kAboutCapMark}, {33, 10, {12, 0}}, {34, 11, kAboutCapMark},
       {35, 12, kAboutCapMark}});
  add({{178, 13, kCentre}, {117, 14, kCentre}, {118, 15, kCentre}, {119, 16, kCentre}, {133, 17, kCentre},
       {120, 18, kCentre}});
  // The bands and marks; four stripes stop short of the turned ones or lie off them.
  add({{36, 22, kAboutCapMark, PointOrder::Reversed, {0, 1}, 26},
       {37, 23, kCentre, PointOrder::Reversed, {0, 1}, 164},
       {38, 24, kAboutCapMark},
       {39, 25, {39, 7}},
       {40, 26, {85, 104}},
       {94, 27, kCentre, PointOrder::Reversed, {0}, 370},
       {95, 28, kCentre},
       {96, 29, kAboutSleeveLines},
       {97, 30, kAboutSleeveLines, PointOrder::Reversed, {0}, 146}});
  // The sleeves.
  add({{98, 41, kAboutSleeve}, {99, 42, kAboutSleeve}, {100, 43, kAboutSleeveLines}, {101, 44, kAboutSleeve}});
  add(TurnedRun(102, 45, 5, kAboutSleeveLines));
  add({{107, 56, kAboutSleeve}, {108, 57, kCentre}, {109, 58, kAboutSleeveLines}, {110, 59, kAboutSleeveLines},
       {111, 60, kCentre}});
  // The forearms; the upper one's third dash lies near the turned one.
  add({{90, 50, kCentre}, {81, 51, kCentre}, {82, 52, kCentre}, {83, 53, kCentre},
       {179, 54, kCentre, PointOrder::Reversed, {0, 1}, 50}, {91, 55, kCentre}, {92, 80, kCentre},
       {93, 84, kCentre}});
  add(TurnedRun(85, 62, 5, kCentre));
  // Ruff, neckline and hair.
  add({{121, 67, kCentre}, {122, 68, kCentre}, {131, 69, kCentre}, {132, 70, kCentre}, {161, 71, kCentre},
       {123, 72, kCentre}});
  add(TurnedRun(124, 73, 6, kCentre));
  // The belt and the small inner borders of the tunic fronts.
  add(TurnedRun(149, 134, 9, kCentre));
  add({{169, 143, kCentre}, {158, 144, kCentre}, {159, 145, kCentre}, {160, 146, kCentre}, {163, 162, kCentre},
       {166, 165, kCentre}, {168, 167, kCentre}});
  // The staffs: each link next to a hand is its end link turned about the staff's middle.
  add({{172, 170, kAboutStaffMiddle}, {173, 171, kAboutStaffMiddle},
       {176, 174, {-kAboutStaffMiddle.x, -kAboutStaffMiddle.y}}, {177, 175, {-kAboutStaffMiddle.x, -kAboutStaffMiddle.y}}});
  // The card and the belt's middle dot are their own turned copies; the sleeve's tip
  // stroke has none. The cap's second drawing (113-116, 130) and the lower end link
  // (174, 175) are second copies of entries already paired above: their turns about
  // the centre are checked point for point with the given entries.
  rules.singles = {0, 61, 113, 114, 115, 116, 130, 164};
  // Each extent is a first entry, a last entry and one box around all entries in that range. For
  // beads 62 to 66, x runs from -3123 − 100 = -3223 to -2373 + 100 = -2273 and y from 488 − 100 =
  // 388 to 1718 + 100 = 1818; for dots 164 to 168, x runs from -1000 − 100 to 1000 + 100.
  rules.extents = {
      {0, 0, {-3350, -5766, 3350, 5766}}, {1, 1, {-3308, 2097, -2451, 2917}}, {2, 2, {-3293, 2123, -2598, 2880}},
      {3, 3, {-3205, 2326, -2214, 3070}}, {4, 4, {-3325, -100, 3325, 3253}}, {5, 5, {-3325, -3253, 3325, 100}},
      {6, 6, {-1440, -3259, 1470, -1246}}, {7, 7, {-1124, -2999, 1154, -1359}}, {8, 8, {121, -5088, 2147, -3156}},
      {9, 9, {-1419, -5763, 2563, -5063}}, {10, 12, {-876, -5766, 1976, -5381}}, {13, 13, {1153, -3925, 1767, -3680}},
      {14, 14, {1531, -3655, 1803, -3505}}, {15, 15, {1512, -4047, 1824, -3888}},
      {16, 16, {1230, -4706, 1752, -4389}}, {17, 17, {1027, -4833, 1727, -4528}},
      {18, 18, {1495, -4648, 1729, -4396}}, {19, 19, {2451, -2917, 3308, -2097}},
      {20, 20, {2598, -2880, 3293, -2123}}, {21, 21, {2214, -3070, 3205, -2326}},
      {22, 23, {-2154, -3047, -487, -1306}}, {24, 24, {-3129, -5568, -1383, -3418}},
      {25, 26, {-1786, -2723, -824, -1432}}, {27, 27, {1747, -2568, 2143, -768}},
      {28, 29, {1271, -2686, 2001, -1229}}, {30, 30, {1021, -2801, 1523, -1213}}, {31, 31, {-2549, 5066, 1433, 5766}},
      {32, 32, {-2047, 4854, 979, 5349}}, {33, 35, {-1964, 5384, 890, 5766}}, {36, 37, {502, 1342, 2299, 3050}},
      {38, 38, {1397, 3421, 3143, 5571}}, {39, 40, {909, 1536, 1825, 2730}}, {41, 41, {-3342, -2546, -994, 1370}},
      {42, 42, {-2724, -2042, -969, 708}}, {43, 43, {-2875, -1924, -1108, 634}}, {44, 44, {-2686, -1769, -1107, 439}},
      {45, 49, {-2273, -1560, -1180, 273}}, {50, 50, {-3313, 104, -2017, 1506}}, {51, 51, {-3287, 739, -2599, 1798}},
      {52, 54, {-3159, 1030, -2683, 1713}}, {55, 55, {-3313, 342, -2334, 1903}},
      {56, 56, {-3260, -2227, -1124, 1092}}, {57, 60, {-3233, -1824, -1834, 933}},
      {61, 61, {-1359, 1080, -1113, 1171}}, {62, 66, {-3223, 388, -2273, 1818}}, {67, 70, {150, -3537, 1234, -2691}},
      {71, 71, {-809, -3001, 1307, -2530}}, {72, 72, {-1444, -5035, 623, -3077}},
      {73, 78, {-1735, -5050, 798, -2989}}, {79, 79, {-965, -5346, 2061, -4851}},
      {80, 80, {2265, -2489, 3349, -1299}}, {81, 81, {2599, -1798, 3287, -739}}, {82, 83, {2895, -1343, 3159, -1030}},
      {84, 84, {2412, -2202, 3228, -1668}}, {85, 89, {2273, -1818, 3223, -388}}, {90, 90, {2017, -1506, 3313, -104}},
      {91, 91, {2334, -1903, 3313, -342}}, {92, 92, {-3349, 1299, -2265, 2489}}, {93, 93, {-3228, 1668, -2412, 2202}},
      {94, 94, {-2143, 1138, -1799, 2568}}, {95, 96, {-2001, 1230, -1270, 2686}},
      {97, 97, {-1522, 1360, -1086, 2802}}, {98, 98, {996, -1368, 3344, 2548}}, {99, 99, {971, -706, 2726, 2044}},
      {100, 100, {1109, -633, 2876, 1925}}, {101, 101, {1109, -437, 2688, 1771}},
      {102, 106, {1181, -272, 2274, 1561}}, {107, 107, {1126, -1090, 3262, 2229}},
      {108, 111, {1834, -933, 3234, 1825}}, {112, 112, {-2147, 3156, -121, 5088}},
      {113, 113, {-2563, 5063, 1419, 5763}}, {114, 116, {-1976, 5381, 876, 5766}},
      {117, 117, {-1803, 3505, -1531, 3655}}, {118, 118, {-1824, 3888, -1512, 4047}},
      {119, 119, {-1752, 4389, -1230, 4706}}, {120, 120, {-1729, 4396, -1495, 4648}},
      {121, 122, {-1234, 2836, -150, 3537}}, {123, 123, {-623, 3077, 1444, 5035}},
      {124, 129, {-798, 2989, 1735, 5050}}, {130, 130, {-2061, 4851, 965, 5346}},
      {131, 132, {-984, 2691, -269, 3129}}, {133, 133, {-1727, 4528, -1027, 4833}},
      {134, 135, {-1810, -1429, 1074, -975}}, {136, 136, {-1254, -404, 1048, -404}},
      {137, 137, {-1254, -304, 1152, -304}}, {138, 143, {-1040, -1038, 1060, -556}},
      {144, 145, {-1521, -1011, -1088, -556}}, {146, 146, {-406, -2309, 674, -1411}},
      {147, 147, {-1470, 1246, 1440, 3259}}, {148, 148, {-1154, 1359, 1124, 2999}},
      {149, 150, {-1074, 975, 1810, 1429}}, {151, 151, {-1048, 404, 1254, 404}}, {152, 152, {-1152, 304, 1254, 304}},
      {153, 157, {-1060, 556, 1040, 1038}}, {158, 159, {1088, 556, 1521, 1011}}, {160, 160, {-674, 1411, 406, 2309}},
      {161, 161, {-1307, 2530, 809, 3001}}, {162, 162, {-2841, -2389, -1663, -1304}},
      {163, 163, {1663, 1304, 2841, 2389}}, {164, 168, {-1100, -100, 1100, 100}}, {169, 169, {-916, 576, -616, 818}},
      {170, 170, {2563, -5393, 3261, -3891}}, {171, 171, {2711, -5066, 3111, -4466}},
      {172, 172, {2483, -4331, 3181, -2829}}, {173, 173, {2633, -3756, 3033, -3156}},
      {174, 174, {-3261, 3891, -2563, 5393}}, {175, 175, {-3111, 4466, -2711, 5066}},
      {176, 176, {-3181, 2829, -2483, 4331}}, {177, 177, {-3033, 3156, -2633, 3756}},
      {178, 178, {-1767, 3680, -1153, 3925}}, {179, 179, {2733, -1695, 2997, -1537}},
  };
  // Passes the same list on, so the two turned-about-centre entries are built from the shapes
  // under test.
  rules.given = GivenEntries(list);
  // Pen widths sum to the 180 shapes (18 + 10 + 4 + 43 + 4 + 86 + 11 + 4), as do pen colours (86 +
  // 44 + 42 + 6 + 2). Fills give 32 + 18 + 15 + 11 = 76, the filled total.
  rules.tallies = testing::CardListTallies{
      .penWidths = {{20, 18}, {30, 10}, {50, 4}, {60, 43}, {80, 4}, {100, 86}, {120, 11}, {200, 4}},
      .penColours = {{kBlack, 86}, {kWhite, 44}, {kYellow, 42}, {kDarkRed, 6}, {kRed, 2}},
      .fillColours = {{kWhite, 32}, {kYellow, 18}, {kRed, 15}, {kBlack, 11}}};
  // The border and the strokes that paint past the card's edges as its description has
  // them: by the points or boxes it gives them, in words, or as turned copies of those.
  rules.overhangs = {{0, 0}, {9, 12}, {31, 31}, {33, 35}, {41, 41}, {50, 50}, {55, 55}, {80, 80}, {90, 92}, {98, 98},
                      {113, 116}};
  return rules;
}

}  // namespace brelio
