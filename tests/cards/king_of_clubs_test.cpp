/*
 * Builds the king of clubs rules, declared in the testing namespace, and adds two tests beyond the
 * general checker. One checks exactly how the lower robe ground and the lower hand depart from
 * half-turned copies. The other checks where the medallion lands when the card is drawn at one
 * pixel per unit. The upper head's 43 pieces sit at the end of the list, so UpperHead maps a piece
 * number to its entry and the lower head's pairs can name their partners. The striped panel's
 * entries are generated from a table of rows and end points instead of being written out.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "cards/card_list_checker.h"
#include "cards/card_points.h"
#include "cards/card_shape_print.h"
#include "cards/court_card_rules.h"
#include "cards/court_cards.h"
#include "cards/suit_marks.h"
#include "platform/recording_canvas.h"

namespace brelio {
namespace {

using testing::CardListRules;
using testing::PointOrder;
using testing::TurnedPair;
using testing::TurnedRun;
using namespace card_colour;

constexpr Point kCentre = {0, 0};

// The entry of the upper head's piece `piece` (1 to 43), counted in the head's drawing order.
constexpr int UpperHead(int piece) { return 214 + piece; }

}  // namespace

// Fetches no shape list: every given entry here is either spelled out or built from the stripe
// table.
testing::CardListRules testing::KingOfClubsRules() {
  CardListRules rules;
  // The kinds add up to 122 + 117 + 1 + 18 = 258, the shape count and the figure count the
  // medallion test asserts.
  rules.totals = {.shapes = 258, .bezier = 122, .bezierPoints = 1418, .poly = 117, .polyPoints = 325, .rect = 1,
                  .ellipse = 18, .filled = 73};
  auto add = [&](std::vector<TurnedPair> pairs) { rules.pairs.insert(rules.pairs.end(), pairs.begin(), pairs.end()); };
  // The robe grounds turn about (4, -20); three points of the lower one's right edge lie off.
  add({{2, 1, {8, -40}, PointOrder::Same, {9, 11, 12}, 12}});
  add(TurnedRun(64, 3, 5, kCentre));
  // The lower head, drawn in pieces among the lower trimmings.
  add(TurnedRun(69, UpperHead(1), 17, kCentre));
  add({{86, UpperHead(41), kCentre}});
  add(TurnedRun(87, UpperHead(18), 10, kCentre));
  add({{97, 8, kCentre}});
  add(TurnedRun(98, UpperHead(28), 7, kCentre));
  add(TurnedRun(105, 9, 2, kCentre));
  add({{107, UpperHead(42), kCentre}, {108, UpperHead(43), kCentre}, {109, UpperHead(35), kCentre},
       {110, UpperHead(36), kCentre}});
  add(TurnedRun(111, 11, 7, kCentre));
  add(TurnedRun(118, UpperHead(37), 2, kCentre));
  // The other trimmings, the sword, the hand (drawn differently around the wrist), the panels.
  add(TurnedRun(120, 18, 6, kCentre));
  // The listed points 1 and 20 to 23 are the ones the robe test below spells out for entry 126.
  add({{126, 24, kCentre, PointOrder::Same, {1, 20, 21, 22, 23}, 150}});
  add(TurnedRun(127, 25, 17, kCentre));
  add(TurnedRun(144, 43, 21, kCentre));
  add(TurnedRun(186, 165, 3, kCentre));
  add(TurnedRun(189, 168, 18, kCentre));
  add({{208, 207, kCentre}, {209, 42, kCentre}});
  add(TurnedRun(213, UpperHead(39), 2, kCentre));
  // Entries 210 and 211 are boxes centred on the origin, and entry 212 is given just off it, at
  // (6, -4).
  rules.singles = {0, 210, 211, 212};
  // The last range spans entries 215 to 257. Its box is the {69, 96} box negated, as a half turn
  // about the centre would give.
  rules.extents = {
      {0, 0, {-3350, -5766, 3350, 5766}},
      {1, 1, {-3310, -3106, 3340, 272}},
      {2, 2, {-3332, -312, 3324, 3066}},
      {3, 7, {-1688, -3133, 1944, -669}},
      {8, 8, {-3260, -5571, -1302, -3421}},
      {9, 18, {-2300, -2932, 3142, 282}},
      {12, 15, {1962, -1976, 3142, -576}},
      {19, 19, {3110, -218, 3350, 2216}},
      {20, 28, {2033, -4820, 3348, 550}},
      {20, 20, {2712, -4820, 3212, -620}},
      {23, 23, {2033, -1355, 3348, 550}},
      {24, 24, {2197, -720, 3339, 338}},
      {29, 41, {-2652, -2699, 1114, -370}},
      {29, 29, {-374, -2356, 1114, -406}},
      {38, 38, {-2652, -2699, -1292, -428}},
      {42, 42, {-1325, -272, 1135, -272}},
      {43, 43, {823, -2917, 1976, 289}},
      {44, 44, {-1246, -1663, -316, -367}},
      {45, 62, {-2647, -2618, -1264, -918}},
      {63, 63, {2609, -126, 3299, 50}},
      {69, 96, {-2395, 2587, 1953, 5766}},
      {165, 167, {-2628, -818, -1264, -618}},
      {168, 185, {-2682, -2120, -1274, 185}},
      {207, 207, {2827, -4744, 3127, -1244}},
      {210, 212, {-700, -700, 700, 700}},
      {UpperHead(1), UpperHead(43), {-1953, -5766, 2395, -2587}},
  };
  // Box for the seven orb jewels 175 to 181, 100 units across around each offset.
  const DesignBox jewel = {-50, -50, 50, 50};
  rules.given = {
      {1, {2440, -3928}, {{900, 1440}, {900, 2200}, {900, 3200}, {900, 4200}, {417, 4200}, {-65, 4200},
                          {-547, 4200}, {-2284, 4200}, {-4020, 4200}, {-5750, 4200}, {-5750, 3398}, {-5750, 2597},
                          {-5750, 1665}, {-5274, 1353}, {-4573, 1015}, {-3952, 859}, {-3096, 851}, {-1752, 908},
                          {-438, 822}, {152, 1124}, {507, 1295}, {900, 1440}}},
      {19, {3110, 2216}, {{0, 0}, {240, -132}, {240, -2434}, {0, -2434}, {0, 0}}},
      {20, {3212, -620}, {{0, 0}, {-500, 0}, {-500, -4000}, {-250, -4200}, {0, -4000}, {0, 0}}},
      {21, {3144, -2673}, {{0, -2011}, {0, 2011}}},
      {22, {3058, -2684}, {{0, -2024}, {0, 2024}}},
      {30, {279, -1162}, {{0, -754}, {0, 754}}},
      {31, {579, -1078}, {{0, -708}, {0, 708}}},
      {32, {55, -1811}, {{198, -145}, {-198, 145}}},
      {33, {123, -1447}, {{162, -90}, {-162, 90}}},
      {34, {144, -1083}, {{92, -52}, {-92, 52}}},
      {35, {788, -1412}, {{-179, 82}, {179, -82}}},
      {36, {774, -980}, {{-172, 73}, {172, -73}}},
      {37, {824, -575}, {{-189, 66}, {189, -66}}},
      {39, {292, -1708}, {{0, 0}, {0, 200}, {280, 360}, {280, 160}, {0, 0}}},
      {40, {292, -1308}, {{0, 0}, {0, 200}, {280, 360}, {280, 160}, {0, 0}}},
      {41, {292, -908}, {{0, 0}, {0, 200}, {280, 360}, {280, 160}, {0, 0}}},
      {42, {-95, -272}, {{-1230, 0}, {1230, 0}}},
      {169, {-1992, -2120}, {{0, 0}, {-184, 300}, {0, 600}, {184, 300}, {0, 0}}},
      {170, {-2001, -1463}, {{0, 0}, {370, -291}, {608, -50}, {432, -50}, {370, -114}, {220, 0}, {0, 0}}},
      {171, {-2601, -1463}, {{608, 0}, {238, -291}, {0, -50}, {176, -50}, {238, -114}, {388, 0}, {608, 0}}},
      {174, {-2218, -1480}, {{0, 0}, {157, -62}, {321, -68}, {450, 0}, {450, 67}, {450, 134}, {450, 300},
                             {307, 265}, {150, 252}, {0, 300}, {0, 133}, {0, 66}, {0, 0}}},
      {207, {2977, -4744}, {{0, 0}, {-150, 170}, {-150, 340}, {0, 500}, {150, 670}, {150, 820}, {0, 1000},
                            {-150, 1174}, {-150, 1361}, {0, 1500}, {150, 1667}, {150, 1834}, {0, 2000},
                            {-150, 2167}, {-150, 2334}, {0, 2500}, {150, 2667}, {150, 2834}, {0, 3000},
                            {-150, 3170}, {-150, 3340}, {0, 3500}}},
      {212, {6, -4}, {{0, -278}, {151, -493}, {323, -397}, {198, -182}, {471, -252}, {512, -84}, {267, 0},
                      {512, 84}, {471, 252}, {198, 182}, {323, 397}, {151, 493}, {0, 278}, {-151, 493},
                      {-323, 397}, {-198, 182}, {-471, 252}, {-512, 84}, {-267, 0}, {-512, -84}, {-471, -252},
                      {-198, -182}, {-323, -397}, {-151, -493}, {0, -278}}},
      // The crown ornaments of the upper head.
      {UpperHead(19), {-669, -5541}, {{0, -119}, {0, 119}}},
      {UpperHead(20), {-887, -5502}, {{-73, -73}, {73, 73}}},
      {UpperHead(21), {-442, -5489}, {{92, -66}, {-92, 66}}},
      {UpperHead(22), {361, -5551}, {{0, -119}, {0, 119}}},
      {UpperHead(23), {143, -5512}, {{-73, -73}, {73, 73}}},
      {UpperHead(24), {588, -5499}, {{92, -66}, {-92, 66}}},
      {UpperHead(25), {1361, -5551}, {{0, -119}, {0, 119}}},
      {UpperHead(26), {1143, -5512}, {{-73, -73}, {73, 73}}},
      {UpperHead(27), {1588, -5499}, {{92, -66}, {-92, 66}}},
      // The orb, its jewels, and the medallion.
      {168, {-1978, -586}, {}, {-700, -700, 700, 700}},
      {175, {-1993, -1059}, {}, jewel},
      {176, {-1993, -829}, {}, jewel},
      {177, {-1993, -619}, {}, jewel},
      {178, {-2233, -599}, {}, jewel},
      {179, {-2443, -559}, {}, jewel},
      {180, {-1733, -599}, {}, jewel},
      {181, {-1473, -559}, {}, jewel},
      {210, {0, 0}, {}, {-700, -700, 700, 700}},
      {211, {0, 0}, {}, {-200, -200, 200, 200}},
      {8, {-2281, -4496}, {std::begin(suit_marks::kClub), std::end(suit_marks::kClub)}},
  };
  // The stripes of the striped panel, each stored around its midpoint; the seven top
  // ones follow the rounded top of the panel.
  struct Stripe {
    int index;
    int y;
    // left and right are absolute x positions of the stripe's ends, and y is the row both ends
    // share.
    int left;
    int right;
  };
  const Stripe stripes[] = {
      {45, -1918, -2628, -1264}, {46, -1718, -2628, -1264}, {47, -1518, -2647, -1283},
      {48, -1318, -2628, -1264}, {49, -1118, -2628, -1264}, {50, -918, -2628, -1264},
      {51, -2118, -2647, -1455}, {52, -2318, -2647, -1727}, {53, -2518, -2647, -2031},
      {54, -1818, -2628, -1264}, {55, -1618, -2628, -1264}, {56, -1418, -2628, -1264},
      {57, -1218, -2628, -1264}, {58, -1018, -2628, -1264}, {59, -2018, -2647, -1357},
      {60, -2218, -2647, -1595}, {61, -2418, -2647, -1865}, {62, -2618, -2647, -2217},
      {165, -718, -2628, -1264}, {166, -818, -2628, -1264}, {167, -618, -2628, -1264},
  };
  // Places each stripe at its midpoint with ends at plus and minus half. For entry 45, half =
  // (-1264 + 2628) / 2 = 682 and the midpoint is -3892 / 2 = -1946, so the ends land back on -2628
  // and -1264. Integer division makes this exact only when left and right share parity, as every
  // row here does.
  for (const Stripe& stripe : stripes) {
    const int half = (stripe.right - stripe.left) / 2;
    rules.given.push_back({stripe.index, {(stripe.left + stripe.right) / 2, stripe.y}, {{-half, 0}, {half, 0}}});
  }
  // Pen widths and pen colours each sum to 258, and the fills sum to 73, the filled total.
  rules.tallies = testing::CardListTallies{
      .penWidths = {{20, 2}, {30, 21}, {40, 4}, {50, 20}, {60, 143}, {80, 8}, {100, 34}, {120, 2}, {160, 20}, {200, 4}},
      .penColours = {{kBlack, 192}, {kWhite, 21}, {kYellow, 19}, {kRed, 18}, {kGrey, 4}, {kSilver, 4}},
      .fillColours = {{kRed, 24}, {kWhite, 23}, {kYellow, 15}, {kBlack, 11}}};
  // The border and the strokes that paint past the card's edges as its description has
  // them: by the points or boxes it gives them, in words, or as turned copies of those.
  rules.overhangs = {{0, 1}, {19, 19}, {23, 24}, {72, 72}, {121, 121}, {125, 126}, {218, 218}};
  return rules;
}

namespace {

// Checks by hand the two pairs whose exempted points the rules leave open, pinning those points to
// exact values.
TEST(KingOfClubs, RobeGroundsDifferAsGivenAndTheLowerHandAtTheWrist) {
  const auto list = KingOfClubsShapes();
  // The lower ground: the upper one turned about (4, -20), then the 10th, 12th and 13th
  // points 6 right, 6 left and 12 left.
  const CardShape& upper = list[1];
  const CardShape& lower = list[2];
  // Zero-based, one value per point of the 22-point upper ground, so the moves sit at indices 9,
  // 11 and 12.
  const int moved[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0, -6, -12, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // Fails fatally on a size mismatch, so the loop never indexes past either point list.
  ASSERT_EQ(lower.points.size(), std::size(moved));
  for (int k = 0; k < static_cast<int>(std::size(moved)); ++k) {
    // Point 0 of entry 1, with its offset added, is (3340, -2488). Turned about (4, -20) it
    // becomes (8 − 3340, −40 + 2488) = (-3332, 2448), the left edge of the lower ground's extent.
    const Point turned = testing::TurnedPoint(upper, k, {8, -40}, PointOrder::Same);
    EXPECT_EQ(testing::AbsolutePoint(lower, k), (Point{turned.x + moved[k], turned.y})) << "point " << k;
  }
  // The lower hand keeps the upper hand's offset and has five points of its own.
  EXPECT_EQ((Point{list[24].dx, list[24].dy}), (Point{2192, -600}));
  const CardShape& lowerHand = list[126];
  EXPECT_EQ((Point{lowerHand.dx, lowerHand.dy}), (Point{2192, -600}));
  const std::pair<int, Point> wrist[] = {
      {1, {-4439, 703}}, {20, {-4818, 477}}, {21, {-4753, 485}}, {22, {-4686, 399}}, {23, {-4582, 345}}};
  // Compares stored points, not absolute ones, at the same indices the pair for entry 126 exempts.
  for (const auto& [k, point] : wrist) EXPECT_EQ(lowerHand.points[k], point) << "point " << k;
}

// At full size the medallion's black disc lands on these pixels, the negative side one
// pixel nearer the centre.
TEST(KingOfClubs, MedallionAtFullSizeLandsOnItsPixels) {
  // 6700 by 11532 is the card's extent, 2 × 3350 by 2 × 5766, drawn at one pixel per unit.
  RecordingCanvas canvas({6700, 11532});
  DrawKingOfClubs(canvas, {0, 0, 6700, 11532});
  const std::vector<RecordedFigure> figures = canvas.DrawnFigures();
  // One figure per shape; asserted fatally first so that indexing figure 210 stays in range.
  ASSERT_EQ(figures.size(), 258u);
  EXPECT_EQ(figures[210].kind, FigureKind::Ellipse);
  // The centre falls at pixel (3350, 5766), so the ±700 box gives 2650 to 4050 across and 5066 to
  // 6466 down, with the left and top edges one pixel further in.
  EXPECT_EQ(figures[210].rect, (Rect{2651, 5067, 4050, 6466}));
  EXPECT_EQ(figures[210].brush.colour, kBlack);
}

}  // namespace
}  // namespace brelio
