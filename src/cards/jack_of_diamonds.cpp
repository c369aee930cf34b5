// The Jack of diamonds: a young man in a red cap, his face turned a little to the
// viewer's left between two yellow locks, holding a halberd along the card's right
// edge; below a shared black torso with a dark red tunic, the same figure turned by
// half a turn. Only the card's outline is drawn, so the board shows through around
// the heads, the marks and the blades.

#include "cards/court_card_face.h"
#include "cards/court_cards.h"
#include "cards/suit_marks.h"

#include <iterator>

namespace brelio {

namespace {

using namespace card_authoring;
using namespace card_colour;

// Builds the Jack of diamonds as one fixed list of 198 drawing shapes. JackOfDiamondsShapes hands
// the list out, and DrawJackOfDiamonds passes it with a target rectangle to DrawCourtCardFace.
// Every shape is a compile-time constant in design units; negative y lies towards the upper cap,
// whose top is at y −5764. Most lower shapes are not stored: the list takes a TurnedCopy of the
// upper shape, so editing an upper shape changes its lower twin too. Only kLowerBlade,
// kLowerCollarBand and kLowerScallopLines are built apart.
constexpr auto kCardOutline = RectShape(50, kBlack, kWhite, Fill::Open, {0, 0}, kCardBox);

// --- the torso: a black ground in two halves and the tunic, each half the other turned
constexpr auto kGroundLower = BezierShape(20, kBlack, kBlack, Fill::Filled, {0, 0},
    {{-3345, 6}, {-1115, 6}, {1115, 6}, {3345, 6}, {3345, 1071}, {3345, 2135}, {3345, 3200},
     {3000, 3752}, {2200, 3752}, {1700, 3450}, {1200, 3150}, {500, 3150}, {0, 3400}, {-500, 3650},
     {-1200, 3650}, {-1700, 3450}, {-2200, 3250}, {-3000, 3350}, {-3345, 3100}});
// The bottom edge is the straight run at y 472, below the card centre, from x 1440 to −1428, and
// the top reaches y −2057 at the two shoulder points. The lower tunic is only its TurnedCopy at
// index 4, so reshaping this reshapes both.
constexpr auto kTunic = BezierShape(20, kDarkRed, kDarkRed, Fill::Filled, {0, 0},
    {{1440, 472}, {1200, 472}, {479, 472}, {1, 472}, {-477, 472}, {-1190, 472}, {-1428, 472},
     {-1437, 310}, {-1483, -171}, {-1481, -500}, {-1480, -829}, {-1456, -1240}, {-1418, -1500}, {-1381, -1759},
     {-1285, -1964}, {-1258, -2057}, {-1182, -2046}, {-1009, -2006}, {-799, -1990}, {-589, -1974}, {-266, -1960},
     {1, -1960}, {267, -1960}, {592, -1974}, {800, -1990}, {1009, -2006}, {1175, -2046}, {1250, -2057},
     {1275, -1964}, {1366, -1759}, {1400, -1500}, {1434, -1240}, {1448, -829}, {1455, -500}});

// --- the upper hand: the thumb goes behind the shaft, the fingers over it --------------
constexpr auto kThumb = BezierShape(50, kBlack, kWhite, Fill::Filled, {0, 0},
    {{2720, -2097}, {2690, -2300}, {2657, -2450}, {2657, -2620}, {2657, -2838}, {2820, -2838}, {2860, -2740},
     {2950, -2600}, {3072, -2450}, {3072, -2250}, {3072, -2120}, {2850, -2097}, {2720, -2097}});
// kFingers is listed at index 29, after kShaft (27) and kShaftCore (28), while kThumb sits at 5.
// The section note's thumb-behind and fingers-over arrangement rests on that split. The outline
// runs from (2600, −2540) round four knuckles, reaching x 3225 at most, and closes on its first
// point.
constexpr auto kFingers = BezierShape(20, kBlack, kWhite, Fill::Filled, {0, 0},
    {{2600, -2540}, {2751, -2548}, {2902, -2555}, {3053, -2563}, {3151, -2563}, {3151, -2383}, {3053, -2383},
     {3013, -2373}, {3087, -2373}, {3127, -2383}, {3225, -2383}, {3225, -2203}, {3127, -2203}, {3087, -2193},
     {3053, -2193}, {3092, -2203}, {3191, -2203}, {3191, -2023}, {3092, -2023}, {3053, -2013}, {2974, -2013},
     {3013, -2023}, {3112, -2023}, {3112, -1843}, {3013, -1843}, {2902, -1849}, {2790, -1854}, {2679, -1860},
     {2600, -1880}, {2587, -1920}, {2600, -1990}, {2619, -2060}, {2590, -2120}, {2600, -2190}, {2615, -2270},
     {2587, -2330}, {2600, -2400}, {2615, -2460}, {2587, -2500}, {2600, -2540}});

// --- the upper collar ------------------------------------------------------------------
constexpr auto kCollarBand = BezierShape(20, kBlack, kRed, Fill::Filled, {0, 0},
    {{-1321, -2800}, {-895, -3127}, {994, -3127}, {1502, -2820}, {1511, -2700}, {1471, -2520}, {1412, -2450},
     {894, -2300}, {-697, -2300}, {-1243, -2450}, {-1313, -2550}, {-1328, -2700}, {-1321, -2800}});
// Twelve points alternate between y −3028 and y −2523 and step 203 in x, so 11 steps of 203 take
// the line from x −983 to 1250. Its lower copy is a plain TurnedCopy at index 77, unlike the band
// and the scallop lines.
constexpr auto kCollarZigzag = PolyStroke(50, kBlack, {0, 0},
    {{-983, -3028}, {-780, -2523}, {-577, -3028}, {-374, -2523}, {-171, -3028}, {32, -2523}, {235, -3028},
     {438, -2523}, {641, -3028}, {844, -2523}, {1047, -3028}, {1250, -2523}});
// The gold scallops close back on their first point (−1741, −2592). kScallopLines, at index 16,
// traces the same lobes with a black stroke; for example, its (841, −1884) sits beside the lobe
// point (893, −1824). A lobe moved here leaves that line behind unless its points move too.
constexpr auto kScallops = BezierShape(20, kBlack, kGold, Fill::Filled, {0, 0},
    {{-1741, -2592}, {-873, -2628}, {1208, -2719}, {2167, -2904}, {2314, -2710}, {1749, -2135}, {1539, -2265},
     {1574, -2029}, {893, -1824}, {782, -2038}, {754, -1801}, {30, -1768}, {-22, -2002}, {-88, -1771},
     {-811, -1845}, {-825, -2084}, {-994, -1905}, {-1818, -2362}, {-1741, -2592}});
// The stroke is 71 wide, where most strokes in this file are 50, 60 or 100. kLowerScallopLines
// moves two of this stroke's turned points by index, so changing the count or order of these
// points changes which points those moves hit.
constexpr auto kScallopLines = BezierStroke(71, kBlack, {0, 0},
    {{1894, -2847}, {2026, -2699}, {1660, -2192}, {1487, -2283}, {1503, -2081}, {841, -1884}, {752, -2064},
     {722, -1864}, {9, -1828}, {-40, -2025}, {-98, -1831}, {-811, -1902}, {-832, -2104}, {-953, -1943},
     {-1704, -2301}, {-1666, -2502}});
// A 200-wide white stroke runs from (−1420, −2100) to (1650, −2187). Its two inner points at y
// −1584 pull it below both ends, along the foot of the scallops.
constexpr auto kWhiteArc = BezierStroke(200, kWhite, {0, 0},
    {{-1420, -2100}, {-900, -1584}, {1100, -1584}, {1650, -2187}});

// --- the shoulder fringe on the upper figure's left shoulder -----------------------------
constexpr auto kFringe = BezierShape(12, kBlack, kGold, Fill::Filled, {0, 0},
    {{-1406, -2700}, {-1596, -3155}, {-2674, -3155}, {-2889, -2650}, {-2919, -2300}, {-2870, -1800}, {-2821, -1550},
     {-2739, -1650}, {-2658, -1750}, {-2576, -1850}, {-2511, -1740}, {-2445, -1630}, {-2380, -1520}, {-2298, -1630},
     {-2217, -1740}, {-2135, -1850}, {-2070, -1736}, {-2004, -1622}, {-1939, -1508}, {-1857, -1622}, {-1776, -1736},
     {-1694, -1850}, {-1629, -1767}, {-1563, -1683}, {-1498, -1600}});
// A white curve over the fringe's shoulder. Its ends, (−2227, −2803) and (−2600, −2098), both fall
// inside the fringe outline, which spans x −2919 to −1406.
constexpr auto kShoulderCurve = BezierStroke(80, kWhite, {0, 0},
    {{-2227, -2803}, {-2700, -2700}, {-2827, -2400}, {-2600, -2098}});

// --- the tunic's yellow cross, the centre lozenge and the placket ----------------------------
constexpr auto kArmUpperLeft = PolyStroke(100, kYellow, {0, 0}, {{-1357, -1675}, {-351, -299}});
// kArmUpperLeft runs from (−1357, −1675) down to (−351, −299), and this arm from (1040, −1672)
// down to (−900, 286). Extended, they would meet near (−338, −281), just past the left arm's end,
// so the left arm stops at the right one. Both ends near the centre lie inside the lozenge
// outline.
constexpr auto kArmUpperRight = PolyStroke(100, kYellow, {0, 0}, {{1040, -1672}, {-900, 286}});
// Each bar runs down to the right: this one spans 763 in x and 747 in y, and kBar2 spans 775 and
// 771.
constexpr auto kBar1 = PolyStroke(100, kYellow, {0, 0}, {{337, -800}, {1100, -53}});
// Starts 163 right of and 171 above kBar1's start, so it lies alongside kBar1 on its upper-right
// side.
constexpr auto kBar2 = PolyStroke(100, kYellow, {0, 0}, {{500, -971}, {1275, -200}});
// A square standing on its corner, with each tip about 955 from the centre, ending on its first
// point to close. It has a width-80 yellow edge round a black inside.
constexpr auto kLozenge = PolyShape(80, kYellow, kBlack, Fill::Filled, {0, 0},
    {{18, -954}, {973, -9}, {-10, 955}, {-936, 8}, {18, -954}});
// The smaller frame has tips about 537 from the centre, roughly 415 inside the outer lozenge's
// tips. It is listed at index 18, after kLozenge at 14, and both have TurnedCopy entries, at 82
// and 86, for the lower tunic.
constexpr auto kLozengeFrame = PolyShape(76, kWhite, kBlack, Fill::Filled, {0, 0},
    {{8, -537}, {550, -6}, {-4, 524}, {-535, 7}, {8, -537}});
// A slanted strip 305 wide at both ends: x −330 to −25 at y −1622, and x −484 to −180 at y −439.
// It leans 154 to the left over its 1183 of height, and the buttons and edge lines follow that
// lean.
constexpr auto kPlacket = PolyShape(50, kBlack, kWhite, Fill::Filled, {0, 0},
    {{-330, -1622}, {-25, -1622}, {-180, -439}, {-484, -439}, {-330, -1622}});
// Both edge lines start at y −1628, 6 above the placket's top, and stop at y −694, short of its
// bottom at −439. At the top they stand 64 left of and 89 right of the placket's corners.
constexpr auto kPlacketEdgeLeft = PolyStroke(100, kYellow, {0, 0}, {{-394, -1628}, {-548, -694}});
constexpr auto kPlacketEdgeRight = PolyStroke(100, kYellow, {0, 0}, {{64, -1628}, {-90, -694}});
// All three buttons share this 120 by 120 box about their centres, so resizing it resizes every
// button, in both figures through the TurnedCopy entries.
constexpr DesignBox kButtonBox = {-60, -60, 60, 60};
// The button centres step down by 300 and then 310 (y −1386, −1086, −776) and drift left from x
// −217 to −297, following the placket's lean.
constexpr auto kButton1 = EllipseShape(100, kBlack, kBlack, {-217, -1386}, kButtonBox);
constexpr auto kButton2 = EllipseShape(100, kBlack, kBlack, {-247, -1086}, kButtonBox);
constexpr auto kButton3 = EllipseShape(100, kBlack, kBlack, {-297, -776}, kButtonBox);
// The three left stripes slope down towards the tunic's left side. Each starts further left and
// lower than the one before: x −572, −750, −915 at y −1798, −1690, −1560.
constexpr auto kStripeLeft1 = PolyStroke(100, kWhite, {0, 0}, {{-572, -1798}, {-900, -1450}});
constexpr auto kStripeLeft2 = PolyStroke(100, kWhite, {0, 0}, {{-750, -1690}, {-1075, -1300}});
constexpr auto kStripeLeft3 = PolyStroke(100, kWhite, {0, 0}, {{-915, -1560}, {-1242, -1134}});
// The right stripes start at x 91, 150 and 260 and climb 228, 230 and 225 towards the right
// shoulder.
constexpr auto kStripeRight1 = PolyStroke(100, kWhite, {0, 0}, {{91, -1300}, {500, -1528}});
constexpr auto kStripeRight2 = PolyStroke(100, kWhite, {0, 0}, {{150, -1160}, {620, -1390}});
constexpr auto kStripeRight3 = PolyStroke(100, kWhite, {0, 0}, {{260, -1025}, {747, -1250}});
// The four points alternate between x −866 and x −1130 as y climbs from −651 to −210, which gives
// the stroke its S shape, left of the lozenge's left tip at (−936, 8).
constexpr auto kSquiggleLeft = BezierStroke(80, kWhite, {0, 0},
    {{-866, -651}, {-1130, -560}, {-866, -300}, {-1130, -210}});
// Climbs from (917, −1024) to (1534, −1695), between the cross's right bars and the robe border.
// It is listed at index 36.
constexpr auto kSquiggleUpperRight = BezierStroke(80, kWhite, {0, 0},
    {{917, -1024}, {1300, -1100}, {1150, -1600}, {1534, -1695}});

// --- the halberd along the right edge ------------------------------------------------------
constexpr auto kShaft = PolyShape(60, kBlack, kGold, Fill::Filled, {0, 0},
    {{3349, -5167}, {2849, -4807}, {2849, 3573}, {3349, 4173}});
// The core's left edge is at x 2949, 100 in from the shaft's 2849. Its top stops 140 short of the
// shaft's (−5027 against −5167), and its bottom right corner stops 189 short (3984 against 4173).
// This leaves a gold rim round it, while both keep the right edge on x 3349.
constexpr auto kShaftCore = PolyShape(20, kBlack, kBlack, Fill::Filled, {0, 0},
    {{3349, -5027}, {2949, -4727}, {2949, 3473}, {3349, 3984}});
// The points are offsets from (−3351, 3972). The first, (6700, −7940), lands at (3349, −3968), on
// the shaft's right edge. The point (5500, −8381) reaches out to (2149, −4409), left of the
// shaft's 2849. The last point lands at (3349, −3615), so the blade stands 353 tall at the edge.
constexpr auto kBlade = BezierShape(60, kBlack, kYellow, Fill::Filled, {-3351, 3972},
    {{6700, -7940}, {6300, -7943}, {5792, -8180}, {5500, -8381}, {5773, -7830}, {6227, -7585}, {6700, -7587}});
// The lower blade keeps the upper one's offset; only its points turn.
constexpr auto kLowerBlade = Turned(kBlade, {0, 0}, {-3351, 3972});
// Given in card coordinates with no offset. Its edge points (3299, −3925) and (3299, −3745) stand
// 50 in from the blade's edge at x 3349, and its tip (2621, −3990) stays within the blade's reach
// to x 2149.
constexpr auto kBladeInlay = BezierShape(40, kRed, kRed, Fill::Filled, {0, 0},
    {{3299, -3925}, {3050, -3930}, {2800, -4006}, {2621, -3990}, {2800, -3850}, {3050, -3712}, {3299, -3745}});
// The dashes come in pairs, the second of each pair a little steeper; the shaft is left
// bare under the blade and the hand.
constexpr Point kDashFirst[] = {{-99, 53}, {99, -53}};
// Steeper than kDashFirst: a rise of 118 over 198 against 106 over 198. Each dash lies about its
// offset, so every dash spans x 3053 to 3251 across the shaft.
constexpr Point kDashSecond[] = {{-99, 59}, {99, -59}};
// The pairs start at y −4563, −3263, −1663 and −863, then every 800 down to 3137, with 254 between
// the two dashes of a pair. The larger 1300 and 1600 gaps at the top leave the shaft bare for the
// blade inlay (y −4006 to −3712) and the hand (kThumb and kFingers span y −2838 to −1843).
constexpr auto kDash1 = PolyStroke(100, kYellow, {3152, -4563}, kDashFirst);
constexpr auto kDash2 = PolyStroke(100, kYellow, {3152, -4309}, kDashSecond);
constexpr auto kDash3 = PolyStroke(100, kYellow, {3152, -3263}, kDashFirst);
constexpr auto kDash4 = PolyStroke(100, kYellow, {3152, -3009}, kDashSecond);
constexpr auto kDash5 = PolyStroke(100, kYellow, {3152, -1663}, kDashFirst);
constexpr auto kDash6 = PolyStroke(100, kYellow, {3152, -1409}, kDashSecond);
constexpr auto kDash7 = PolyStroke(100, kYellow, {3152, -863}, kDashFirst);
constexpr auto kDash8 = PolyStroke(100, kYellow, {3152, -609}, kDashSecond);
constexpr auto kDash9 = PolyStroke(100, kYellow, {3152, -63}, kDashFirst);
constexpr auto kDash10 = PolyStroke(100, kYellow, {3152, 191}, kDashSecond);
constexpr auto kDash11 = PolyStroke(100, kYellow, {3152, 737}, kDashFirst);
constexpr auto kDash12 = PolyStroke(100, kYellow, {3152, 991}, kDashSecond);
constexpr auto kDash13 = PolyStroke(100, kYellow, {3152, 1537}, kDashFirst);
constexpr auto kDash14 = PolyStroke(100, kYellow, {3152, 1791}, kDashSecond);
constexpr auto kDash15 = PolyStroke(100, kYellow, {3152, 2337}, kDashFirst);
constexpr auto kDash16 = PolyStroke(100, kYellow, {3152, 2591}, kDashSecond);
constexpr auto kDash17 = PolyStroke(100, kYellow, {3152, 3137}, kDashFirst);
// The last dash, at y 3391, sits above the shaft's bottom corners at y 3573 on the left and 4173
// on the right.
constexpr auto kDash18 = PolyStroke(100, kYellow, {3152, 3391}, kDashSecond);

// --- the robe border on the right, up to the shaft ------------------------------------------
constexpr auto kBorderWhite = BezierStroke(150, kWhite, {0, 0},
    {{2532, -2632}, {1166, -1600}, {1166, 900}, {1300, 2100}});
// The robe border is three strokes of similar curves. White (width 150) lies nearest the centre,
// bulging to x 1166; dark red (150) lies in between at 1461; yellow (200) lies outermost at 1773.
// kBorderDarkRed is listed late, at index 55 after the dashes, while the white and yellow strokes
// sit at 32 and 33.
constexpr auto kBorderYellow = BezierStroke(200, kYellow, {0, 0},
    {{2685, -1853}, {1773, -700}, {1773, 700}, {2685, 1767}});
// Ends at (1800, 1871), next to the zigzag's last point (1782, 1888).
constexpr auto kBorderDarkRed = BezierStroke(150, kDarkRed, {0, 0},
    {{2672, -2257}, {1461, -1200}, {1461, 600}, {1800, 1871}});
// Dark red fill from the border out to x 2831, just left of the shaft's 2849. Its curved edge
// bulges to x 2049, 276 right of the yellow stroke's 1773. The straight edge runs from (2831,
// 1633) back to (2831, −1718), closing on its first point.
constexpr auto kRobeSide = BezierShape(20, kDarkRed, kDarkRed, Fill::Filled, {0, 0},
    {{2831, -1718}, {2300, -1500}, {2049, -900}, {2049, -50}, {2049, 800}, {2300, 1400}, {2831, 1633},
     {2831, 516}, {2831, -601}, {2831, -1718}});
// The yellow zigzag lies on a wider black line of the same points.
constexpr Point kBorderZigzagPoints[] = {
    {2539, -2574}, {2451, -2326}, {1898, -1646}, {2093, -1526}, {1581, -946}, {1826, -626},
    {1468, -26}, {1755, 374}, {1427, 694}, {1775, 1174}, {1550, 1464}, {1782, 1888},
};
// Both zigzag strokes share kBorderZigzagPoints, so editing a point there moves the black edging
// and the yellow line together. The edging is 140 wide under the yellow's 100, leaving 20 of black
// on each side. It sits at index 35, against the yellow's 56.
constexpr auto kZigzagEdging = PolyStroke(140, kBlack, {0, 0}, kBorderZigzagPoints);
constexpr auto kBorderZigzag = PolyStroke(100, kYellow, {0, 0}, kBorderZigzagPoints);
// Five dots on the card-edge side of the zigzag, then six on its centre side.
constexpr DesignBox kDotBox = {-75, -75, 75, 75};
// Each dot shares its y with one zigzag point and sits beside it. kDot1 at (1993, −946) is 412
// right of the point (1581, −946). Dots 6 to 10 sit 372 to 388 left of theirs, for example kDot6
// at (1453, −626) against (1826, −626). kDot11, at y 2064, matches no point and sits below the
// zigzag's last point at (1782, 1888).
constexpr auto kDot1 = EllipseShape(100, kWhite, kWhite, {1993, -946}, kDotBox);
constexpr auto kDot2 = EllipseShape(100, kWhite, kWhite, {2303, -1646}, kDotBox);
constexpr auto kDot3 = EllipseShape(100, kWhite, kWhite, {1883, -26}, kDotBox);
constexpr auto kDot4 = EllipseShape(100, kWhite, kWhite, {1843, 694}, kDotBox);
constexpr auto kDot5 = EllipseShape(100, kWhite, kWhite, {1963, 1464}, kDotBox);
constexpr auto kDot6 = EllipseShape(100, kWhite, kWhite, {1453, -626}, kDotBox);
constexpr auto kDot7 = EllipseShape(100, kWhite, kWhite, {1713, -1526}, kDotBox);
constexpr auto kDot8 = EllipseShape(100, kWhite, kWhite, {2063, -2326}, kDotBox);
constexpr auto kDot9 = EllipseShape(100, kWhite, kWhite, {1383, 374}, kDotBox);
constexpr auto kDot10 = EllipseShape(100, kWhite, kWhite, {1403, 1174}, kDotBox);
constexpr auto kDot11 = EllipseShape(100, kWhite, kWhite, {1663, 2064}, kDotBox);

// --- the upper diamond mark, crossed by an orange line that the lower one lacks ---------------
constexpr auto kMark = suit_marks::DiamondMark({-1367, -4490});
// Listed right after kMark, at indices 6 and 7. The lower half has only TurnedCopy<kMark> at index
// 197, so this orange line is drawn once.
constexpr auto kMarkLine = suit_marks::DiamondCentreLine({-2328, -4498}, 53, kOrange);

// --- the lower collar, drawn freehand near the turned upper one -----------------------------
constexpr auto kLowerCollarBand =
    WithPointMoved(WithPointMoved(TurnedCopy<kCollarBand, 0, 0>, 7, {-117, -81}), 1, {0, 26});
// Like kLowerCollarBand above, this shape moves two points of the turned list: point 4 by (0, 102)
// and point 13 by (−70, 74). The indices count into the source shape's points, so inserting or
// removing points there changes which ones move.
constexpr auto kLowerScallopLines =
    WithPointMoved(WithPointMoved(TurnedCopy<kScallopLines, 0, 0>, 4, {0, 102}), 13, {-70, 74});

// --- the upper head: hair behind and over the face, the cap, then the lines ------------------
constexpr auto kJawLine1 = BezierStroke(100, kWhite, {0, 0}, {{-147, -2822}, {250, -2900}, {600, -3000}, {922, -3120}});
// Both jaw lines rise to the right below the face, kJawLine1 from (−147, −2822) and this one from
// (0, −2900), to about x 850 to 922. They open the upper head at indices 143 and 144.
constexpr auto kJawLine2 = BezierStroke(100, kWhite, {0, 0}, {{0, -2900}, {300, -3000}, {600, -3080}, {850, -3164}});
// The gold lock runs from its top at (−800, −4845) down to (−1450, −2913) and back. It is listed
// at 145, before kFace at 146, with kRightLock after the face at 147.
constexpr auto kLeftLock = BezierShape(50, kBlack, kGold, Fill::Filled, {0, 0},
    {{-800, -4845}, {-1300, -4800}, {-1600, -4600}, {-1700, -4300}, {-1800, -4000}, {-1845, -3700}, {-1800, -3400},
     {-1760, -3000}, {-1450, -2913}, {-1200, -3000}, {-1000, -3100}, {-900, -3300}, {-900, -3600}, {-900, -4000},
     {-726, -4400}, {-760, -4700}});
// The points are offsets from (−1093, −4893). The first, (0, 0), is that point itself; the chin
// point (832, 2207) lands at (−261, −2686); the last, (1773, −82), lands at (680, −4975).
constexpr auto kFace = BezierShape(60, kBlack, kWhite, Fill::Filled, {-1093, -4893},
    {{0, 0}, {54, 656}, {-8, 1492}, {435, 1877}, {832, 2207}, {1655, 1851}, {2030, 1586}, {1814, 941},
     {1885, 458}, {1773, -82}});
constexpr auto kRightLock = BezierShape(50, kBlack, kGold, Fill::Filled, {0, 0},
    {{383, -4750}, {900, -4850}, {1700, -4850}, {2200, -4500}, {2499, -4200}, {2499, -3600}, {2450, -3200},
     {2400, -2800}, {2000, -2757}, {1700, -2900}, {1400, -3050}, {1100, -3150}, {950, -3400}, {750, -3800},
     {800, -4300}, {383, -4750}});
// The red cap runs from the top line at y −5764 down to about −4796 at the brim. kPanel1 to
// kPanel3 start and end on that top line and dip to about −5330, and kCapBand crosses the cap
// between x −1291 and 1889.
constexpr auto kCrown = BezierShape(20, kBlack, kRed, Fill::Filled, {0, 0},
    {{-1250, -4850}, {-1910, -5000}, {-1910, -5600}, {-1500, -5764}, {-500, -5764}, {1100, -5764}, {2100, -5764},
     {2583, -5600}, {2583, -5000}, {1900, -4796}, {1000, -4900}, {0, -4900}, {-1250, -4850}});
constexpr auto kCapBand = BezierShape(20, kBlack, kBlack, Fill::Filled, {0, 0},
    {{-1291, -5080}, {-200, -5140}, {900, -5162}, {1889, -5130}, {1889, -5000}, {1889, -4880}, {1889, -4760},
     {900, -4740}, {-200, -4702}, {-1291, -4740}, {-1291, -4850}, {-1291, -4970}, {-1291, -5080}});
constexpr auto kPanel1 = PolyStroke(120, kWhite, {0, 0},
    {{-1348, -5764}, {-1300, -5330}, {-480, -5340}, {-450, -5764}});
constexpr auto kPanel2 = PolyStroke(120, kWhite, {0, 0}, {{-210, -5764}, {-180, -5319}, {700, -5330}, {730, -5764}});
constexpr auto kPanel3 = PolyStroke(120, kWhite, {0, 0}, {{960, -5764}, {1000, -5335}, {2060, -5330}, {2105, -5764}});
// The two moustache halves mirror each other about x −425. The inner ends are at −317 and −533 and
// the outer ends at 167 and −1017, and every pair of control points also averages −425.
constexpr auto kMoustacheRight = BezierStroke(60, kBlack, {0, 0},
    {{-317, -3620}, {-150, -3484}, {50, -3484}, {167, -3644}});
constexpr auto kMoustacheLeft = BezierStroke(60, kBlack, {0, 0},
    {{-533, -3620}, {-700, -3484}, {-900, -3484}, {-1017, -3644}});
constexpr auto kNostril = BezierStroke(60, kBlack, {0, 0},
    {{-434, -3830}, {-330, -3945}, {-180, -3945}, {-122, -3786}});
constexpr auto kNose = BezierStroke(60, kBlack, {0, 0},
    {{-1077, -4560}, {-950, -4708}, {-650, -4708}, {-500, -4600}, {-520, -4300}, {-600, -4050}, {-700, -3850},
     {-760, -3740}, {-600, -3710}, {-434, -3760}});
constexpr auto kBrowRight = BezierStroke(60, kBlack, {0, 0},
    {{-333, -4530}, {-250, -4610}, {-120, -4651}, {20, -4645}, {150, -4640}, {280, -4580}, {367, -4487}});
// Each eye is a closed stroke ending on its start. kPupilRight spans x −154 to 86 within the eye's
// −248 to 281, and y −4380 to −4280 within −4424 to −4174. Both pupils are listed before their
// eyes: kPupilRight at 156 before kEyeRight at 164, and kPupilLeft at 165 before kEyeLeft at 166.
constexpr auto kEyeRight = BezierStroke(60, kBlack, {0, 0},
    {{-248, -4300}, {-120, -4424}, {150, -4424}, {281, -4300}, {150, -4174}, {-120, -4174}, {-248, -4300}});
constexpr auto kPupilRight = BezierShape(50, kBlack, kBlack, Fill::Filled, {0, 0},
    {{-154, -4330}, {-154, -4380}, {86, -4380}, {86, -4330}, {86, -4280}, {-154, -4280}, {-154, -4330}});
constexpr auto kEyeLeft = BezierStroke(60, kBlack, {0, 0},
    {{-509, -4310}, {-650, -4465}, {-900, -4465}, {-1048, -4320}, {-900, -4174}, {-650, -4174}, {-509, -4310}});
constexpr auto kPupilLeft = BezierShape(50, kBlack, kBlack, Fill::Filled, {0, 0},
    {{-904, -4318}, {-904, -4380}, {-662, -4380}, {-662, -4318}, {-662, -4257}, {-904, -4257}, {-904, -4318}});
// The mouth, lower lip and chin line stack down the face. The mouth ends at y −3360 and −3419, the
// lip spans −3245 to −3204, and the chin spans −3116 to −3071, all between x −751 and −98.
constexpr auto kMouth = BezierStroke(100, kBlack, {0, 0}, {{-751, -3360}, {-550, -3295}, {-300, -3295}, {-98, -3419}});
constexpr auto kLowerLip = BezierStroke(60, kBlack, {0, 0},
    {{-510, -3235}, {-430, -3204}, {-350, -3204}, {-272, -3245}});
constexpr auto kChinLine = BezierStroke(60, kBlack, {0, 0},
    {{-536, -3100}, {-400, -3071}, {-280, -3071}, {-148, -3116}});
// Strands 1 to 3 and the curl lie over kRightLock, which spans x 383 to 2499, each running from
// the top towards the shoulder.
constexpr auto kStrand1 = BezierStroke(50, kBlack, {0, 0}, {{532, -5014}, {842, -4500}, {635, -3800}, {1049, -3300}});
constexpr auto kStrand2 = BezierStroke(50, kBlack, {0, 0}, {{945, -4780}, {1462, -4200}, {1255, -3600}, {1565, -3150}});
constexpr auto kStrand3 = BezierStroke(50, kBlack, {0, 0},
    {{1462, -4700}, {2289, -4000}, {1979, -3000}, {2384, -2193}});
// Ends at (1979, −3000), which is also one of kStrand3's points, so moving that point in one
// stroke parts the curl from the strand.
constexpr auto kStrandCurl = BezierStroke(50, kBlack, {0, 0},
    {{1772, -4600}, {2340, -4100}, {2392, -3300}, {2134, -2950}, {1875, -2650}, {1565, -3000}, {1772, -3200},
     {1927, -3350}, {2134, -3100}, {1979, -3000}});
// The curl's points span x −1653 to −1010 and y −3881 to −3135, inside kLeftLock's x −1845 to
// −726.
constexpr auto kLeftCurl = BezierStroke(50, kBlack, {0, 0},
    {{-1170, -3881}, {-1242, -3837}, {-1556, -3733}, {-1605, -3615}, {-1653, -3497}, {-1555, -3214}, {-1460, -3174},
     {-1365, -3135}, {-1058, -3313}, {-1034, -3378}, {-1010, -3444}, {-1268, -3536}, {-1315, -3568}});

// The index notes count the entries: 5 for the card and torso, 70 upper shapes, and 68 turned
// copies in the same order minus kMark and kMarkLine. Then come 27 upper-head and 27 lower-head
// shapes and the lower mark. kLowerBlade, kLowerCollarBand and kLowerScallopLines take the slots
// where plain TurnedCopy entries of the upper shapes would go.
constexpr CardShape kJackOfDiamonds[] = {
    // 0: the card and the torso
    Entry(kCardOutline), Entry(kGroundLower), Entry(TurnedCopy<kGroundLower, 0, 0>), Entry(kTunic),
    Entry(TurnedCopy<kTunic, 0, 0>),
    // 5: the upper hand, collar, torso decoration, halberd and robe border
    Entry(kThumb), Entry(kMark), Entry(kMarkLine), Entry(kCollarBand), Entry(kCollarZigzag), Entry(kScallops),
    Entry(kArmUpperLeft), Entry(kWhiteArc), Entry(kFringe), Entry(kLozenge), Entry(kPlacket), Entry(kScallopLines),
    Entry(kSquiggleLeft), Entry(kLozengeFrame), Entry(kShoulderCurve), Entry(kStripeLeft1), Entry(kStripeLeft2),
    Entry(kStripeLeft3), Entry(kStripeRight1), Entry(kStripeRight2), Entry(kStripeRight3), Entry(kArmUpperRight),
    Entry(kShaft), Entry(kShaftCore), Entry(kFingers), Entry(kBar1), Entry(kBar2), Entry(kBorderWhite),
    Entry(kBorderYellow), Entry(kRobeSide), Entry(kZigzagEdging), Entry(kSquiggleUpperRight), Entry(kBlade),
    Entry(kBladeInlay), Entry(kDash1), Entry(kDash2), Entry(kDash3), Entry(kDash4), Entry(kDash5), Entry(kDash6),
    Entry(kDash7), Entry(kDash8), Entry(kDash9), Entry(kDash10), Entry(kDash11), Entry(kDash12), Entry(kDash13),
    Entry(kDash14), Entry(kDash15), Entry(kDash16), Entry(kDash17), Entry(kDash18), Entry(kBorderDarkRed),
    Entry(kBorderZigzag), Entry(kDot1), Entry(kDot2), Entry(kDot3), Entry(kDot4), Entry(kDot5), Entry(kDot6),
    Entry(kDot7), Entry(kDot8), Entry(kDot9), Entry(kDot10), Entry(kDot11), Entry(kPlacketEdgeLeft),
    Entry(kPlacketEdgeRight), Entry(kButton1), Entry(kButton2), Entry(kButton3),
    // 75: their turned copies
    Entry(TurnedCopy<kThumb, 0, 0>), Entry(kLowerCollarBand), Entry(TurnedCopy<kCollarZigzag, 0, 0>),
    Entry(TurnedCopy<kScallops, 0, 0>), Entry(TurnedCopy<kArmUpperLeft, 0, 0>), Entry(TurnedCopy<kWhiteArc, 0, 0>),
    Entry(TurnedCopy<kFringe, 0, 0>), Entry(TurnedCopy<kLozenge, 0, 0>), Entry(TurnedCopy<kPlacket, 0, 0>),
    Entry(kLowerScallopLines), Entry(TurnedCopy<kSquiggleLeft, 0, 0>), Entry(TurnedCopy<kLozengeFrame, 0, 0>),
    Entry(TurnedCopy<kShoulderCurve, 0, 0>), Entry(TurnedCopy<kStripeLeft1, 0, 0>),
    Entry(TurnedCopy<kStripeLeft2, 0, 0>), Entry(TurnedCopy<kStripeLeft3, 0, 0>),
    Entry(TurnedCopy<kStripeRight1, 0, 0>), Entry(TurnedCopy<kStripeRight2, 0, 0>),
    Entry(TurnedCopy<kStripeRight3, 0, 0>), Entry(TurnedCopy<kArmUpperRight, 0, 0>), Entry(TurnedCopy<kShaft, 0, 0>),
    Entry(TurnedCopy<kShaftCore, 0, 0>), Entry(TurnedCopy<kFingers, 0, 0>), Entry(TurnedCopy<kBar1, 0, 0>),
    Entry(TurnedCopy<kBar2, 0, 0>), Entry(TurnedCopy<kBorderWhite, 0, 0>), Entry(TurnedCopy<kBorderYellow, 0, 0>),
    Entry(TurnedCopy<kRobeSide, 0, 0>), Entry(TurnedCopy<kZigzagEdging, 0, 0>),
    Entry(TurnedCopy<kSquiggleUpperRight, 0, 0>), Entry(kLowerBlade), Entry(TurnedCopy<kBladeInlay, 0, 0>),
    Entry(TurnedCopy<kDash1, 0, 0>), Entry(TurnedCopy<kDash2, 0, 0>), Entry(TurnedCopy<kDash3, 0, 0>),
    Entry(TurnedCopy<kDash4, 0, 0>), Entry(TurnedCopy<kDash5, 0, 0>), Entry(TurnedCopy<kDash6, 0, 0>),
    Entry(TurnedCopy<kDash7, 0, 0>), Entry(TurnedCopy<kDash8, 0, 0>), Entry(TurnedCopy<kDash9, 0, 0>),
    Entry(TurnedCopy<kDash10, 0, 0>), Entry(TurnedCopy<kDash11, 0, 0>), Entry(TurnedCopy<kDash12, 0, 0>),
    Entry(TurnedCopy<kDash13, 0, 0>), Entry(TurnedCopy<kDash14, 0, 0>), Entry(TurnedCopy<kDash15, 0, 0>),
    Entry(TurnedCopy<kDash16, 0, 0>), Entry(TurnedCopy<kDash17, 0, 0>), Entry(TurnedCopy<kDash18, 0, 0>),
    Entry(TurnedCopy<kBorderDarkRed, 0, 0>), Entry(TurnedCopy<kBorderZigzag, 0, 0>), Entry(TurnedCopy<kDot1, 0, 0>),
    Entry(TurnedCopy<kDot2, 0, 0>), Entry(TurnedCopy<kDot3, 0, 0>), Entry(TurnedCopy<kDot4, 0, 0>),
    Entry(TurnedCopy<kDot5, 0, 0>), Entry(TurnedCopy<kDot6, 0, 0>), Entry(TurnedCopy<kDot7, 0, 0>),
    Entry(TurnedCopy<kDot8, 0, 0>), Entry(TurnedCopy<kDot9, 0, 0>), Entry(TurnedCopy<kDot10, 0, 0>),
    Entry(TurnedCopy<kDot11, 0, 0>), Entry(TurnedCopy<kPlacketEdgeLeft, 0, 0>),
    Entry(TurnedCopy<kPlacketEdgeRight, 0, 0>), Entry(TurnedCopy<kButton1, 0, 0>), Entry(TurnedCopy<kButton2, 0, 0>),
    Entry(TurnedCopy<kButton3, 0, 0>),
    // 143: the upper head
    Entry(kJawLine1), Entry(kJawLine2), Entry(kLeftLock), Entry(kFace), Entry(kRightLock), Entry(kCrown),
    Entry(kCapBand), Entry(kPanel1), Entry(kPanel2), Entry(kPanel3), Entry(kMoustacheRight), Entry(kNostril),
    Entry(kBrowRight), Entry(kPupilRight), Entry(kStrand1), Entry(kStrand2), Entry(kStrand3), Entry(kStrandCurl),
    Entry(kMouth), Entry(kMoustacheLeft), Entry(kNose), Entry(kEyeRight), Entry(kPupilLeft), Entry(kEyeLeft),
    Entry(kLeftCurl), Entry(kLowerLip), Entry(kChinLine),
    // 170: the lower head
    Entry(TurnedCopy<kJawLine1, 0, 0>), Entry(TurnedCopy<kJawLine2, 0, 0>), Entry(TurnedCopy<kLeftLock, 0, 0>),
    Entry(TurnedCopy<kFace, 0, 0>), Entry(TurnedCopy<kRightLock, 0, 0>), Entry(TurnedCopy<kCrown, 0, 0>),
    Entry(TurnedCopy<kCapBand, 0, 0>), Entry(TurnedCopy<kPanel1, 0, 0>), Entry(TurnedCopy<kPanel2, 0, 0>),
    Entry(TurnedCopy<kPanel3, 0, 0>), Entry(TurnedCopy<kMoustacheRight, 0, 0>), Entry(TurnedCopy<kNostril, 0, 0>),
    Entry(TurnedCopy<kBrowRight, 0, 0>), Entry(TurnedCopy<kPupilRight, 0, 0>), Entry(TurnedCopy<kStrand1, 0, 0>),
    Entry(TurnedCopy<kStrand2, 0, 0>), Entry(TurnedCopy<kStrand3, 0, 0>), Entry(TurnedCopy<kStrandCurl, 0, 0>),
    Entry(TurnedCopy<kMouth, 0, 0>), Entry(TurnedCopy<kMoustacheLeft, 0, 0>), Entry(TurnedCopy<kNose, 0, 0>),
    Entry(TurnedCopy<kEyeRight, 0, 0>), Entry(TurnedCopy<kPupilLeft, 0, 0>), Entry(TurnedCopy<kEyeLeft, 0, 0>),
    Entry(TurnedCopy<kLeftCurl, 0, 0>), Entry(TurnedCopy<kLowerLip, 0, 0>), Entry(TurnedCopy<kChinLine, 0, 0>),
    // 197: the lower mark
    Entry(TurnedCopy<kMark, 0, 0>),
};

// 5 + 70 + 68 + 27 + 27 + 1 = 198. Any added or removed entry fails the build here until this
// count and the index notes are brought in line.
static_assert(std::size(kJackOfDiamonds) == 198);

}  // namespace

// The array has static storage, so the span stays valid for the whole run. It gives read-only
// access to the entries in list order.
std::span<const CardShape> JackOfDiamondsShapes() { return kJackOfDiamonds; }

// Passes the whole list to DrawCourtCardFace, with target as the rectangle on the canvas to draw
// into.
void DrawJackOfDiamonds(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kJackOfDiamonds); }

}  // namespace brelio
