// The King of clubs: a crowned, bearded king seen full face, holding an upright sword
// along the right edge, his hand on its hilt at the middle of the card, and an orb with
// a cross at the left. His black robe has a red collar with chevrons, a yellow front
// panel with a feather pattern, a white striped panel, a red scalloped piece, white
// waves on the sleeve and a red sleeve band; a flower medallion sits in the middle where the
// two robes meet. The lower half repeats the picture turned by half a turn.

#include "cards/court_card_face.h"
#include "cards/court_cards.h"
#include "cards/king_head.h"
#include "cards/suit_marks.h"

#include <iterator>

namespace brelio {

namespace {

using namespace card_authoring;
using namespace card_colour;

// Sums of the turning points (twice the point the copies turn about).
constexpr Point kAboutCentre = {0, 0};

// The card's ground; as the first entry of kKingOfClubs it comes before every other shape, and the
// table's section notes treat list order as drawing order.
constexpr auto kCard = CardGround(60);

// --- the black robe, one ground for each half, overlapping across the middle ---------------------
constexpr auto kRobe = BezierShape(30, kBlack, kBlack, Fill::Filled, {2440, -3928},
    {{900, 1440}, {900, 2200}, {900, 3200}, {900, 4200}, {417, 4200}, {-65, 4200}, {-547, 4200}, {-2284, 4200},
     {-4020, 4200}, {-5750, 4200}, {-5750, 3398}, {-5750, 2597}, {-5750, 1665}, {-5274, 1353}, {-4573, 1015},
     {-3952, 859}, {-3096, 851}, {-1752, 908}, {-438, 822}, {152, 1124}, {507, 1295}, {900, 1440}});
// The lower robe turns about (4, -20), and three points of its right edge lie a
// little off the turned ones.
constexpr auto kLowerRobe =
    WithPointMoved(WithPointMoved(WithPointMoved(Turned(kRobe, {8, -40}), 9, {6, 0}), 11, {-6, 0}), 12, {-12, 0});

// --- the collar with its chevrons, a scroll, and the club mark -----------------------------------
constexpr auto kCollar = PolyShape(30, kRed, kRed, Fill::Filled, {130, -2800},
    {{-1818, -150}, {1814, -333}, {1120, 180}, {240, 330}});
// Points are relative to the offset. The bend at relative x 470 plus the offset's -100 lands at x
// = 370, the same x as kFrontPanel's offset, so the chevron bends over the front panel's middle.
constexpr auto kYellowChevron = PolyStroke(100, kYellow, {-100, -2600}, {{-1500, -240}, {470, 230}, {1500, 60}});
// Bends at 390 - 20 = 370 too, 100 further along y than the yellow chevron (-2500 against -2600).
// It follows the yellow one in the table, so it is drawn after it.
constexpr auto kWhiteChevron = PolyStroke(100, kWhite, {-20, -2500}, {{-1530, -230}, {390, 230}, {1520, 60}});
constexpr auto kInnerEdge = BezierStroke(100, kYellow, {-1420, -1680},
    {{-268, -1020}, {170, -670}, {270, 180}, {220, 1011}});
// The scroll's 22 points are 1 + 3·7. Every Bezier point list in this file has a count of that
// form: 4, 7, 10, 13, 16, 19, 22, 25 or 34.
constexpr auto kScroll = BezierStroke(100, kWhite, {-700, -2130},
    {{-140, 0}, {-160, -27}, {-172, -77}, {-200, -80}, {-228, -83}, {-300, -53}, {-310, -20}, {-320, 13},
     {-312, 98}, {-260, 120}, {-208, 142}, {-67, 150}, {0, 110}, {67, 70}, {90, -85}, {140, -120}, {190, -155},
     {282, -122}, {300, -100}, {318, -78}, {267, -27}, {250, 10}});
// The club mark sits near the upper-left corner at (-2281, -4496). Its turned copy is listed among
// the lower head's entries, not beside the other lower collar pieces.
constexpr auto kMark = suit_marks::ClubMark({-2281, -4496});

// --- trimmings of the robe: the shoulders, and the sleeve with its red band ----------------------
constexpr auto kShoulderSeam = BezierStroke(100, kYellow, {-1990, -2730},
    {{-310, -30}, {-110, -50}, {90, -40}, {310, 40}});
// A small white V: three points, the middle one 100 along y from the offset and the ends about 90
// to 100 off to either side.
constexpr auto kShoulderChevron = PolyStroke(100, kWhite, {2590, -2570}, {{-100, -90}, {0, 100}, {90, -100}});
// The first of three similar four-point trims, with offsets at x 2000, 1530 and 1400. Each starts
// near y -2700 to -2920 and ends near y 282 to 289, so they run side by side the length of the
// sleeve.
constexpr auto kOuterTrim = BezierStroke(100, kYellow, {2000, -1210},
    {{560, -1490}, {-100, -750}, {-400, 450}, {-570, 1492}});
// The first of four sleeve waves sharing x = 2550, stepping along y by 270, 270 and 260 (-1680,
// -1410, -1140, -880). Waves 1 and 4 have identical point lists, while waves 2 and 3 shift every y
// by -3 and -7, so a change to the wave's shape has to be made in all four.
constexpr auto kSleeveWave1 = BezierStroke(100, kWhite, {2550, -1680},
    {{-588, -296}, {-458, -218}, {-325, -44}, {-195, -122}, {-65, -200}, {69, -26}, {199, 52}, {329, 130},
     {462, 304}, {592, 226}});
constexpr auto kSleeveWave2 = BezierStroke(100, kWhite, {2550, -1410},
    {{-588, -299}, {-458, -221}, {-325, -47}, {-195, -125}, {-65, -203}, {69, -29}, {199, 49}, {329, 127},
     {462, 301}, {592, 223}});
constexpr auto kSleeveWave3 = BezierStroke(100, kWhite, {2550, -1140},
    {{-588, -303}, {-458, -225}, {-325, -51}, {-195, -129}, {-65, -207}, {69, -33}, {199, 45}, {329, 123},
     {462, 297}, {592, 219}});
// Its point list is a copy of the first wave's.
constexpr auto kSleeveWave4 = BezierStroke(100, kWhite, {2550, -880},
    {{-588, -296}, {-458, -218}, {-325, -44}, {-195, -122}, {-65, -200}, {69, -26}, {199, 52}, {329, 130},
     {462, 304}, {592, 226}});
constexpr auto kMiddleTrim = BezierStroke(100, kWhite, {1530, -1300},
    {{570, -1580}, {-130, -500}, {-430, 600}, {-580, 1582}});
// 13 points, closing on (2200, -2830). One long side runs down to (1060, 270), crosses 260 along
// the bottom to (1320, 270), and the other side climbs back to (2460, -2740).
constexpr auto kSleeveBand = BezierShape(30, kBlack, kRed, Fill::Filled, {1760, -1330},
    {{440, -1500}, {-230, -630}, {-530, 570}, {-700, 1600}, {-610, 1600}, {-530, 1600}, {-440, 1600}, {-270, 570},
     {30, -630}, {700, -1410}, {640, -1602}, {520, -1530}, {440, -1500}});
// Seven points, so two curve pieces, starting at (2280, -2060) and ending at (2500, -2160), close
// to the offset.
constexpr auto kShoulderCurl = BezierStroke(100, kWhite, {2460, -2180},
    {{-180, 120}, {-120, -120}, {180, -150}, {160, 20}, {140, 150}, {-10, 120}, {40, 20}});
// A rectangle 240 by 2434 whose fifth point repeats the first. It covers x 3110 to 3350 and y -218
// to 2216, so it lies mostly on the positive-y side of the centre, unlike most pieces listed in
// this first half.
constexpr auto kEdgeStrip = PolyShape(30, kBlack, kRed, Fill::Filled, {3110, 2216},
    {{0, 0}, {240, -132}, {240, -2434}, {0, -2434}, {0, 0}});

// --- the sword at the right edge and the hand on its hilt ----------------------------------------
constexpr auto kBlade = PolyShape(60, kBlack, kWhite, Fill::Filled, {3212, -620},
    {{0, 0}, {-500, 0}, {-500, -4000}, {-250, -4200}, {0, -4000}, {0, 0}});
// The blade outline spans x 2712 to 3212 and y -620 to -4620, with its tip at (2962, -4820). This
// groove runs at x = 3144 from y -4684 to -662, and the second groove at x = 3058 from y -4708 to
// -660, so both stay inside the blade.
constexpr auto kFuller1 = PolyStroke(40, kGrey, {3144, -2673}, {{0, -2011}, {0, 2011}});
constexpr auto kFuller2 = PolyStroke(40, kGrey, {3058, -2684}, {{0, -2024}, {0, 2024}});
// 34 points (1 + 3·11). The last repeats the first, (658, -320), so the outline closes.
constexpr auto kHilt = BezierShape(60, kBlack, kYellow, Fill::Filled, {2690, -400},
    {{658, -320}, {310, -330}, {60, -330}, {-190, -340}, {-440, -380}, {-610, -550}, {-620, -780}, {-657, -920},
     {-490, -955}, {-430, -840}, {-370, -580}, {-270, -380}, {-90, -200}, {10, -170}, {110, -160}, {190, -160},
     {190, 100}, {190, 400}, {200, 680}, {90, 720}, {70, 920}, {210, 950}, {290, 950}, {370, 950}, {430, 930},
     {510, 880}, {490, 720}, {370, 680}, {380, 400}, {380, 100}, {380, -160}, {560, -160}, {658, -200}, {658, -320}});
// 25 points; index 0 and index 24 are both (5, 900). The right edge at relative x 1147 has inward
// notches at relative y 170, 420 and 680. With the offset, the first notch is at (3280, -430),
// exactly where kFingerLine1 ends (3020 + 260, -430). kLowerHand rewrites indices 1 and 20 to 23
// of this list, so inserting or reordering points here would move those edits onto other points.
constexpr auto kHand = BezierShape(60, kBlack, kWhite, Fill::Filled, {2192, -600},
    {{5, 900}, {58, 540}, {108, 150}, {258, 0}, {408, -100}, {608, -120}, {908, -100}, {1147, -80}, {1147, 140},
     {1088, 170}, {1147, 200}, {1147, 400}, {1098, 420}, {1147, 450}, {1147, 660}, {1088, 680}, {1147, 720},
     {1128, 938}, {958, 938}, {708, 938}, {468, 760}, {388, 770}, {288, 840}, {168, 890}, {5, 900}});
// Ten points, three curve pieces, starting at (2450, -600) and ending at (2420, -300).
constexpr auto kThumb = BezierStroke(60, kBlack, {2650, -410},
    {{-200, -190}, {-50, -150}, {100, -70}, {170, 30}, {230, 110}, {150, 180}, {50, 150}, {-50, 120}, {-150, 80},
     {-230, 110}});
// The three finger lines share one point list and x = 3020, so each spans x 2760 to 3280. Only y
// differs: -430, -180 and 150.
constexpr auto kFingerLine1 = BezierStroke(60, kBlack, {3020, -430},
    {{-260, 20}, {-180, 10}, {-107, -7}, {-20, -10}, {67, -13}, {167, -3}, {260, 0}});
constexpr auto kFingerLine2 = BezierStroke(60, kBlack, {3020, -180},
    {{-260, 20}, {-180, 10}, {-107, -7}, {-20, -10}, {67, -13}, {167, -3}, {260, 0}});
constexpr auto kFingerLine3 = BezierStroke(60, kBlack, {3020, 150},
    {{-260, 20}, {-180, 10}, {-107, -7}, {-20, -10}, {67, -13}, {167, -3}, {260, 0}});
// Unlike the other finger lines, this one is listed at index 63, after all the panels and stripes,
// so it is drawn after them.
constexpr auto kFingerLine4 = BezierStroke(60, kBlack, {2950, -40},
    {{-341, 70}, {-150, -20}, {0, -86}, {100, -40}, {200, 0}, {300, 90}, {349, 40}});
// The lower hand is the upper one turned, kept at the same offset, and drawn a little
// differently around the wrist.
constexpr auto kLowerHand = [] {
  // Passing kAboutCentre turns the hand about the origin, matching the 0, 0 that every TurnedCopy
  // entry passes; kLowerRobe instead passes {8, -40}.
  auto hand = Turned(kHand, kAboutCentre, kHand.offset);
  // Index 1 is kHand's second point, (58, 540). This assignment replaces the turned value outright
  // rather than adjusting it.
  hand.points[1] = {-4439, 703};
  // Indices 20 to 23 are the four points before the closing one, (468, 760) to (168, 890) in
  // kHand. Indices 0 and 24 are left as turned, so the outline still closes.
  hand.points[20] = {-4818, 477};
  hand.points[21] = {-4753, 485};
  hand.points[22] = {-4686, 399};
  hand.points[23] = {-4582, 345};
  // The trailing () calls the lambda at once, and because kLowerHand is constexpr, Turned and
  // these element writes must all be usable in constant evaluation.
  return hand;
}();

// --- the yellow front panel with its feather, and the striped panel ------------------------------
constexpr auto kFrontPanel = BezierShape(30, kBlack, kYellow, Fill::Filled, {370, -1380},
    {{-744, -976}, {-270, -920}, {230, -920}, {744, -976}, {630, -420}, {630, 380}, {710, 974}, {330, 940},
     {-370, 940}, {-710, 974}, {-620, 380}, {-620, -220}, {-690, -620}, {-710, -770}, {-744, -920}, {-744, -976}});
// The feather's rails. This one spans y -1916 to -408 at x 279, and the second spans y -1786 to
// -370 at x 579. Each two-point stroke here lists a point and its negative, so its offset is the
// segment's midpoint.
constexpr auto kFeatherRail1 = PolyStroke(60, kBlack, {279, -1162}, {{0, -754}, {0, 754}});
constexpr auto kFeatherRail2 = PolyStroke(60, kBlack, {579, -1078}, {{0, -708}, {0, 708}});
// The left barbs' right ends fall at x 253, 285 and 236, next to the first rail at 279, and they
// shorten from 396 to 184 along x as y goes from -1811 to -1083.
constexpr auto kFeatherLeft1 = PolyStroke(60, kBlack, {55, -1811}, {{198, -145}, {-198, 145}});
constexpr auto kFeatherLeft2 = PolyStroke(60, kBlack, {123, -1447}, {{162, -90}, {-162, 90}});
constexpr auto kFeatherLeft3 = PolyStroke(60, kBlack, {144, -1083}, {{92, -52}, {-92, 52}});
// The right barbs' left ends fall at x 609, 602 and 635, just past the second rail at 579, and
// they reach out to 967, 946 and 1013.
constexpr auto kFeatherRight1 = PolyStroke(60, kBlack, {788, -1412}, {{-179, 82}, {179, -82}});
constexpr auto kFeatherRight2 = PolyStroke(60, kBlack, {774, -980}, {{-172, 73}, {172, -73}});
constexpr auto kFeatherRight3 = PolyStroke(60, kBlack, {824, -575}, {{-189, 66}, {189, -66}});
// From its offset and extreme points, the panel spans x -2652 to -1292 and y -2699 to -428. Its
// top edge curves from (-2652, -2699) toward (-1292, -2500), which is why the stripes near the top
// are cut short.
constexpr auto kStripedPanel = BezierShape(30, kBlack, kWhite, Fill::Filled, {-1970, -1560},
    {{-682, -1139}, {-330, -1139}, {678, -940}, {678, -340}, {678, 160}, {678, 660}, {678, 1132}, {270, 1132},
     {-230, 1132}, {-670, 1132}, {-670, 660}, {-670, 160}, {-670, -340}, {-670, -740}, {-682, -1040}, {-682, -1139}});
// A sheared quad 280 wide with sides 200 long, rising 160 across. It runs from x 292 to 572,
// between the rails at 279 and 579, and its fifth point closes it.
constexpr auto kFeatherQuill1 = PolyShape(60, kBlack, kWhite, Fill::Filled, {292, -1708},
    {{0, 0}, {0, 200}, {280, 360}, {280, 160}, {0, 0}});
// The same outline at a new offset, 400 further along y; the third quill is 800 further, at -908.
constexpr auto kFeatherQuill2 = MovedTo(kFeatherQuill1, {292, -1308});
constexpr auto kFeatherQuill3 = MovedTo(kFeatherQuill1, {292, -908});
// A white bar 2460 long at y = -272, listed at index 42 among the first-half pieces. Its turned
// copy comes only at index 209, next to the medallion.
constexpr auto kRobeStroke = PolyStroke(100, kWhite, {-95, -272}, {{-1230, 0}, {1230, 0}});
constexpr auto kInnerTrim = BezierStroke(100, kYellow, {1400, -1310},
    {{576, -1607}, {-100, -690}, {-400, 510}, {-577, 1599}});
// 19 points. The left side alternates between x -466 or -400 and inward points at -239 and -258,
// which cut the scallops. Overall the piece spans x -1246 to -316 and y -1663 to -367.
constexpr auto kScallopedPiece = BezierShape(30, kBlack, kRed, Fill::Filled, {-780, -1010},
    {{464, -653}, {451, -190}, {451, 210}, {464, 643}, {196, 630}, {-88, 630}, {-324, 643}, {-466, 510},
     {-400, 290}, {-239, 210}, {-400, 130}, {-466, -90}, {-258, -190}, {-400, -290}, {-466, -540}, {-277, -630},
     {7, -653}, {243, -653}, {464, -653}});

// --- stripes of the striped panel, the last three under the orb ----------------------------------
constexpr auto kStripe1 = PolyStroke(60, kBlack, {-1946, -1918}, {{-682, 0}, {682, 0}});
// Stripes 1 to 6 step 200 along y from -1918 to -918. Stripes 10 to 14 fall halfway between them,
// so together they rule the panel every 100.
constexpr auto kStripe2 = PolyStroke(60, kBlack, {-1946, -1718}, {{-682, 0}, {682, 0}});
constexpr auto kStripe3 = PolyStroke(60, kBlack, {-1965, -1518}, {{-682, 0}, {682, 0}});
constexpr auto kStripe4 = PolyStroke(60, kBlack, {-1946, -1318}, {{-682, 0}, {682, 0}});
constexpr auto kStripe5 = PolyStroke(60, kBlack, {-1946, -1118}, {{-682, 0}, {682, 0}});
constexpr auto kStripe6 = PolyStroke(60, kBlack, {-1946, -918}, {{-682, 0}, {682, 0}});
// Stripes 7 to 9 and 15 to 18 lie above the full-length ones. Each keeps its left end at x = -2647
// (for example -2051 - 596) while its right end moves in, from -1357 at y -2018 to -2217 at y
// -2618, following the panel's curved top.
constexpr auto kStripe7 = PolyStroke(60, kBlack, {-2051, -2118}, {{-596, 0}, {596, 0}});
constexpr auto kStripe8 = PolyStroke(60, kBlack, {-2187, -2318}, {{-460, 0}, {460, 0}});
constexpr auto kStripe9 = PolyStroke(60, kBlack, {-2339, -2518}, {{-308, 0}, {308, 0}});
constexpr auto kStripe10 = PolyStroke(60, kBlack, {-1946, -1818}, {{-682, 0}, {682, 0}});
constexpr auto kStripe11 = PolyStroke(60, kBlack, {-1946, -1618}, {{-682, 0}, {682, 0}});
constexpr auto kStripe12 = PolyStroke(60, kBlack, {-1946, -1418}, {{-682, 0}, {682, 0}});
constexpr auto kStripe13 = PolyStroke(60, kBlack, {-1946, -1218}, {{-682, 0}, {682, 0}});
constexpr auto kStripe14 = PolyStroke(60, kBlack, {-1946, -1018}, {{-682, 0}, {682, 0}});
constexpr auto kStripe15 = PolyStroke(60, kBlack, {-2002, -2018}, {{-645, 0}, {645, 0}});
constexpr auto kStripe16 = PolyStroke(60, kBlack, {-2121, -2218}, {{-526, 0}, {526, 0}});
constexpr auto kStripe17 = PolyStroke(60, kBlack, {-2256, -2418}, {{-391, 0}, {391, 0}});
constexpr auto kStripe18 = PolyStroke(60, kBlack, {-2432, -2618}, {{-215, 0}, {215, 0}});
// Stripes 19 to 21 lie at y -818 to -618. The table lists them with the orb, after all the lower
// copies, not with the other stripes.
constexpr auto kStripe19 = PolyStroke(60, kBlack, {-1946, -718}, {{-682, 0}, {682, 0}});
constexpr auto kStripe20 = PolyStroke(60, kBlack, {-1946, -818}, {{-682, 0}, {682, 0}});
constexpr auto kStripe21 = PolyStroke(60, kBlack, {-1946, -618}, {{-682, 0}, {682, 0}});

// --- the orb with its cross ----------------------------------------------------------------------
constexpr auto kOrb = EllipseShape(30, kBlack, kBlack, {-1978, -586}, {-700, -700, 700, 700});
// A diamond 368 wide and 600 tall, running from y -2120 to -1520 at x -1992, listed right after
// the orb.
constexpr auto kOrbLozenge = PolyShape(60, kBlack, kYellow, Fill::Filled, {-1992, -2120},
    {{0, 0}, {-184, 300}, {0, 600}, {184, 300}, {0, 0}});
// The right arm runs from x -2001 to -1393. The left arm's points are the right arm's with x
// replaced by 608 - x, so with its offset 600 further left the two mirror each other about x =
// -1997.
constexpr auto kOrbCrossRight = PolyShape(60, kBlack, kYellow, Fill::Filled, {-2001, -1463},
    {{0, 0}, {370, -291}, {608, -50}, {432, -50}, {370, -114}, {220, 0}, {0, 0}});
constexpr auto kOrbCrossLeft = PolyShape(60, kBlack, kYellow, Fill::Filled, {-2601, -1463},
    {{608, 0}, {238, -291}, {0, -50}, {176, -50}, {238, -114}, {388, 0}, {608, 0}});
// 25 points. The yellow band that follows is offset 10 further along y, and its sides are pulled
// in by 44 (-648 against -692, 662 against 706), leaving white around it.
constexpr auto kOrbBandWhite = BezierShape(30, kBlack, kWhite, Fill::Filled, {-1980, -790},
    {{-692, 216}, {-495, 106}, {-299, 80}, {-102, 77}, {-102, -110}, {-102, -260}, {-102, -410}, {-42, -410},
     {17, -410}, {76, -410}, {76, -260}, {76, -110}, {76, 77}, {273, 80}, {499, 115}, {696, 228}, {706, 288},
     {706, 358}, {686, 418}, {276, 360}, {-315, 360}, {-682, 406}, {-702, 346}, {-702, 276}, {-692, 216}});
constexpr auto kOrbBandYellow = BezierShape(30, kBlack, kYellow, Fill::Filled, {-1980, -800},
    {{-648, 249}, {-448, 146}, {-258, 128}, {-58, 131}, {-58, -100}, {-58, -250}, {-58, -355}, {2, -355},
     {-28, -355}, {32, -355}, {32, -250}, {32, -100}, {32, 131}, {232, 128}, {452, 154}, {652, 261}, {662, 321},
     {662, 301}, {642, 361}, {280, 325}, {-320, 325}, {-638, 349}, {-658, 289}, {-658, 309}, {-648, 249}});
// 450 wide from x -2218, so its middle is at -1993, the x of the upright column of jewels.
constexpr auto kOrbBlock = BezierShape(60, kBlack, kRed, Fill::Filled, {-2218, -1480},
    {{0, 0}, {157, -62}, {321, -68}, {450, 0}, {450, 67}, {450, 134}, {450, 300}, {307, 265}, {150, 252}, {0, 300},
     {0, 133}, {0, 66}, {0, 0}});
// Jewels 1 to 3 run down x = -1993 at y -1059, -829 and -619. Jewels 4 and 5 go left and 6 and 7
// go right, with each outer one 40 further along y (-599, then -559).
constexpr auto kJewel1 = EllipseShape(50, kRed, kRed, {-1993, -1059}, {-50, -50, 50, 50});
constexpr auto kJewel2 = EllipseShape(50, kRed, kRed, {-1993, -829}, {-50, -50, 50, 50});
constexpr auto kJewel3 = EllipseShape(50, kRed, kRed, {-1993, -619}, {-50, -50, 50, 50});
constexpr auto kJewel4 = EllipseShape(50, kRed, kRed, {-2233, -599}, {-50, -50, 50, 50});
constexpr auto kJewel5 = EllipseShape(50, kRed, kRed, {-2443, -559}, {-50, -50, 50, 50});
constexpr auto kJewel6 = EllipseShape(50, kRed, kRed, {-1733, -599}, {-50, -50, 50, 50});
constexpr auto kJewel7 = EllipseShape(50, kRed, kRed, {-1473, -559}, {-50, -50, 50, 50});
// Four yellow arcs at x -1980, narrowing from 1180 to 380 wide as y goes from -290 to 130.
constexpr auto kOrbArc1 = BezierStroke(60, kYellow, {-1980, -290}, {{-588, -90}, {-470, 98}, {474, 98}, {592, -90}});
constexpr auto kOrbArc2 = BezierStroke(60, kYellow, {-1980, -130}, {{-508, -80}, {-406, 83}, {410, 83}, {512, -80}});
constexpr auto kOrbArc3 = BezierStroke(60, kYellow, {-1980, 10}, {{-378, -60}, {-302, 61}, {306, 61}, {382, -60}});
constexpr auto kOrbArc4 = BezierStroke(60, kYellow, {-1980, 130}, {{-188, -55}, {-150, 55}, {154, 55}, {192, -55}});

// --- the wave along the blade, and the medallion in the middle of the card -----------------------
constexpr auto kBladeWave = BezierStroke(60, kBlack, {2977, -4744},
    {{0, 0}, {-150, 170}, {-150, 340}, {0, 500}, {150, 670}, {150, 820}, {0, 1000}, {-150, 1174}, {-150, 1361},
     {0, 1500}, {150, 1667}, {150, 1834}, {0, 2000}, {-150, 2167}, {-150, 2334}, {0, 2500}, {150, 2667},
     {150, 2834}, {0, 3000}, {-150, 3170}, {-150, 3340}, {0, 3500}});
// The medallion, its heart and the flower sit at the origin, the point the turned copies go about,
// so each is listed once with no turned copy.
constexpr auto kMedallion = EllipseShape(30, kBlack, kBlack, {0, 0}, {-700, -700, 700, 700});
constexpr auto kMedallionHeart = EllipseShape(100, kYellow, kYellow, {0, 0}, {-200, -200, 200, 200});
// Every third point is an inner point about 270 from the centre, such as (0, -278), (198, -182)
// and (267, 0). The two points between each pair reach out to about 510, so the 25-point line
// traces eight petals and ends on its first point.
constexpr auto kFlower = PolyStroke(100, kWhite, {6, -4},
    {{0, -278}, {151, -493}, {323, -397}, {198, -182}, {471, -252}, {512, -84}, {267, 0}, {512, 84}, {471, 252},
     {198, 182}, {323, 397}, {151, 493}, {0, 278}, {-151, 493}, {-323, 397}, {-198, 182}, {-471, 252}, {-512, 84},
     {-267, 0}, {-512, -84}, {-471, -252}, {-198, -182}, {-323, -397}, {-151, -493}, {0, -278}});

// --- the head: its ground with the face, the beard and the side hair, the hair at the right, and the crown ---
constexpr auto kHeadGround = BezierShape(50, kBlack, kWhite, Fill::Filled, {-750, -3720},
    {{-350, -1070}, {-430, -920}, {-540, -730}, {-540, -530}, {-540, -130}, {-950, -30}, {-950, 220}, {-1203, 270},
     {-1203, 770}, {-800, 960}, {-500, 1020}, {-50, 1133}, {330, 1133}, {750, 1133}, {1130, 970}, {1170, 770},
     {1210, 420}, {1170, -80}, {1080, -380}, {1000, -780}, {150, -1130}, {-350, -1070}});
// 22 points, a wavy line from (-1655, -2947) to (266, -2961).
constexpr auto kBeardCurls = BezierStroke(60, kBlack, {-690, -2780},
    {{-965, -167}, {-980, -35}, {-870, -7}, {-693, -98}, {-676, 49}, {-582, 70}, {-386, -35}, {-367, 109},
     {-269, 130}, {-83, 16}, {-57, 156}, {46, 172}, {216, 42}, {255, 172}, {367, 177}, {502, 25}, {563, 142},
     {678, 125}, {771, -51}, {842, 30}, {970, -21}, {956, -181}});
// 22 points; the last repeats the first, (-1360, -1010), so the outline closes.
constexpr auto kHair = BezierShape(60, kBlack, kWhite, Fill::Filled, {1030, -3860},
    {{-1360, -1010}, {-730, -1090}, {170, -1040}, {620, -860}, {1070, -690}, {1365, -540}, {1365, -140},
     {1365, 260}, {1350, 560}, {1220, 710}, {1020, 860}, {770, 960}, {470, 910}, {270, 860}, {20, 1080},
     {-180, 1060}, {-330, 1040}, {-480, 1080}, {-560, 1010}, {-610, 160}, {-730, -740}, {-1360, -1010}});
// Apart from CrownBand, these king_head calls take only a position. Moving the head therefore
// means shifting each of these offsets together with the offsets of the Bezier head parts.
constexpr auto kCrown = king_head::Crown({-650, -5766});
constexpr auto kNostril = king_head::Nostril({-488, -3650});
constexpr auto kEyebrow = king_head::Eyebrow({-393, -4500});
// Each pupil sits 10 along x and 12 back along y from its eye: (-683, -4302) against (-693,
// -4290), and (-83, -4302) against (-93, -4290).
constexpr auto kLeftPupil = king_head::Pupil({-683, -4302});
// The mouth, nose and eyebrow share x = -393, halfway between the eyes at -693 and -93.
constexpr auto kMouth = king_head::Mouth({-393, -3320});
constexpr auto kNose = king_head::Nose({-393, -4000});
constexpr auto kLeftEye = king_head::Eye({-693, -4290});
constexpr auto kRightPupil = king_head::Pupil({-83, -4302});
constexpr auto kRightEye = king_head::Eye({-93, -4290});
// The same helper and the same 200 are used for both bands, 100 apart along y. The red band is
// listed first and the black one after it.
constexpr auto kCrownBand = king_head::CrownBand({-1100, -4848}, 200, kRed);
constexpr auto kHeadband = king_head::CrownBand({-1100, -4748}, 200, kBlack);
constexpr auto kCheekLine = king_head::CheekLine({-443, -4220});
// The side lock at (-1228, -3800) and kSideLockTop at (-1210, -4560) line up within 18 along x.
constexpr auto kSideLock = king_head::SideLock({-1228, -3800});
constexpr auto kBeardCurl = BezierStroke(60, kBlack, {-1170, -2970},
    {{-130, -10}, {-10, -110}, {130, 10}, {20, 110}});
constexpr auto kCrownRim = king_head::CrownRim({222, -5250});
// Each ornament is three parts: the left part at -218 along x and +39 along y from the upright,
// the right part at +227 and +52. Groups 2 and 3 are exactly 1000 apart. Group 1 is 1030 left of
// group 2 and 10 further along y.
constexpr auto kOrnament1Upright = king_head::OrnamentUpright({-669, -5541});
constexpr auto kOrnament1Left = king_head::OrnamentLeft({-887, -5502});
constexpr auto kOrnament1Right = king_head::OrnamentRight({-442, -5489});
constexpr auto kOrnament2Upright = king_head::OrnamentUpright({361, -5551});
constexpr auto kOrnament2Left = king_head::OrnamentLeft({143, -5512});
constexpr auto kOrnament2Right = king_head::OrnamentRight({588, -5499});
constexpr auto kOrnament3Upright = king_head::OrnamentUpright({1361, -5551});
constexpr auto kOrnament3Left = king_head::OrnamentLeft({1143, -5512});
constexpr auto kOrnament3Right = king_head::OrnamentRight({1588, -5499});
// The right moustache mirrors the left one in x, within a few units, about x = -390, the midpoint
// of -80 and -700 and the x of the lower lip.
constexpr auto kMoustacheRight = BezierStroke(60, kBlack, {-80, -3350},
    {{-253, -120}, {-113, -90}, {17, -30}, {107, 50}, {187, 120}, {247, 20}, {187, -50}});
// Each hair strand has 16 points (1 + 3·5). The five strands start at x 480, 1010, 1630, 500 and
// 1900.
constexpr auto kHairStrand1 = BezierStroke(60, kBlack, {480, -3770},
    {{-580, -930}, {-380, -797}, {-130, -697}, {20, -530}, {170, -363}, {253, -97}, {320, 70}, {387, 237},
     {395, 353}, {420, 470}, {445, 587}, {445, 695}, {470, 770}, {495, 845}, {537, 870}, {570, 920}});
constexpr auto kHairStrand2 = BezierStroke(60, kBlack, {1010, -3870},
    {{-510, -910}, {-310, -783}, {-68, -677}, {90, -530}, {248, -383}, {373, -197}, {440, -30}, {507, 137},
     {490, 328}, {490, 470}, {490, 612}, {440, 747}, {440, 820}, {440, 893}, {473, 880}, {490, 910}});
constexpr auto kHairStrand3 = BezierStroke(60, kBlack, {1630, -3980},
    {{-530, -820}, {-313, -703}, {-30, -620}, {120, -470}, {270, -320}, {337, -78}, {370, 80}, {403, 238},
     {312, 372}, {320, 480}, {328, 588}, {387, 675}, {420, 730}, {453, 785}, {487, 783}, {520, 810}});
constexpr auto kHairStrand4 = BezierStroke(60, kBlack, {500, -3520},
    {{-200, -680}, {-117, -547}, {0, -413}, {50, -280}, {100, -147}, {88, 3}, {100, 120}, {112, 237}, {103, 345},
     {120, 420}, {137, 495}, {195, 528}, {200, 570}, {205, 612}, {167, 637}, {150, 670}});
constexpr auto kHairStrand5 = BezierStroke(60, kBlack, {1900, -3900},
    {{-400, -700}, {-183, -567}, {125, -433}, {250, -300}, {375, -167}, {342, -25}, {350, 100}, {358, 225},
     {295, 367}, {300, 450}, {305, 533}, {363, 558}, {380, 600}, {397, 642}, {393, 667}, {400, 700}});
constexpr auto kMoustacheLeft = BezierStroke(60, kBlack, {-700, -3350},
    {{247, -120}, {107, -90}, {-23, -30}, {-113, 50}, {-193, 120}, {-253, 20}, {-193, -50}});
// Beard strokes 1 and 2 mirror each other about x = -420, with ends (80, 200) and (-80, 200).
constexpr auto kBeardStroke1 = PolyStroke(60, kBlack, {-900, -3060}, {{0, 0}, {80, 200}});
constexpr auto kBeardStroke2 = PolyStroke(60, kBlack, {60, -3060}, {{0, 0}, {-80, 200}});
// Centred at x -390, 120 further along y than the mouth (-3200 against -3320).
constexpr auto kLowerLip = BezierStroke(60, kBlack, {-390, -3200}, {{-113, -20}, {-53, 15}, {47, 15}, {107, -20}});
// 13 points; the last repeats the first, (150, -140), so the outline closes.
constexpr auto kSideLockTop = BezierShape(60, kBlack, kWhite, Fill::Filled, {-1210, -4560},
    {{150, -140}, {210, 0}, {150, 130}, {30, 160}, {-50, 180}, {-90, 120}, {-70, 60}, {-120, 120}, {-220, 80},
     {-210, -40}, {-190, -140}, {10, -180}, {150, -140}});
// Silver shading at x -690 and -90, over the eyes (-693 and -93), at y -4440, between the
// eyebrow's -4500 and the eyes' -4290. Their turned copies are the first entries at index 213,
// ahead of the upper head.
constexpr auto kEyebrowShading1 = BezierStroke(60, kSilver, {-690, -4440},
    {{-143, 30}, {-63, -20}, {57, -25}, {137, 30}});
constexpr auto kEyebrowShading2 = BezierStroke(60, kSilver, {-90, -4440},
    {{-143, 30}, {-63, -25}, {57, -20}, {137, 30}});
// Beard strokes 3 to 5 are the last three entries of the table, so they are drawn after the rest
// of the upper head.
constexpr auto kBeardStroke3 = BezierStroke(60, kBlack, {-400, -2950}, {{7, -200}, {-33, -50}, {37, 70}, {-13, 200}});
constexpr auto kBeardStroke4 = PolyStroke(60, kBlack, {-1300, -3250}, {{0, 0}, {50, 200}});
constexpr auto kBeardStroke5 = PolyStroke(60, kBlack, {-600, -2980}, {{0, 0}, {-40, 180}});

// Every TurnedCopy entry passes 0, 0, matching kAboutCentre. The lower robe and the lower hand are
// built above instead because a few of their points differ from a plain turn. The upper head is
// the final 43 entries, so it follows both halves.
constexpr CardShape kKingOfClubs[] = {
    Entry(kCard), Entry(kRobe), Entry(kLowerRobe),
    // 3: collar, chevrons and scroll; the club mark; trimmings, the red strip, sword and hand, panels, stripes
    Entry(kCollar), Entry(kYellowChevron), Entry(kWhiteChevron), Entry(kInnerEdge), Entry(kScroll), Entry(kMark),
    Entry(kShoulderSeam), Entry(kShoulderChevron), Entry(kOuterTrim), Entry(kSleeveWave1), Entry(kSleeveWave2),
    Entry(kSleeveWave3), Entry(kSleeveWave4), Entry(kMiddleTrim), Entry(kSleeveBand), Entry(kShoulderCurl),
    Entry(kEdgeStrip), Entry(kBlade), Entry(kFuller1), Entry(kFuller2), Entry(kHilt), Entry(kHand), Entry(kThumb),
    Entry(kFingerLine1), Entry(kFingerLine2), Entry(kFingerLine3), Entry(kFrontPanel), Entry(kFeatherRail1),
    Entry(kFeatherRail2), Entry(kFeatherLeft1), Entry(kFeatherLeft2), Entry(kFeatherLeft3), Entry(kFeatherRight1),
    Entry(kFeatherRight2), Entry(kFeatherRight3), Entry(kStripedPanel), Entry(kFeatherQuill1), Entry(kFeatherQuill2),
    Entry(kFeatherQuill3), Entry(kRobeStroke), Entry(kInnerTrim), Entry(kScallopedPiece), Entry(kStripe1),
    Entry(kStripe2), Entry(kStripe3), Entry(kStripe4), Entry(kStripe5), Entry(kStripe6), Entry(kStripe7),
    Entry(kStripe8), Entry(kStripe9), Entry(kStripe10), Entry(kStripe11), Entry(kStripe12), Entry(kStripe13),
    Entry(kStripe14), Entry(kStripe15), Entry(kStripe16), Entry(kStripe17), Entry(kStripe18), Entry(kFingerLine4),
    // 64: the lower collar, then the lower head drawn among the lower trimmings
    Entry(TurnedCopy<kCollar, 0, 0>), Entry(TurnedCopy<kYellowChevron, 0, 0>), Entry(TurnedCopy<kWhiteChevron, 0, 0>),
    Entry(TurnedCopy<kInnerEdge, 0, 0>), Entry(TurnedCopy<kScroll, 0, 0>),
    Entry(TurnedCopy<kHeadGround, 0, 0>), Entry(TurnedCopy<kBeardCurls, 0, 0>), Entry(TurnedCopy<kHair, 0, 0>),
    Entry(TurnedCopy<kCrown, 0, 0>), Entry(TurnedCopy<kNostril, 0, 0>), Entry(TurnedCopy<kEyebrow, 0, 0>),
    Entry(TurnedCopy<kLeftPupil, 0, 0>), Entry(TurnedCopy<kMouth, 0, 0>), Entry(TurnedCopy<kNose, 0, 0>),
    Entry(TurnedCopy<kLeftEye, 0, 0>), Entry(TurnedCopy<kRightPupil, 0, 0>), Entry(TurnedCopy<kRightEye, 0, 0>),
    Entry(TurnedCopy<kCrownBand, 0, 0>), Entry(TurnedCopy<kHeadband, 0, 0>), Entry(TurnedCopy<kCheekLine, 0, 0>),
    Entry(TurnedCopy<kSideLock, 0, 0>), Entry(TurnedCopy<kBeardCurl, 0, 0>), Entry(TurnedCopy<kBeardStroke3, 0, 0>),
    Entry(TurnedCopy<kCrownRim, 0, 0>), Entry(TurnedCopy<kOrnament1Upright, 0, 0>),
    Entry(TurnedCopy<kOrnament1Left, 0, 0>), Entry(TurnedCopy<kOrnament1Right, 0, 0>),
    Entry(TurnedCopy<kOrnament2Upright, 0, 0>), Entry(TurnedCopy<kOrnament2Left, 0, 0>),
    Entry(TurnedCopy<kOrnament2Right, 0, 0>), Entry(TurnedCopy<kOrnament3Upright, 0, 0>),
    Entry(TurnedCopy<kOrnament3Left, 0, 0>), Entry(TurnedCopy<kOrnament3Right, 0, 0>),
    Entry(TurnedCopy<kMark, 0, 0>), Entry(TurnedCopy<kMoustacheRight, 0, 0>), Entry(TurnedCopy<kHairStrand1, 0, 0>),
    Entry(TurnedCopy<kHairStrand2, 0, 0>), Entry(TurnedCopy<kHairStrand3, 0, 0>),
    Entry(TurnedCopy<kHairStrand4, 0, 0>), Entry(TurnedCopy<kHairStrand5, 0, 0>),
    Entry(TurnedCopy<kMoustacheLeft, 0, 0>), Entry(TurnedCopy<kShoulderSeam, 0, 0>),
    Entry(TurnedCopy<kShoulderChevron, 0, 0>), Entry(TurnedCopy<kBeardStroke4, 0, 0>),
    Entry(TurnedCopy<kBeardStroke5, 0, 0>), Entry(TurnedCopy<kBeardStroke1, 0, 0>),
    Entry(TurnedCopy<kBeardStroke2, 0, 0>), Entry(TurnedCopy<kOuterTrim, 0, 0>),
    Entry(TurnedCopy<kSleeveWave1, 0, 0>), Entry(TurnedCopy<kSleeveWave2, 0, 0>),
    Entry(TurnedCopy<kSleeveWave3, 0, 0>), Entry(TurnedCopy<kSleeveWave4, 0, 0>),
    Entry(TurnedCopy<kMiddleTrim, 0, 0>), Entry(TurnedCopy<kSleeveBand, 0, 0>), Entry(TurnedCopy<kLowerLip, 0, 0>),
    Entry(TurnedCopy<kSideLockTop, 0, 0>),
    // 120: the other lower trimmings, sword, hand, panels and stripes
    Entry(TurnedCopy<kShoulderCurl, 0, 0>), Entry(TurnedCopy<kEdgeStrip, 0, 0>), Entry(TurnedCopy<kBlade, 0, 0>),
    Entry(TurnedCopy<kFuller1, 0, 0>), Entry(TurnedCopy<kFuller2, 0, 0>), Entry(TurnedCopy<kHilt, 0, 0>),
    Entry(kLowerHand), Entry(TurnedCopy<kThumb, 0, 0>), Entry(TurnedCopy<kFingerLine1, 0, 0>),
    Entry(TurnedCopy<kFingerLine2, 0, 0>), Entry(TurnedCopy<kFingerLine3, 0, 0>),
    Entry(TurnedCopy<kFrontPanel, 0, 0>), Entry(TurnedCopy<kFeatherRail1, 0, 0>),
    Entry(TurnedCopy<kFeatherRail2, 0, 0>), Entry(TurnedCopy<kFeatherLeft1, 0, 0>),
    Entry(TurnedCopy<kFeatherLeft2, 0, 0>), Entry(TurnedCopy<kFeatherLeft3, 0, 0>),
    Entry(TurnedCopy<kFeatherRight1, 0, 0>), Entry(TurnedCopy<kFeatherRight2, 0, 0>),
    Entry(TurnedCopy<kFeatherRight3, 0, 0>), Entry(TurnedCopy<kStripedPanel, 0, 0>),
    Entry(TurnedCopy<kFeatherQuill1, 0, 0>), Entry(TurnedCopy<kFeatherQuill2, 0, 0>),
    Entry(TurnedCopy<kFeatherQuill3, 0, 0>), Entry(TurnedCopy<kInnerTrim, 0, 0>),
    Entry(TurnedCopy<kScallopedPiece, 0, 0>), Entry(TurnedCopy<kStripe1, 0, 0>), Entry(TurnedCopy<kStripe2, 0, 0>),
    Entry(TurnedCopy<kStripe3, 0, 0>), Entry(TurnedCopy<kStripe4, 0, 0>), Entry(TurnedCopy<kStripe5, 0, 0>),
    Entry(TurnedCopy<kStripe6, 0, 0>), Entry(TurnedCopy<kStripe7, 0, 0>), Entry(TurnedCopy<kStripe8, 0, 0>),
    Entry(TurnedCopy<kStripe9, 0, 0>), Entry(TurnedCopy<kStripe10, 0, 0>), Entry(TurnedCopy<kStripe11, 0, 0>),
    Entry(TurnedCopy<kStripe12, 0, 0>), Entry(TurnedCopy<kStripe13, 0, 0>), Entry(TurnedCopy<kStripe14, 0, 0>),
    Entry(TurnedCopy<kStripe15, 0, 0>), Entry(TurnedCopy<kStripe16, 0, 0>), Entry(TurnedCopy<kStripe17, 0, 0>),
    Entry(TurnedCopy<kStripe18, 0, 0>), Entry(TurnedCopy<kFingerLine4, 0, 0>),
    // 165: the stripes under the orb and the orb, then their copies
    Entry(kStripe19), Entry(kStripe20), Entry(kStripe21), Entry(kOrb), Entry(kOrbLozenge), Entry(kOrbCrossRight),
    Entry(kOrbCrossLeft), Entry(kOrbBandWhite), Entry(kOrbBandYellow), Entry(kOrbBlock), Entry(kJewel1),
    Entry(kJewel2), Entry(kJewel3), Entry(kJewel4), Entry(kJewel5), Entry(kJewel6), Entry(kJewel7), Entry(kOrbArc1),
    Entry(kOrbArc2), Entry(kOrbArc3), Entry(kOrbArc4), Entry(TurnedCopy<kStripe19, 0, 0>),
    Entry(TurnedCopy<kStripe20, 0, 0>), Entry(TurnedCopy<kStripe21, 0, 0>), Entry(TurnedCopy<kOrb, 0, 0>),
    Entry(TurnedCopy<kOrbLozenge, 0, 0>), Entry(TurnedCopy<kOrbCrossRight, 0, 0>),
    Entry(TurnedCopy<kOrbCrossLeft, 0, 0>), Entry(TurnedCopy<kOrbBandWhite, 0, 0>),
    Entry(TurnedCopy<kOrbBandYellow, 0, 0>), Entry(TurnedCopy<kOrbBlock, 0, 0>), Entry(TurnedCopy<kJewel1, 0, 0>),
    Entry(TurnedCopy<kJewel2, 0, 0>), Entry(TurnedCopy<kJewel3, 0, 0>), Entry(TurnedCopy<kJewel4, 0, 0>),
    Entry(TurnedCopy<kJewel5, 0, 0>), Entry(TurnedCopy<kJewel6, 0, 0>), Entry(TurnedCopy<kJewel7, 0, 0>),
    Entry(TurnedCopy<kOrbArc1, 0, 0>), Entry(TurnedCopy<kOrbArc2, 0, 0>), Entry(TurnedCopy<kOrbArc3, 0, 0>),
    Entry(TurnedCopy<kOrbArc4, 0, 0>),
    // 207: the waves along the blades, the lower white stroke and the medallion
    Entry(kBladeWave), Entry(TurnedCopy<kBladeWave, 0, 0>), Entry(TurnedCopy<kRobeStroke, 0, 0>), Entry(kMedallion),
    Entry(kMedallionHeart), Entry(kFlower),
    // 213: the last of the lower head, then the upper head over everything
    Entry(TurnedCopy<kEyebrowShading1, 0, 0>), Entry(TurnedCopy<kEyebrowShading2, 0, 0>),
    Entry(kHeadGround), Entry(kBeardCurls), Entry(kHair), Entry(kCrown), Entry(kNostril), Entry(kEyebrow),
    Entry(kLeftPupil), Entry(kMouth), Entry(kNose), Entry(kLeftEye), Entry(kRightPupil), Entry(kRightEye),
    Entry(kCrownBand), Entry(kHeadband), Entry(kCheekLine), Entry(kSideLock), Entry(kBeardCurl), Entry(kCrownRim),
    Entry(kOrnament1Upright), Entry(kOrnament1Left), Entry(kOrnament1Right), Entry(kOrnament2Upright),
    Entry(kOrnament2Left), Entry(kOrnament2Right), Entry(kOrnament3Upright), Entry(kOrnament3Left),
    Entry(kOrnament3Right), Entry(kMoustacheRight), Entry(kHairStrand1), Entry(kHairStrand2), Entry(kHairStrand3),
    Entry(kHairStrand4), Entry(kHairStrand5), Entry(kMoustacheLeft), Entry(kBeardStroke1), Entry(kBeardStroke2),
    Entry(kLowerLip), Entry(kSideLockTop), Entry(kEyebrowShading1), Entry(kEyebrowShading2), Entry(kBeardStroke3),
    Entry(kBeardStroke4), Entry(kBeardStroke5),
};

// The count pins the table at 258 entries. Adding or removing an entry means updating this number
// and the section index notes together.
static_assert(std::size(kKingOfClubs) == 258);

}  // namespace

// The table has static storage, so the returned span stays valid for the life of the program and
// covers all 258 entries in drawing order.
std::span<const CardShape> KingOfClubsShapes() { return kKingOfClubs; }

// DrawCourtCardFace gets the same table that KingOfClubsShapes exposes, so drawing and lookup
// share one order.
void DrawKingOfClubs(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kKingOfClubs); }

}  // namespace brelio
