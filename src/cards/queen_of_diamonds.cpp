// The Queen of diamonds: a queen cut by the top edge, in a yellow headcloth with a red
// lining and a red band, a necklace of yellow beads, a black robe set with yellow-framed
// squares and a belt of three panels, holding a flower at the left; the same figure turned
// in the lower half, with D-shaped panels at the side edges and a cartouche between them.

#include "cards/court_card_face.h"
#include "cards/court_cards.h"
#include "cards/queen_head_features.h"
#include "cards/suit_marks.h"

#include <iterator>

namespace brelio {

namespace {

using namespace card_authoring;
using namespace card_colour;

// --- the card ----------------------------------------------------------------------------
constexpr auto kCard = CardGround(60);

// --- the headcloth at the right of the head, with the crown band and bars ----------------
// A cloth hanging from the top edge down the right of the head.
constexpr auto kHeadcloth = BezierShape(80, kBlack, kYellow, Fill::Filled, {0, 0},
    {{3185, -5701}, {2074, -5720}, {1629, -5720}, {1184, -5720}, {1393, -4998}, {1807, -4420}, {2340, -3720},
     {2508, -3880}, {2857, -3962}, {3103, -4020}, {2741, -4543}, {2613, -5166}, {3132, -5720}});
// The shared crown band is placed 200 units left of where the Queen of clubs puts it, at the same
// height. The bars below descend from y -5542 at bar 2 to -4843 at bar 1.
constexpr auto kHeadclothFold = MovedTo(queen_head::kCrownBand, {1596, -5650});
// Unlike the clubs queen, this card uses the shared kCrownBar1. It sits lowest of the five, at y
// -4843.
constexpr auto kHeadclothBar1 = MovedTo(queen_head::kCrownBar1, {2287, -4843});
// Bars 2 to 5 sit exactly 200 units left of their clubs positions, at the same heights.
constexpr auto kHeadclothBar2 = MovedTo(queen_head::kCrownBar2, {1889, -5542});
constexpr auto kHeadclothBar3 = MovedTo(queen_head::kCrownBar3, {2130, -5430});
constexpr auto kHeadclothBar4 = MovedTo(queen_head::kCrownBar4, {2310, -5300});
// In the lower figure all five bars are copied reversed with offsets 11, 45, the same offsets the
// headcloth and its fold use.
constexpr auto kHeadclothBar5 = MovedTo(queen_head::kCrownBar5, {2487, -5129});

// --- headcloth edge, hair and lining at the left of the face -----------------------------
constexpr auto kHeadclothEdge = BezierShape(60, kBlack, kYellow, Fill::Filled, {0, 0},
    {{133, -5720}, {-300, -5720}, {-700, -5720}, {-1000, -5720}, {-1500, -4800}, {-1890, -3300}, {-1890, -2100},
     {-1800, -1890}, {-1500, -1890}, {-1300, -1950}, {-800, -3000}, {-300, -4600}, {133, -5720}});
// This black fill sits inside kHeadclothEdge. The edge reaches x -1890 and the hair only -1583, so
// about 300 units of yellow show on the outer side. The clubs queen's kLeftHood is this outline
// moved 2 units right.
constexpr auto kHair = BezierShape(30, kBlack, kBlack, Fill::Filled, {0, 0},
    {{429, -5645}, {0, -5645}, {-500, -5645}, {-800, -5600}, {-1300, -4700}, {-1583, -3400}, {-1583, -2200},
     {-1560, -1950}, {-1350, -1888}, {-1150, -1900}, {-900, -2400}, {-500, -3500}, {-300, -4200}, {-100, -4900},
     {150, -5400}, {429, -5645}});
// A red lining over the hair, closed on {212,-5094}. Its lower copy uses offsets 10, 46, while the
// edge and hair use 10, 50 and 10, 52.
constexpr auto kLining = BezierShape(60, kBlack, kRed, Fill::Filled, {0, 0},
    {{212, -5094}, {-500, -4800}, {-1111, -3800}, {-1111, -2800}, {-1000, -2554}, {-750, -2554}, {-600, -2700},
     {-300, -3600}, {0, -4600}, {212, -5094}});

// --- the corner mark and the flower in the hand ------------------------------------------
constexpr auto kMark = suit_marks::DiamondMark({-1305, -4449});
// The large origin and the large offsets cancel out. x runs from -8437 + 5079 = -3358 to -8437 +
// 6068 = -2369, and y from -3259 to -2306. The first point, {-2835,-3259}, falls inside kBlossom's
// 600-unit square centred on {-2815,-3249}. The 19 points make six segments, and the fill closes
// from {5610,-1929} back to {5602,-1951}.
constexpr auto kStem = BezierShape(60, kBlack, kYellow, Fill::Filled, {-8437, -1308},
    {{5602, -1951}, {5425, -1561}, {5495, -1352}, {5604, -1070}, {5547, -1311}, {5359, -1457}, {5079, -1384},
     {5183, -1096}, {5441, -1075}, {5647, -1016}, {5920, -1070}, {6042, -1259}, {6068, -1615}, {5726, -1458},
     {5748, -1224}, {5593, -998}, {5466, -1370}, {5448, -1584}, {5610, -1929}});
// The hand is closed on {-2840,-2442} and spans x -3169 to -2268 and y -2456 to -1423. Its lower
// copy and the fingers' copy share offsets 14, 47.
constexpr auto kHand = BezierShape(60, kBlack, kWhite, Fill::Filled, {0, 0},
    {{-2840, -2442}, {-2600, -2456}, {-2380, -2407}, {-2268, -2288}, {-2268, -2190}, {-2380, -2140}, {-2470, -2111},
     {-2420, -1894}, {-2400, -1647}, {-2450, -1479}, {-2600, -1423}, {-2850, -1423}, {-3000, -1450}, {-3169, -1647},
     {-3169, -1943}, {-3130, -2190}, {-3050, -2407}, {-2950, -2436}, {-2840, -2442}});
// Four lobes, as on the clubs fingers, each about 182 tall. From top to bottom the tips reach x
// -3219, -3200, -3171 and -3113, and between lobes the outline returns to x -2557. The list ends
// on its first point, {-2479,-2275}.
constexpr auto kFingers = BezierShape(60, kBlack, kWhite, Fill::Filled, {0, 0},
    {{-2479, -2275}, {-2616, -2275}, {-2908, -2281}, {-3151, -2275}, {-3219, -2265}, {-3219, -2102}, {-3151, -2092},
     {-2927, -2088}, {-2665, -2092}, {-2557, -2092}, {-2616, -2092}, {-2908, -2098}, {-3132, -2092}, {-3200, -2082},
     {-3200, -1919}, {-3132, -1910}, {-2908, -1906}, {-2665, -1910}, {-2557, -1910}, {-2616, -1910}, {-2908, -1915},
     {-3103, -1910}, {-3171, -1900}, {-3171, -1737}, {-3103, -1727}, {-2879, -1723}, {-2665, -1727}, {-2557, -1727},
     {-2616, -1727}, {-2908, -1733}, {-3045, -1727}, {-3113, -1717}, {-3113, -1554}, {-3045, -1544}, {-2821, -1540},
     {-2665, -1544}, {-2479, -1544}, {-2460, -1800}, {-2460, -1998}, {-2479, -2275}});
// At the same y as kMark and 961 units left of it. The lower copies of the mark and this line both
// use offsets 10, 42, with this one reversed, so the pair moves together.
constexpr auto kMarkLine = suit_marks::DiamondCentreLine({-2266, -4449}, 53, kYellow);

// --- the robe and the face ---------------------------------------------------------------
// From the shoulders down to just below the centre line; the fill closes it under the face.
constexpr auto kRobe = BezierShape(100, kBlack, kBlack, Fill::Filled, {2404, -1924},
    {{-2680, -1292}, {-3018, -1124}, {-3357, -478}, {-4034, -339}, {-4456, 148}, {-5264, 369}, {-5700, 655},
     {-5700, 1439}, {-5700, 1967}, {-5700, 2500}, {-4146, 2500}, {-1690, 2500}, {900, 2500}, {900, -437},
     {900, 904}, {895, -874}, {78, -1232}, {-383, -1697}, {-847, -2212}});
// Its top is a straight edge just under the card's top edge.
constexpr auto kFace = BezierShape(60, kBlack, kWhite, Fill::Filled, {1563, -5724},
    {{-2357, 0}, {-2188, 751}, {-2230, 1755}, {-1870, 2377}, {-1175, 2730}, {-619, 2612}, {-15, 1574},
     {-344, 1025}, {-792, 765}, {-641, 0}, {-1189, 0}, {-1573, 0}, {-2357, 0}});

// --- the features ------------------------------------------------------------------------
constexpr auto kNostril = MovedTo(queen_head::kNostril, {27, -4152});
// The nostril, this brow, the mouth and kRightEye each sit 199 units lower than their clubs
// counterparts.
constexpr auto kRightBrow = MovedTo(queen_head::kBrow, {27, -4993});
// kNarrowPupil sits at the right; the clubs queen uses kPupil at both eyes.
constexpr auto kRightPupil = MovedTo(queen_head::kNarrowPupil, {313, -4726});
// The mouth is also 199 units right of the clubs mouth.
constexpr auto kMouth = MovedTo(queen_head::kMouth, {-142, -3735});
// kBrowAndNose takes the place of the clubs card's kBrowIntoNose, 104 units lower.
constexpr auto kBrowAndNose = MovedTo(queen_head::kBrowAndNose, {-666, -5048});
constexpr auto kRightEye = MovedTo(queen_head::kEye, {148, -4786});
// The shared kPupil, placed well to the right of kRightEye at x 148.
constexpr auto kLeftPupil = MovedTo(queen_head::kPupil, {1698, -4707});
// kWideEye sits where the clubs queen has kNarrowEye. All eight features are copied into the lower
// figure with offsets 10, 44.
constexpr auto kLeftEye = MovedTo(queen_head::kWideEye, {-640, -4812});

// --- curls of the hair and lines under the mouth -----------------------------------------
constexpr auto kLongCurl1 = MovedTo(queen_head::kLongCurlRight, {459, -5704});
// kLongCurlRight shapes sit right of x 0 and kLongCurl shapes left of it. In each pair the second
// curl, kLongCurl3 or kLongCurl4, lies 258 or 224 units lower than the first.
constexpr auto kLongCurl2 = MovedTo(queen_head::kLongCurl, {-707, -5704});
// Placed 79 units left of kLongCurl1, so the lower right curl sits nearer the centre.
constexpr auto kLongCurl3 = MovedTo(queen_head::kLongCurlRight, {380, -5446});
// Placed 87 units right of kLongCurl2, which also brings it toward the centre.
constexpr auto kLongCurl4 = MovedTo(queen_head::kLongCurl, {-620, -5480});
// LowerLip and Chin get 30 here, where the clubs queen passes 50 and 60. The chin sits 23 units
// left of the lip and 81 below it, as on the clubs card.
constexpr auto kLipLine = MovedTo(queen_head::LowerLip(30), {-93, -3585});
constexpr auto kChinLine = MovedTo(queen_head::Chin(30), {-116, -3504});
// The right-hand short curls sit at different heights, -5681 and -5721, while the left pair share
// y -5722.
constexpr auto kShortCurl1 = MovedTo(queen_head::kShortCurlRight, {500, -5681});
// 162 units right of kShortCurl1 and 40 units higher.
constexpr auto kShortCurl2 = MovedTo(queen_head::kShortCurlRight, {662, -5721});
constexpr auto kShortCurl3 = MovedTo(queen_head::kShortCurl, {-760, -5722});
// The left pair lies 189 apart, each curl one unit left of and one unit higher than its clubs
// counterpart.
constexpr auto kShortCurl4 = MovedTo(queen_head::kShortCurl, {-571, -5722});

// --- hair band, neck and the white stripes beside the face -------------------------------
constexpr auto kHairBand = BezierShape(30, kBlack, kBlack, Fill::Filled, {0, 0},
    {{939, -5750}, {1100, -5750}, {1250, -5750}, {1400, -5750}, {1800, -5000}, {2200, -4200}, {2513, -3712},
     {2200, -3800}, {1800, -3950}, {1548, -4150}, {1300, -4500}, {1050, -5000}, {960, -5500}});
// A white one-segment line across the neck, from {-362,-2987} to {1438,-3412}.
constexpr auto kCollarLine = BezierStroke(100, kWhite, {0, 0},
    {{-362, -2987}, {200, -3100}, {900, -3300}, {1438, -3412}});
// Each tick is a straight line centred on its origin, running from (-81,59) to (81,-59) relative
// to it, about 200 long. Only this first tick is copied into the lower figure, reversed, with
// offsets -50, 74.
constexpr auto kNeckTick1 = PolyStroke(100, kWhite, {1069, -3448},
    {{-81, 59}, {81, -59}});
// 170 units right of kNeckTick1 and 138 units above it.
constexpr auto kNeckTick2 = PolyStroke(100, kWhite, {1239, -3586},
    {{-81, 59}, {81, -59}});
// Four white one-segment stripes, each starting further up and right than the last. The starts lie
// at x 1347, 1420, 1480 and 1550 and y -3150, -3450, -3750 and -4086, and the ends fall between x
// 2750 and 2856.
constexpr auto kStripe1 = BezierStroke(100, kWhite, {0, 0},
    {{1347, -3150}, {1900, -3000}, {2400, -2600}, {2856, -2405}});
constexpr auto kStripe2 = BezierStroke(100, kWhite, {0, 0},
    {{1420, -3450}, {2000, -3300}, {2450, -2950}, {2800, -2750}});
// Stripes 3 and 4 are turned as they are, with offsets 11, 45. Stripes 1 and 2 need their start
// point nudged, which kLowerStripe1 and kLowerStripe2 do.
constexpr auto kStripe3 = BezierStroke(100, kWhite, {0, 0},
    {{1480, -3750}, {2050, -3600}, {2500, -3300}, {2780, -3100}});
constexpr auto kStripe4 = BezierStroke(100, kWhite, {0, 0},
    {{1550, -4086}, {2100, -3950}, {2550, -3650}, {2750, -3450}});
// Each short stripe is a straight line centred on its origin, ±(150,60), about 323 long.
constexpr auto kShortStripe1 = PolyStroke(100, kWhite, {2599, -2471},
    {{-150, -60}, {150, 60}});
// 112 units right of the first short stripe and 91 units below it.
constexpr auto kShortStripe2 = PolyStroke(100, kWhite, {2711, -2380},
    {{-150, -60}, {150, 60}});
constexpr auto kShortStripe3 = PolyStroke(100, kWhite, {3171, -2340},
    {{-150, -60}, {150, 60}});
// The four short stripes are copied reversed into the lower figure, with y offsets of 46, 46, 49
// and 47, each chosen separately.
constexpr auto kShortStripe4 = PolyStroke(100, kWhite, {2850, -2139},
    {{-150, -60}, {150, 60}});

// --- the red band, the chest and the belt ------------------------------------------------
// From the top edge along the headcloth down to the right edge.
constexpr auto kRedBand = BezierShape(60, kBlack, kRed, Fill::Filled, {0, 0},
    {{724, -5716}, {1000, -4900}, {1500, -3900}, {2100, -3300}, {2600, -2750}, {3000, -2171}, {3324, -2200},
     {3324, -2300}, {3324, -2400}, {3324, -2500}, {2400, -3300}, {1500, -4500}, {1100, -5716}});
// A red belt panel at the left, five segments closed on {-1300,-1757}, lying between x -1601 and
// -935. Its copy in the lower belt uses offsets 1, 3.
constexpr auto kBeltLeft = BezierShape(30, kBlack, kRed, Fill::Filled, {0, 0},
    {{-1300, -1757}, {-1180, -1740}, {-1050, -1720}, {-935, -1700}, {-980, -1450}, {-1010, -1250}, {-1050, -1050},
     {-1100, -850}, {-1160, -700}, {-1220, -609}, {-1350, -620}, {-1480, -640}, {-1601, -660}, {-1500, -1000},
     {-1420, -1400}, {-1300, -1757}});
// One segment from {-1745,-1900} to {2555,-2264}. Both control points sit at y -1311, so the curve
// sags below its ends.
constexpr auto kChestCurve = BezierStroke(100, kYellow, {0, 0},
    {{-1745, -1900}, {-600, -1311}, {1300, -1311}, {2555, -2264}});

// --- necklace and the squares on the robe ------------------------------------------------
constexpr auto kBead1 = EllipseShape(100, kYellow, kBlack, {851, -2977}, {-150, -200, 150, 200});
// Each bead is an ellipse 300 wide and 400 tall about its origin. Left to right the beads run 5,
// 4, 2, 1, 3, about 400 apart, from x -339 to 1271.
constexpr auto kBead2 = EllipseShape(100, kYellow, kBlack, {465, -2875}, {-150, -200, 150, 200});
constexpr auto kBead3 = EllipseShape(100, kYellow, kBlack, {1271, -3107}, {-150, -200, 150, 200});
constexpr auto kBead4 = EllipseShape(100, kYellow, kBlack, {63, -2890}, {-150, -200, 150, 200});
// Beads 1 and 3 are copied into the lower figure with offsets 10, 44, and the other three with 10,
// 46.
constexpr auto kBead5 = EllipseShape(100, kYellow, kBlack, {-339, -2960}, {-150, -200, 150, 200});
// Each square is 200 on a side about its origin. Squares 1 to 4 form an upper row at x -719, 0,
// 700 and 1384. Squares 5 to 9 form a lower row from x -1119 to 1884, spaced 750 apart and
// staggered against the upper row.
constexpr auto kSquare1 = RectShape(100, kYellow, kBlack, Fill::Filled, {-719, -2515}, {-100, -100, 100, 100});
// Both rows sag toward the middle: the upper row's y values run -2515, -2400, -2383, -2615.
constexpr auto kSquare2 = RectShape(100, kYellow, kBlack, Fill::Filled, {0, -2400}, {-100, -100, 100, 100});
constexpr auto kSquare3 = RectShape(100, kYellow, kBlack, Fill::Filled, {700, -2383}, {-100, -100, 100, 100});
constexpr auto kSquare4 = RectShape(100, kYellow, kBlack, Fill::Filled, {1384, -2615}, {-100, -100, 100, 100});
// The lower row's y values run -2100, -1981, -1985, -2080, -2313, highest at the right end.
constexpr auto kSquare5 = RectShape(100, kYellow, kBlack, Fill::Filled, {-1119, -2100}, {-100, -100, 100, 100});
constexpr auto kSquare6 = RectShape(100, kYellow, kBlack, Fill::Filled, {-370, -1981}, {-100, -100, 100, 100});
constexpr auto kSquare7 = RectShape(100, kYellow, kBlack, Fill::Filled, {380, -1985}, {-100, -100, 100, 100});
constexpr auto kSquare8 = RectShape(100, kYellow, kBlack, Fill::Filled, {1130, -2080}, {-100, -100, 100, 100});
// Each square's lower copy has its own offsets, ranging from 10, 46 to 15, 51 and 12, 54.
constexpr auto kSquare9 = RectShape(100, kYellow, kBlack, Fill::Filled, {1884, -2313}, {-100, -100, 100, 100});

// --- the belt and its ends ---------------------------------------------------------------
constexpr auto kBeltMiddle = BezierShape(30, kDarkRed, kDarkRed, Fill::Filled, {0, 0},
    {{-271, -1518}, {-31, -1518}, {209, -1518}, {449, -1518}, {268, -1206}, {87, -895}, {-94, -583},
     {-334, -583}, {-574, -583}, {-814, -583}, {-633, -895}, {-452, -1206}, {-271, -1518}});
// Its bottom control points all lie on y -591, at x 1000, 720, 440 and 167, about 280 apart, which
// keeps that edge straight. kBeltMiddle's top and bottom edges are built the same way, in steps of
// 240.
constexpr auto kBeltRight = BezierShape(30, kBlack, kRed, Fill::Filled, {0, 0},
    {{700, -1528}, {950, -1520}, {1220, -1490}, {1470, -1450}, {1350, -1150}, {1170, -850}, {1000, -591},
     {720, -591}, {440, -591}, {167, -591}, {350, -900}, {520, -1200}, {700, -1528}});
// A white curve left of the belt, from {-1813,-1916} to {-1950,-1124}, bowing left to x -2075.
constexpr auto kBeltEndWhite = BezierStroke(100, kWhite, {0, 0},
    {{-1813, -1916}, {-2000, -1700}, {-2075, -1400}, {-1950, -1124}});
// A yellow curve just inside the white one; kLowerBeltEndYellow nudges its start.
constexpr auto kBeltEndYellow = BezierStroke(100, kYellow, {0, 0},
    {{-1700, -1868}, {-1796, -1600}, {-1750, -1300}, {-1613, -1024}});

// --- the lower figure --------------------------------------------------------------------
// The lower robe reaches a little further right at its shoulder.
constexpr auto kLowerRobe = WithPointMoved(Turned(kRobe, {-24, 69}), 6, {50, 0});
// Turns the hair band with offsets 11, 15, then moves points 0, 10 and 11 left by 13, 26 and 130.
// Before the turn, point 11 is {960,-5500}.
constexpr auto kLowerHairBand = WithPointMoved(
    WithPointMoved(WithPointMoved(Turned(kHairBand, {11, 15}), 0, {-13, 0}), 10, {-26, 0}),
    11, {-130, 0});
// Point 0, the stripe's start, is moved by {9,9} after the turn.
constexpr auto kLowerStripe1 = WithPointMoved(Turned(kStripe1, {13, 44}), 0, {9, 9});
// Likewise for stripe 2, moved by {2,8}, after a turn with offsets 11, 45.
constexpr auto kLowerStripe2 = WithPointMoved(Turned(kStripe2, {11, 45}), 0, {2, 8});
// Points 6 to 9 are the four points on x 3324, the run along the card's right edge in the upper
// band. All four move 50 in x after the turn, and point 6 also moves 26 in y.
constexpr auto kLowerRedBand = WithPointMoved(
    WithPointMoved(WithPointMoved(WithPointMoved(Turned(kRedBand, {14, 50}), 6, {-50, -26}), 7, {-50, 0}),
                   8, {-50, 0}),
    9, {-50, 0});
// Point 3 is the curve's end, {2555,-2264} before the turn; it moves by {-198,104}.
constexpr auto kLowerChestCurve = WithPointMoved(Turned(kChestCurve, {13, 47}), 3, {-198, 104});
// Point 0, the start, moves by {-26,26}.
constexpr auto kLowerBeltEndYellow = WithPointMoved(Turned(kBeltEndYellow, {13, 49}), 0, {-26, 26});

// --- the side panels and the centre ------------------------------------------------------
// The yellow outer arc of the D-shaped panel against the left edge.
constexpr auto kPanelArc = BezierStroke(100, kYellow, {0, 0},
    {{-3219, 1500}, {-3000, 1850}, {-2400, 1920}, {-1800, 1920}, {-911, 1920}, {-911, -1546}, {-2900, -1546}});
// Red, placed from {-2553,-197}, with the fill closing it from {0,53} to {0,0}. Its turned copy
// uses offsets 8, 11, as do the copies of the two crescent strokes and kLozengeStroke1.
constexpr auto kCrescent = BezierShape(100, kBlack, kRed, Fill::Filled, {-2553, -197},
    {{0, 0}, {105, -114}, {211, -229}, {317, -344}, {1156, 545}, {733, 1355}, {0, 1852},
     {-114, 1711}, {-229, 1570}, {-396, 1377}, {267, 1101}, {304, 486}, {0, 53}});
// A one-segment yellow curve, running from {-1814,-941} down to {-2100,-150}.
constexpr auto kCrescentStroke1 = BezierStroke(100, kYellow, {0, 0},
    {{-1814, -941}, {-1950, -700}, {-2050, -400}, {-2100, -150}});
// Rises from {-3084,1077} to {-2900,200}.
constexpr auto kCrescentStroke2 = BezierStroke(100, kYellow, {0, 0},
    {{-3084, 1077}, {-3000, 700}, {-2950, 400}, {-2900, 200}});
// A straight white bar centred on {-2793,1346}, from {-3335,698} to {-2251,1994}, about 1690 long.
// Its copy is reversed, with offsets 8, 11.
constexpr auto kPanelBar = PolyStroke(100, kWhite, {-2793, 1346},
    {{-542, -648}, {542, 648}});
// A yellow curve from {-3200,65} up to {-2092,-900}, copied with offsets 8, 11.
constexpr auto kLozengeStroke1 = BezierStroke(100, kYellow, {0, 0},
    {{-3200, 65}, {-2800, -150}, {-2400, -500}, {-2092, -900}});
// Runs from {-3309,-400} to {-2300,-1417}, about 470 to 520 units above kLozengeStroke1. Its copy
// uses offsets 1, 3 and the lozenge's copy uses 3, 7, instead of 8, 11.
constexpr auto kLozengeStroke2 = BezierStroke(100, kYellow, {0, 0},
    {{-3309, -400}, {-3000, -800}, {-2700, -1200}, {-2300, -1417}});
// Four yellow triangles round a small square, parted by a double black cross.
constexpr auto kLozenge = PolyShape(40, kBlack, kYellow, Fill::Filled, {-2735, -774},
    {{100, -450}, {100, 450}, {450, 50}, {-450, 50}, {-50, 450}, {-50, -450}, {-450, -100},
     {441, -100}, {150, -450}});
// The right panel's arc starts a little further out.
constexpr auto kRightPanelArc = WithPointMoved(
    WithPointMoved(WithPointMoved(Turned(kPanelArc, {6, 11}), 0, {104, 13}), 1, {39, 78}),
    2, {52, 65});
// Twelve points placed from {-1927,-768}. In absolute terms x stays between 1338 and 2221, while y
// climbs from 797 to -1623. This zigzag's copy and kWhiteZigzag's copy both use offsets -2, -2.
constexpr auto kZigzag = PolyStroke(80, kYellow, {-1927, -768},
    {{3792, 1565}, {3873, 1220}, {3496, 1215}, {3631, 838}, {3323, 697}, {3555, 399}, {3265, 171},
     {3577, -31}, {3467, -349}, {3800, -439}, {3761, -781}, {4148, -855}});
// Four sides bowed inward; the fill closes it from the last point back to the first.
constexpr auto kCartouche = BezierShape(100, kWhite, kBlack, Fill::Filled, {-762, -218},
    {{-105, -82}, {459, 1}, {918, -33}, {1471, -101}, {1367, 178}, {1359, 354}, {1461, 557},
     {909, 529}, {468, 529}, {-68, 592}, {18, 352}, {9, 176}, {-89, -56}});
constexpr auto kCentreBar = PolyStroke(200, kRed, {-61, 46},
    {{-410, 0}, {410, 0}});
// A straight line from {2623,-2163} to {3311,-1343}, about 1070 long. It is listed in this group,
// but its reversed copy, with offsets -2, 3, comes in the pearls group.
constexpr auto kRightPanelYellowBar = PolyStroke(100, kYellow, {2967, -1753},
    {{-344, -410}, {344, 410}});

// --- the blossoms and the lower stem -----------------------------------------------------
constexpr auto kBlossom = RoundRectShape(80, kBlack, kYellow, {-2815, -3249}, {-300, -300, 300, 300});
constexpr auto kBlossomUpright = PolyStroke(80, kBlack, {-2803, -3257},
    {{0, -281}, {0, 281}});
constexpr auto kBlossomCrossbar = PolyStroke(80, kBlack, {-2813, -3249},
    {{-278, 0}, {278, 0}});
// A circle 200 across, 6 units right of and 4 units above the blossom's centre. In the lower
// blossom the table copies the upright twice, at x offsets -10 and -18, and this centre once, at
// -18.
constexpr auto kBlossomCentre = EllipseShape(60, kBlack, kYellow, {-2809, -3253}, {-100, -100, 100, 100});

// --- ornaments of the upper belt ---------------------------------------------------------
constexpr auto kFlourish1 = BezierStroke(60, kWhite, {0, 0},
    {{400, -1300}, {700, -1650}, {1200, -1450}, {900, -1150}});
// The four flourishes are one-segment white curves. In the lower belt three of them are copied
// with offsets -2, 3, and kFlourish4 with 1, 3.
constexpr auto kFlourish2 = BezierStroke(60, kWhite, {0, 0},
    {{300, -900}, {600, -1200}, {1000, -1000}, {800, -765}});
// Its first control point pulls it out to x -1543 on the way from {-1300,-1550} to {-1350,-950}.
constexpr auto kFlourish3 = BezierStroke(60, kWhite, {0, 0},
    {{-1300, -1550}, {-1543, -1300}, {-1200, -1100}, {-1350, -950}});
// Its ends, {-1450,-1100} and {-1250,-1000}, are only about 224 apart.
constexpr auto kFlourish4 = BezierStroke(60, kWhite, {0, 0},
    {{-1450, -1100}, {-1540, -850}, {-1200, -800}, {-1250, -1000}});
// Follows kBeltMiddle's left edge, {-271,-1518} to {-814,-583}, about 15 units inside it.
constexpr auto kDividerLeft = BezierStroke(100, kYellow, {0, 0},
    {{-255, -1499}, {-420, -1200}, {-600, -950}, {-799, -660}});
// Follows kBeltMiddle's right edge, {449,-1518} to {-94,-583}, in the same way, about 30 units
// inside it.
constexpr auto kDividerRight = BezierStroke(100, kYellow, {0, 0},
    {{419, -1499}, {250, -1200}, {50, -950}, {-125, -641}});
// Three white teeth along a diagonal edge.
constexpr auto kSawtooth1 = PolyShape(30, kBlack, kWhite, Fill::Filled, {15, -1370},
    {{62, -61}, {-417, 764}, {-168, 713}, {-241, 495}, {9, 472}, {-111, 223}, {151, 193}});
// The origin is {0,0}, so these points are absolute, whereas kSawtooth1 gives its points relative
// to {15,-1370}. This shape's lower copy, with offsets -2, 0, is in the lower belt group;
// kSawtooth1's copy, with -2, -2, is in the pearls group.
constexpr auto kSawtooth2 = PolyShape(30, kBlack, kWhite, Fill::Filled, {0, 0},
    {{93, -1475}, {-448, -606}, {-643, -700}, {-332, -880}, {-560, -1000}, {-160, -1150}, {-380, -1300}});
// A triangle with its apex at {101,-1488} and its base on y -663 from x -413 to -150. A slit is
// cut up to {-60,-1100} between x -230 and -330, and the fill closes the base from {-330,-663}
// back to {-413,-663}.
constexpr auto kSlitTriangle = PolyShape(60, kBlack, kYellow, Fill::Filled, {0, 0},
    {{-413, -663}, {101, -1488}, {-150, -663}, {-230, -663}, {-60, -1100}, {-330, -663}});
// Runs from {-1415,-574} to {1053,-574}. Both control points sit at y -435, so the curve sags
// below the belt panels' lower ends, which lie between -583 and -609.
constexpr auto kBeltLowerEdge = BezierStroke(100, kYellow, {0, 0},
    {{-1415, -574}, {-700, -435}, {300, -435}, {1053, -574}});

// --- the lower belt ----------------------------------------------------------------------

// --- pearls, bars and zigzags of the side panels -----------------------------------------
constexpr auto kPearl1 = EllipseShape(30, kWhite, kWhite, {2545, -1923}, {-100, -100, 100, 100});
// The pearls are circles 200 across. Each steps about 220 right and 265 down from the one before,
// close to kRightPanelYellowBar's slope of 688 across for 820 down.
constexpr auto kPearl2 = EllipseShape(30, kWhite, kWhite, {2775, -1663}, {-100, -100, 100, 100});
constexpr auto kPearl3 = EllipseShape(30, kWhite, kWhite, {2995, -1403}, {-100, -100, 100, 100});
constexpr auto kPearl4 = EllipseShape(30, kWhite, kWhite, {3205, -1133}, {-100, -100, 100, 100});
// A white zigzag of twelve points in absolute coordinates, running from {2006,631} up to
// {2300,-1494}. Like kZigzag, it is copied with offsets -2, -2.
constexpr auto kWhiteZigzag = PolyStroke(80, kWhite, {0, 0},
    {{2006, 631}, {2073, 328}, {1762, 324}, {1873, -7}, {1619, -131}, {1810, -393}, {1571, -593},
     {1829, -770}, {1738, -1050}, {2013, -1129}, {1980, -1429}, {2300, -1494}});

// The table lists each shape once, in the order passed to DrawCourtCardFace and returned by
// QueenOfDiamondsShapes. Each group comment gives the index of that group's first entry, so an
// insertion or removal shifts every later index and the count checked below. The lower belt group
// declares no shapes of its own; its entries at 172 are turned copies of the upper belt shapes.
constexpr CardShape kQueenOfDiamonds[] = {
    // 0: the card
    Entry(kCard),
    // 1: the headcloth at the right of the head, with the crown band and bars
    Entry(kHeadcloth), Entry(kHeadclothFold), Entry(kHeadclothBar1), Entry(kHeadclothBar2), Entry(kHeadclothBar3),
    Entry(kHeadclothBar4), Entry(kHeadclothBar5),
    // 8: headcloth edge, hair and lining at the left of the face
    Entry(kHeadclothEdge), Entry(kHair), Entry(kLining),
    // 11: the corner mark and the flower in the hand
    Entry(kMark), Entry(kStem), Entry(kHand), Entry(kFingers), Entry(kMarkLine),
    // 16: the robe and the face
    Entry(kRobe), Entry(kFace),
    // 18: the features
    Entry(kNostril), Entry(kRightBrow), Entry(kRightPupil), Entry(kMouth), Entry(kBrowAndNose), Entry(kRightEye),
    Entry(kLeftPupil), Entry(kLeftEye),
    // 26: curls of the hair and lines under the mouth
    Entry(kLongCurl1), Entry(kLongCurl2), Entry(kLongCurl3), Entry(kLongCurl4), Entry(kLipLine), Entry(kChinLine),
    Entry(kShortCurl1), Entry(kShortCurl2), Entry(kShortCurl3), Entry(kShortCurl4),
    // 36: hair band, neck and the white stripes beside the face
    Entry(kHairBand), Entry(kCollarLine), Entry(kNeckTick1), Entry(kNeckTick2), Entry(kStripe1), Entry(kStripe2),
    Entry(kStripe3), Entry(kStripe4), Entry(kShortStripe1), Entry(kShortStripe2), Entry(kShortStripe3),
    Entry(kShortStripe4),
    // 48: the red band, the chest and the belt
    Entry(kRedBand), Entry(kBeltLeft), Entry(kChestCurve),
    // 51: necklace and the squares on the robe
    Entry(kBead1), Entry(kBead2), Entry(kBead3), Entry(kBead4), Entry(kBead5), Entry(kSquare1), Entry(kSquare2),
    Entry(kSquare3), Entry(kSquare4), Entry(kSquare5), Entry(kSquare6), Entry(kSquare7), Entry(kSquare8),
    Entry(kSquare9),
    // 65: the belt and its ends
    Entry(kBeltMiddle), Entry(kBeltRight), Entry(kBeltEndWhite), Entry(kBeltEndYellow),
    // 69: the lower figure
    Entry(TurnedCopy<kHeadcloth, 11, 45>), Entry(TurnedCopy<kHeadclothFold, 11, 45>),
    Entry(TurnedReversedCopy<kHeadclothBar1, 11, 45>), Entry(TurnedReversedCopy<kHeadclothBar2, 11, 45>),
    Entry(TurnedReversedCopy<kHeadclothBar3, 11, 45>), Entry(TurnedReversedCopy<kHeadclothBar4, 11, 45>),
    Entry(TurnedReversedCopy<kHeadclothBar5, 11, 45>), Entry(TurnedCopy<kHeadclothEdge, 10, 50>),
    Entry(TurnedCopy<kHair, 10, 52>), Entry(TurnedCopy<kLining, 10, 46>), Entry(TurnedCopy<kMark, 10, 42>),
    Entry(TurnedCopy<kHand, 14, 47>), Entry(TurnedCopy<kFingers, 14, 47>),
    Entry(TurnedReversedCopy<kMarkLine, 10, 42>), Entry(kLowerRobe), Entry(TurnedCopy<kFace, 11, 45>),
    Entry(TurnedCopy<kNostril, 10, 44>), Entry(TurnedCopy<kRightBrow, 10, 44>),
    Entry(TurnedCopy<kRightPupil, 10, 44>), Entry(TurnedCopy<kMouth, 10, 44>),
    Entry(TurnedCopy<kBrowAndNose, 10, 44>), Entry(TurnedCopy<kRightEye, 10, 44>),
    Entry(TurnedCopy<kLeftPupil, 10, 44>), Entry(TurnedCopy<kLeftEye, 10, 44>), Entry(TurnedCopy<kLongCurl1, 11, 45>),
    Entry(TurnedCopy<kLongCurl2, 10, 44>), Entry(TurnedCopy<kLongCurl3, 11, 45>),
    Entry(TurnedCopy<kLongCurl4, 10, 44>), Entry(TurnedCopy<kLipLine, 10, 44>), Entry(TurnedCopy<kChinLine, 10, 44>),
    Entry(TurnedCopy<kShortCurl1, 11, 45>), Entry(TurnedCopy<kShortCurl2, 11, 45>),
    Entry(TurnedCopy<kShortCurl3, 10, 44>), Entry(TurnedCopy<kShortCurl4, 10, 44>), Entry(kLowerHairBand),
    Entry(TurnedCopy<kCollarLine, 10, 44>), Entry(TurnedReversedCopy<kNeckTick1, -50, 74>), Entry(kLowerStripe1),
    Entry(kLowerStripe2), Entry(TurnedCopy<kStripe3, 11, 45>), Entry(TurnedCopy<kStripe4, 11, 45>),
    Entry(TurnedReversedCopy<kShortStripe1, 13, 46>), Entry(TurnedReversedCopy<kShortStripe2, 13, 46>),
    Entry(TurnedReversedCopy<kShortStripe3, 13, 49>), Entry(TurnedReversedCopy<kShortStripe4, 13, 47>),
    Entry(kLowerRedBand), Entry(kLowerChestCurve), Entry(TurnedCopy<kBead1, 10, 44>),
    Entry(TurnedCopy<kBead2, 10, 46>), Entry(TurnedCopy<kBead3, 10, 44>), Entry(TurnedCopy<kBead4, 10, 46>),
    Entry(TurnedCopy<kBead5, 10, 46>), Entry(TurnedCopy<kSquare1, 10, 46>), Entry(TurnedCopy<kSquare2, 10, 48>),
    Entry(TurnedCopy<kSquare3, 10, 48>), Entry(TurnedCopy<kSquare4, 13, 46>), Entry(TurnedCopy<kSquare5, 10, 49>),
    Entry(TurnedCopy<kSquare6, 13, 49>), Entry(TurnedCopy<kSquare7, 15, 51>), Entry(TurnedCopy<kSquare8, 12, 54>),
    Entry(TurnedCopy<kSquare9, 13, 49>), Entry(TurnedCopy<kBeltEndWhite, 13, 47>), Entry(kLowerBeltEndYellow),
    // 132: the side panels and the centre
    Entry(kPanelArc), Entry(kCrescent), Entry(kCrescentStroke1), Entry(kCrescentStroke2), Entry(kPanelBar),
    Entry(kLozengeStroke1), Entry(kLozengeStroke2), Entry(kLozenge), Entry(kRightPanelArc),
    Entry(TurnedCopy<kCrescent, 8, 11>), Entry(TurnedCopy<kCrescentStroke1, 8, 11>),
    Entry(TurnedCopy<kCrescentStroke2, 8, 11>), Entry(TurnedReversedCopy<kPanelBar, 8, 11>), Entry(kZigzag),
    Entry(kCartouche), Entry(kCentreBar), Entry(kRightPanelYellowBar), Entry(TurnedCopy<kLozengeStroke1, 8, 11>),
    Entry(TurnedCopy<kLozengeStroke2, 1, 3>), Entry(TurnedCopy<kLozenge, 3, 7>),
    // 152: the blossoms and the lower stem
    Entry(kBlossom), Entry(kBlossomUpright), Entry(kBlossomCrossbar), Entry(TurnedCopy<kStem, -10, -4>),
    Entry(TurnedCopy<kBlossom, -10, -6>), Entry(TurnedReversedCopy<kBlossomUpright, -10, -6>),
    Entry(TurnedReversedCopy<kBlossomCrossbar, -10, -6>), Entry(kBlossomCentre),
    Entry(TurnedReversedCopy<kBlossomUpright, -18, -6>), Entry(TurnedCopy<kBlossomCentre, -18, -6>),
    // 162: ornaments of the upper belt
    Entry(kFlourish1), Entry(kFlourish2), Entry(kFlourish3), Entry(kFlourish4), Entry(kDividerLeft),
    Entry(kDividerRight), Entry(kSawtooth1), Entry(kSawtooth2), Entry(kSlitTriangle), Entry(kBeltLowerEdge),
    // 172: the lower belt
    Entry(TurnedCopy<kBeltLeft, 1, 3>), Entry(TurnedCopy<kBeltMiddle, -2, 3>), Entry(TurnedCopy<kBeltRight, 1, 3>),
    Entry(TurnedCopy<kFlourish1, -2, 3>), Entry(TurnedCopy<kFlourish2, -2, 3>), Entry(TurnedCopy<kFlourish3, -2, 3>),
    Entry(TurnedCopy<kFlourish4, 1, 3>), Entry(TurnedCopy<kDividerLeft, -2, 3>),
    Entry(TurnedCopy<kDividerRight, -2, 0>), Entry(TurnedCopy<kSawtooth2, -2, 0>),
    Entry(TurnedCopy<kSlitTriangle, -2, 0>), Entry(TurnedCopy<kBeltLowerEdge, 1, 6>),
    // 184: pearls, bars and zigzags of the side panels
    Entry(kPearl1), Entry(kPearl2), Entry(kPearl3), Entry(kPearl4),
    Entry(TurnedReversedCopy<kRightPanelYellowBar, -2, 3>), Entry(TurnedCopy<kPearl1, -2, 3>),
    Entry(TurnedCopy<kPearl2, -2, 3>), Entry(TurnedCopy<kPearl3, -2, 3>), Entry(TurnedCopy<kPearl4, -2, 3>),
    Entry(TurnedCopy<kSawtooth1, -2, -2>), Entry(kWhiteZigzag), Entry(TurnedCopy<kZigzag, -2, -2>),
    Entry(TurnedCopy<kWhiteZigzag, -2, -2>),
};

// The last group starts at 184 and holds 13 entries, and 184 + 13 = 197. A change to the table
// must update this count and the group indices together.
static_assert(std::size(kQueenOfDiamonds) == 197);

}  // namespace

// The span views the namespace-scope array, which lives for the whole program, so callers may keep
// it.
std::span<const CardShape> QueenOfDiamondsShapes() { return kQueenOfDiamonds; }

// Passes the target and the whole 197-entry table to the shared court-card routine, exactly as the
// clubs queen does with its own table.
void DrawQueenOfDiamonds(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kQueenOfDiamonds); }

}  // namespace brelio
