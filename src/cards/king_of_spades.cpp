// The King of spades: a king seen from the front with a curled white beard, long white
// hair on his right, a yellow crown; a sword stands at the right edge, two red sashes
// edged in yellow form an hourglass with white spade pips beside them, and a black
// panel with a yellow lozenge marks the centre. The lower half is the upper half turned
// by half a turn.

#include "cards/court_card_face.h"
#include "cards/court_cards.h"
#include "cards/suit_marks.h"

#include <iterator>

namespace brelio {

namespace {

using namespace card_authoring;
using namespace card_colour;

// Builds the King of spades as one constant table of drawing entries and offers it both as a span
// and through a draw call. Each part of the picture is a constexpr figure made by the
// card_authoring helpers from a few leading arguments, an offset and a point list. Parts are
// reused by MovedTo, which keeps the points and gives a new offset, and by TurnedCopy entries,
// which supply the lower half. The spade pips are turned at compile time by TurnedPip and
// NearestUnit. kKingOfSpades lists every entry by group, and a static_assert pins its count. kCard
// is the table's first entry.
constexpr auto kCard = CardGround(60);

// --- the robe: black from edge to edge, in two halves -----------------------------------------
constexpr auto kRobe = PolyShape(30, kBlack, kBlack, Fill::Filled, {2432, -3888},
    {{900, 1290}, {900, 4200}, {-547, 4200}, {-5756, 4200}, {-5751, 1290}, {-4225, 638}, {-746, 843}, {-373, 941}});
// Its lower half, turned about (0, 2) and kept at the same offset.
constexpr auto kLowerRobe = Turned(kRobe, {0, 4}, {2432, -3888});
// The upper corner mark. Its lower partner is the TurnedCopy entry that opens the group at index
// 80 in kKingOfSpades.
constexpr auto kMark = suit_marks::SpadeMark({-2285, -4496});

// --- the left sash band: two yellow edges with the red band between them; turned, they make
// the right band, and the two almost meet at the centre ------------------------------------
constexpr Point kSashCurve[] = {{0, 0}, {1377, 1814}, {1084, 4024}, {-235, 5787}};
// The three sash strokes share kSashCurve and differ only in offset x: -1468 and -968 for the
// yellow edges, -1218 for the red band. -1218 is exactly midway, (-1468 + -968) / 2, so the red
// band stays centred between its edges. Moving one offset without the other two breaks that.
constexpr auto kSashOuterEdge = BezierStroke(100, kYellow, {-1468, -3050}, kSashCurve);
// Lies 500 units right of the outer edge on the same curve, so the two edges stay parallel along
// the whole band.
constexpr auto kSashInnerEdge = BezierStroke(100, kYellow, {-968, -3050}, kSashCurve);
// Comes after both edges in the table. Its TurnedCopy, with those of the edges, makes the right
// band at indices 7 to 9.
constexpr auto kSash = BezierStroke(300, kRed, {-1218, -3050}, kSashCurve);

// --- the head: face with beard and the hair on his left, his long hair, the crown ---------------
constexpr auto kFace = BezierShape(60, kBlack, kWhite, Fill::Filled, {0, 0},
    {{-400, -5000}, {-530, -4400}, {-500, -3600}, {-150, -3150}, {100, -2750}, {700, -2300}, {1250, -2277},
     {1800, -2280}, {1950, -2600}, {2000, -3000}, {2312, -3350}, {2312, -4000}, {2200, -4600}, {2100, -4950},
     {1500, -5036}, {900, -5036}, {300, -5036}, {-250, -5036}, {-400, -5000}});
// The closed outline starts and ends at {100, -4900}, inside the face's left edge near the crown.
// It reaches x = -2232, well left of the face's leftmost -530.
constexpr auto kHair = BezierShape(60, kBlack, kWhite, Fill::Filled, {0, 0},
    {{100, -4900}, {226, -4300}, {200, -3600}, {0, -3150}, {-150, -2800}, {-450, -2533}, {-800, -2560},
     {-1300, -2600}, {-1900, -2700}, {-2150, -2950}, {-2232, -3150}, {-1500, -3300}, {-1350, -3900},
     {-1250, -4400}, {-1000, -4968}, {100, -4900}});
// Spans x from -1869 to 2522 and y from -5764 to -4739. The bands, the rim and the ornaments below
// are all placed inside that box.
constexpr auto kCrown = BezierShape(60, kBlack, kYellow, Fill::Filled, {0, 0},
    {{-1700, -4800}, {-1780, -5100}, {-1869, -5450}, {-1700, -5700}, {-400, -5764}, {1100, -5764}, {2400, -5700},
     {2522, -5450}, {2480, -5100}, {2380, -4800}, {1200, -4739}, {-500, -4739}, {-1700, -4800}});

// --- the features ------------------------------------------------------------------------------
constexpr auto kNostril = BezierStroke(80, kBlack, {0, 0}, {{1040, -3880}, {1010, -3790}, {900, -3780}, {860, -3850}});
// The left brow runs from x = 400 to 820. It sits above kLeftEye, which spans 430 to 770.
constexpr auto kLeftBrow = BezierStroke(100, kBlack, {0, 0}, {{400, -4560}, {480, -4660}, {680, -4680}, {820, -4600}});
// Closes on its first point. It spans x 550 to 670 and y -4385 to -4275, so its centre, about
// (610, -4330), sits at the middle of kLeftEye, whose ends are at y -4330.
constexpr auto kLeftPupil = BezierShape(50, kBlack, kBlack, Fill::Filled, {0, 0},
    {{610, -4385}, {670, -4385}, {670, -4275}, {610, -4275}, {550, -4275}, {550, -4385}, {610, -4385}});
// The seven points run symmetrically about x = 965: 820 and 1110, 860 and 1070. kChin and the
// moustache pair follow about the same axis.
constexpr auto kMouth = BezierStroke(120, kBlack, {0, 0},
    {{820, -3505}, {860, -3480}, {910, -3465}, {965, -3465}, {1020, -3465}, {1070, -3480}, {1110, -3505}});
// One stroke draws the right brow and then runs down the nose. It ends at {1040, -3880}, the very
// point where kNostril starts, so the two read as one line.
constexpr auto kRightBrowAndNose = BezierStroke(80, kBlack, {0, 0},
    {{1540, -4560}, {1460, -4670}, {1220, -4690}, {1100, -4590}, {1020, -4500}, {1080, -4100}, {1040, -3880}});
// Starts and ends at {430, -4330}, closing the almond. Its top and bottom rows, -4440 and -4250,
// frame the pupil's span.
constexpr auto kLeftEye = BezierStroke(80, kBlack, {0, 0},
    {{430, -4330}, {510, -4440}, {690, -4440}, {770, -4330}, {690, -4250}, {510, -4250}, {430, -4330}});
// kLeftPupil's offset is {0, 0} and its points are absolute. Giving the copy the offset {720, 0}
// moves it 720 units right. The eyes then centre near x 600 and 1320, about the face axis near
// 960.
constexpr auto kRightPupil = MovedTo(kLeftPupil, {720, 0});
// Must keep the same 720 as kRightPupil and kRightEyelid, or the right pupil and lid slip off this
// eye.
constexpr auto kRightEye = MovedTo(kLeftEye, {720, 0});

// --- the crown's bands, the lines of the hair and beard, the rim and three ornaments ---------
constexpr auto kCrownRedBand = BezierStroke(300, kRed, {0, 0},
    {{-1570, -5130}, {-500, -5050}, {1150, -5050}, {2270, -5130}});
// Runs just below the red band: y -4900 at the ends against -5130. Its ends sit slightly outside
// the red band's, -1600 and 2290.
constexpr auto kCrownBlackBand = BezierStroke(200, kBlack, {0, 0},
    {{-1600, -4900}, {-500, -4835}, {1150, -4835}, {2290, -4900}});
// The five strands fan out from the crown, starting x from -100 to -820, and sweep down-left
// toward the bottom of kHair near y -2700.
constexpr auto kHairStrand1 = BezierStroke(60, kBlack, {0, 0},
    {{-100, -4700}, {-150, -4200}, {-120, -3700}, {-300, -3300}, {-420, -3050}, {-600, -2850}, {-800, -2700}});
constexpr auto kHairStrand2 = BezierStroke(60, kBlack, {0, 0},
    {{-400, -4700}, {-480, -4200}, {-450, -3700}, {-650, -3350}, {-800, -3100}, {-1000, -2900}, {-1250, -2780}});
constexpr auto kHairStrand3 = BezierStroke(60, kBlack, {0, 0},
    {{-700, -4700}, {-800, -4200}, {-800, -3700}, {-1000, -3400}, {-1150, -3200}, {-1400, -3000}, {-1650, -2880}});
constexpr auto kHairStrand4 = BezierStroke(60, kBlack, {0, 0},
    {{-820, -4690}, {-1000, -4200}, {-1100, -3800}, {-1300, -3500}, {-1420, -3300}, {-1650, -3150}, {-1850, -2990}});
constexpr auto kHairStrand5 = BezierStroke(60, kBlack, {0, 0},
    {{-300, -4300}, {-320, -4150}, {-300, -4000}, {-270, -3850}, {-240, -3700}, {-280, -3600}, {-350, -3500}});
constexpr auto kBeardLine1 = BezierStroke(60, kBlack, {0, 0},
    {{760, -3300}, {730, -3150}, {720, -3000}, {760, -2850}, {800, -2700}, {840, -2600}, {900, -2500}});
constexpr auto kBeardLine2 = BezierStroke(60, kBlack, {0, 0},
    {{1000, -3150}, {980, -3000}, {990, -2850}, {1030, -2700}, {1070, -2580}, {1110, -2480}, {1150, -2400}});
constexpr auto kBeardLine3 = BezierStroke(60, kBlack, {0, 0},
    {{1250, -3300}, {1280, -3150}, {1320, -3000}, {1370, -2850}, {1420, -2700}, {1460, -2570}, {1500, -2450}});
// The 13 points zigzag between about y -5180 and -5415 at even 345-unit steps in x, from -1740 to
// 2400, across the crown's width.
constexpr auto kCrownRim = BezierStroke(160, kBlack, {0, 0},
    {{-1740, -5330}, {-1395, -5415}, {-1050, -5202}, {-705, -5292}, {-360, -5386}, {-15, -5181}, {330, -5280},
     {675, -5381}, {1020, -5186}, {1365, -5292}, {1710, -5402}, {2055, -5215}, {2400, -5330}});
// Each ornament is an upright with two diagonals whose offsets are 90 units to either side and 35
// lower: -990 and -810 around -900.
constexpr auto kOrnament1Upright = PolyStroke(160, kBlack, {-900, -5535}, {{0, -65}, {0, 65}});
constexpr auto kOrnament1Left = PolyStroke(160, kBlack, {-990, -5500}, {{-45, 45}, {45, -45}});
constexpr auto kOrnament1Right = PolyStroke(160, kBlack, {-810, -5500}, {{-45, -45}, {45, 45}});
// Only the offsets change. The second ornament keeps the same spacing, 250 and 430 around 340, as
// the third does with 1490 and 1670 around 1580. The three stand 1240 apart.
constexpr auto kOrnament2Upright = MovedTo(kOrnament1Upright, {340, -5535});
constexpr auto kOrnament2Left = MovedTo(kOrnament1Left, {250, -5500});
constexpr auto kOrnament2Right = MovedTo(kOrnament1Right, {430, -5500});
constexpr auto kOrnament3Upright = MovedTo(kOrnament1Upright, {1580, -5535});
constexpr auto kOrnament3Left = MovedTo(kOrnament1Left, {1490, -5500});
constexpr auto kOrnament3Right = MovedTo(kOrnament1Right, {1670, -5500});

// --- moustache, eyelids, chin and beard curls ---------------------------------------------------
constexpr auto kMoustacheLeft = BezierStroke(60, kBlack, {0, 0},
    {{950, -3720}, {820, -3760}, {640, -3720}, {560, -3600}, {500, -3500}, {580, -3440}, {640, -3500}});
constexpr auto kMoustacheRight = BezierStroke(60, kBlack, {0, 0},
    {{1000, -3720}, {1130, -3760}, {1310, -3720}, {1390, -3600}, {1450, -3500}, {1370, -3440}, {1310, -3500}});
// The only silver part. It arches just above kLeftEye, at y -4510 against the eye's -4440.
constexpr auto kLeftEyelid = BezierStroke(60, kSilver, {0, 0},
    {{420, -4410}, {500, -4510}, {700, -4510}, {780, -4410}});
// Uses the same 720-unit offset as the right pupil and eye.
constexpr auto kRightEyelid = MovedTo(kLeftEyelid, {720, 0});
constexpr auto kChin = BezierStroke(60, kBlack, {0, 0}, {{820, -3300}, {900, -3240}, {1030, -3240}, {1110, -3300}});
// Mirrors kRightBeardCurl about x = 1090: 420 + 1760 = 2180, 380 + 1800 = 2180. Among the lower
// TurnedCopy entries this curl alone has the arguments 1, 0.
constexpr auto kLeftBeardCurl = BezierStroke(60, kBlack, {0, 0},
    {{420, -3000}, {380, -2850}, {520, -2760}, {600, -2830}, {660, -2890}, {600, -2960}, {540, -2920}});
constexpr auto kRightBeardCurl = BezierStroke(60, kBlack, {0, 0},
    {{1760, -3000}, {1800, -2850}, {1660, -2760}, {1580, -2830}, {1520, -2890}, {1580, -2960}, {1640, -2920}});

// --- the left robe: trim along the pips, the red sleeve with its dark opening, white scrolls,
// yellow hooks, and the scroll hanging below the beard ------------------------------------------
constexpr auto kRobeArcOuter = BezierStroke(100, kYellow, {0, 0},
    {{-2740, -2790}, {-2860, -1440}, {-1080, 1210}, {-2877, 2290}});
constexpr auto kRobeArcInner = BezierStroke(100, kYellow, {0, 0},
    {{-2480, -2967}, {-2560, -1500}, {-680, 1330}, {-2790, 2563}});
constexpr auto kRobeArcRed = BezierStroke(100, kRed, {0, 0},
    {{-2610, -2880}, {-2710, -1470}, {-880, 1270}, {-2835, 2430}});
constexpr auto kSleeveLine1 = BezierStroke(100, kWhite, {0, 0},
    {{-3230, -1200}, {-3250, -1000}, {-3220, -850}, {-3190, -650}});
constexpr auto kSleeveLine2 = BezierStroke(100, kWhite, {0, 0},
    {{-2930, -1150}, {-2940, -950}, {-2900, -800}, {-2860, -650}});
// Open, not closed. It starts at {-3350, -700} and ends at {-3350, 1700}, both on the same x. The
// edge between those two points has no points of its own.
constexpr auto kSleeve = BezierShape(100, kBlack, kRed, Fill::Filled, {0, 0},
    {{-3350, -700}, {-3000, -905}, {-2600, -860}, {-2430, -560}, {-2380, -300}, {-2371, 200}, {-2371, 470},
     {-2371, 1300}, {-2800, 1741}, {-3350, 1700}});
constexpr auto kSleeveTrim = BezierStroke(100, kWhite, {0, 0},
    {{-3260, -500}, {-3050, -660}, {-2820, -680}, {-2700, -600}});
constexpr auto kSleeveEdge = BezierStroke(100, kWhite, {0, 0},
    {{-2560, 760}, {-2570, 1000}, {-2650, 1230}, {-2820, 1420}});
// A four-point polygon. Its corners lie inside kSleeve's outline, which comes earlier in the
// table.
constexpr auto kCuffOpening = PolyShape(30, kBlack, kBlack, Fill::Filled, {0, 0},
    {{-3118, -250}, {-2560, -492}, {-2451, 470}, {-3010, 708}});
// Each scroll is a seven-point curl ending just inside its start. Scrolls 1, 6 and 7 share the
// same relative shape: 32 up from the start, then loops 200 to 300 units wide.
constexpr auto kScroll1 = BezierStroke(80, kWhite, {0, 0},
    {{-3168, -2284}, {-3200, -2428}, {-3088, -2532}, {-2968, -2500}, {-2880, -2476}, {-2880, -2364},
     {-2960, -2348}});
constexpr auto kScroll2 = BezierStroke(80, kWhite, {0, 0},
    {{-1672, -1698}, {-1651, -1862}, {-1492, -1929}, {-1378, -1849}, {-1294, -1790}, {-1337, -1672},
     {-1428, -1685}});
constexpr auto kScroll3 = BezierStroke(100, kWhite, {0, 0},
    {{-1254, 32}, {-1210, -166}, {-1364, -309}, {-1529, -265}, {-1650, -232}, {-1650, -78}, {-1540, -56}});
constexpr auto kScroll4 = BezierStroke(80, kWhite, {0, 0},
    {{-1580, 600}, {-1620, 420}, {-1480, 290}, {-1330, 330}, {-1220, 360}, {-1220, 500}, {-1320, 520}});
constexpr auto kScroll5 = BezierStroke(80, kWhite, {0, 0},
    {{-1397, 1109}, {-1418, 954}, {-1567, 891}, {-1675, 966}, {-1755, 1022}, {-1714, 1134}, {-1628, 1121}});
constexpr auto kScroll6 = BezierStroke(100, kWhite, {0, 0},
    {{-2892, -1404}, {-2860, -1548}, {-2972, -1652}, {-3092, -1620}, {-3180, -1596}, {-3180, -1484},
     {-3100, -1468}});
constexpr auto kScroll7 = BezierStroke(80, kWhite, {0, 0},
    {{-1578, -1054}, {-1610, -1198}, {-1498, -1302}, {-1378, -1270}, {-1290, -1246}, {-1290, -1134},
     {-1370, -1118}});
// kHook1 and kHook3 mirror each other about x = -2985: -3070 and -2900, -3106 and -2864, -3205 and
// -2765.
constexpr auto kHook1 = BezierStroke(100, kYellow, {0, 0},
    {{-3070, -2130}, {-3070, -1878}, {-3106, -1779}, {-3205, -1824}});
constexpr auto kHook2 = BezierStroke(100, kYellow, {0, 0},
    {{-1810, 1464}, {-1684, 1682}, {-1666, 1786}, {-1774, 1797}});
constexpr auto kHook3 = BezierStroke(100, kYellow, {0, 0},
    {{-2900, -2130}, {-2900, -1878}, {-2864, -1779}, {-2765, -1824}});
constexpr auto kShoulderStroke = PolyStroke(150, kYellow, {0, 0}, {{-2916, -2628}, {-2864, -2706}});
// Runs from under the beard down to its lowest point, {150, -1330}, and back up.
constexpr auto kBeardScroll = BezierStroke(80, kYellow, {0, 0},
    {{-120, -2420}, {-365, -2440}, {-330, -2574}, {-110, -2560}, {120, -2540}, {100, -1700}, {150, -1330},
     {200, -1700}, {220, -2300}, {420, -2380}, {630, -2420}, {653, -2230}, {450, -2240}});
// Starts and ends at {150, -1330}, the tip of kBeardScroll, so the drop hangs from that tip.
// Moving the scroll's tip means moving both ends here.
constexpr auto kBeardScrollDrop = BezierStroke(80, kYellow, {0, 0},
    {{150, -1330}, {40, -1192}, {260, -1192}, {150, -1330}});

// --- white spade pips along the left band, each turned to follow it -------------------------------
// Pip 1 is the corner mark's outline at 190/1075 of its size; the others are it turned
// about its centre, to the nearest unit. A positive angle turns clockwise on the card.
constexpr Point kPip[] = {
    {0, -190}, {43, -143}, {75, -107}, {98, -76}, {124, -43}, {154, 3}, {150, 36}, {150, 75}, {114, 115},
    {78, 115}, {51, 122}, {26, 108}, {12, 81}, {18, 141}, {39, 175}, {68, 190}, {33, 190}, {-1, 190}, {0, 190},
    {1, 190}, {-33, 190}, {-68, 190}, {-39, 175}, {-18, 141}, {-12, 81}, {-26, 108}, {-51, 122}, {-78, 115},
    {-114, 115}, {-150, 75}, {-150, 36}, {-154, 3}, {-124, -43}, {-98, -76}, {-75, -107}, {-43, -143}, {0, -190}};

// The cosine and sine of a turning angle. TurnedPip applies it as a rotation matrix to each pip
// point.
struct Turn {
  double cos;
  double sin;
};
// The signs of sin set the direction. A negative sin turns the pip the other way from the positive
// angle named in the pip comment.
constexpr Turn kMinus20 = {0.93969262078590838, -0.34202014332566873};
constexpr Turn kMinus35 = {0.81915204428899178, -0.57357643635104609};
constexpr Turn kMinus45 = {0.70710678118654752, -0.70710678118654752};
// Cosine is even and sine is odd, so negating sin gives the opposite angle. kPlus20 is {0.9397,
// 0.3420}.
constexpr Turn kPlus20 = {kMinus20.cos, -kMinus20.sin};
constexpr Turn kPlus35 = {kMinus35.cos, -kMinus35.sin};
constexpr Turn kPlus45 = {kMinus45.cos, -kMinus45.sin};

// Rounds half away from zero with plain casts, which keeps it usable in constant expressions.
// Casting truncates toward zero, so 0.5 is added to the magnitude and the sign put back. 2.4 gives
// 2, 2.5 gives 3, and -2.5 gives -3.
constexpr int NearestUnit(double value) {
  return value < 0 ? -static_cast<int>(-value + 0.5) : static_cast<int>(value + 0.5);
}

// Builds the unturned pip at offset, then turns each of its points about (0, 0) and rounds them.
// Example with kMinus20 on the tip {0, -190}: x' = 0 - (-190)(-0.342) = -64.98 gives -65, and y' =
// 0 + (-190)(0.9397) = -178.54 gives -179. The tip becomes {-65, -179}. The result keeps kPip's
// point count, as the return type needs.
constexpr PointFigure<std::size(kPip)> TurnedPip(Point offset, Turn turn) {
  auto pip = BezierShape(20, kWhite, kWhite, Fill::Filled, offset, kPip);
  for (Point& p : pip.points) {
    p = {NearestUnit(p.x * turn.cos - p.y * turn.sin), NearestUnit(p.x * turn.sin + p.y * turn.cos)};
  }
  return pip;
}

// Pips 1 and 3 are left unturned. Pips 2, 4 and 5 above them turn by -20, -35 and -45, and pips 6,
// 7 and 8 below by +20, +35 and +45, steeper the farther each lies from the middle pips.
constexpr auto kPip1 = BezierShape(20, kWhite, kWhite, Fill::Filled, {-865, -496}, kPip);
constexpr auto kPip2 = TurnedPip({-945, -1196}, kMinus20);
constexpr auto kPip3 = BezierShape(20, kWhite, kWhite, Fill::Filled, {-885, 204}, kPip);
constexpr auto kPip4 = TurnedPip({-1115, -1796}, kMinus35);
constexpr auto kPip5 = TurnedPip({-1445, -2396}, kMinus45);
constexpr auto kPip6 = TurnedPip({-1085, 904}, kPlus20);
constexpr auto kPip7 = TurnedPip({-1365, 1504}, kPlus35);
constexpr auto kPip8 = TurnedPip({-1705, 2104}, kPlus45);

// --- two yellow curves between the trim and the shoulder ------------------------------------------
constexpr auto kRobeCurve1 = BezierStroke(100, kYellow, {0, 0},
    {{-1760, -2574}, {-2380, -2300}, {-2200, -850}, {-1362, -562}});
constexpr auto kRobeCurve2 = BezierStroke(100, kYellow, {0, 0},
    {{-1680, -2330}, {-2080, -2100}, {-1960, -1050}, {-1500, -820}});

// --- the sword at the right edge: blade, cross guard, grip with its wraps, pommel, fuller ---------
constexpr auto kBlade = PolyShape(60, kBlack, kWhite, Fill::Filled, {3324, -4820},
    {{0, 0}, {-132, -159}, {-500, 159}, {-500, 3651}, {0, 3700}, {0, 0}});
// Its straight right side is 300 units tall, from -1188 down to -888. That is exactly where
// kGrip's offset begins, so the guard and grip meet with no gap.
constexpr auto kCrossGuard = BezierShape(60, kBlack, kYellow, Fill::Filled, {3321, -1188},
    {{0, 0}, {0, 100}, {0, 200}, {0, 300}, {-204, 300}, {-358, 418}, {-572, 360}, {-645, 258}, {-687, 97},
     {-466, 0}, {-318, 0}, {-201, 0}, {0, 0}});
// The grip runs 740 down from -888 to -148. kPommel, centred at -50 with a 150 half-size, overlaps
// its foot.
constexpr auto kGrip = PolyShape(60, kBlack, kWhite, Fill::Filled, {3311, -888},
    {{0, 0}, {0, 740}, {-211, 740}, {-340, 677}, {-340, 0}, {0, 0}});
// The wraps differ only in offset y: -790, -650, -510, -370, -230, 140 apart, all inside the
// grip's span.
constexpr auto kWrap1 = BezierStroke(50, kBlack, {3141, -790}, {{-170, 50}, {-61, 0}, {59, -30}, {170, -60}});
constexpr auto kWrap2 = MovedTo(kWrap1, {3141, -650});
constexpr auto kWrap3 = MovedTo(kWrap1, {3141, -510});
constexpr auto kWrap4 = MovedTo(kWrap1, {3141, -370});
constexpr auto kWrap5 = MovedTo(kWrap1, {3141, -230});
// The brow line stands at x = 860, just right of kLeftBrow's end at 820. It is listed with the
// sword group, not with the features.
constexpr auto kBrowLine = PolyStroke(60, kBlack, {0, 0}, {{860, -4640}, {860, -4520}});
constexpr auto kPommel = EllipseShape(30, kBlack, kYellow, {3166, -50}, {-150, -150, 150, 150});

// --- lines of the hair on the right of the face ------------------------------------------------
constexpr auto kRightHairLine = PolyStroke(60, kBlack, {0, 0}, {{1780, -4665}, {1712, -4150}});
constexpr auto kRightHair1 = BezierStroke(60, kBlack, {0, 0},
    {{1900, -4650}, {1860, -4450}, {1850, -4250}, {1880, -4050}, {1910, -3850}, {1870, -3600}, {1800, -3400}});
constexpr auto kRightHair2 = BezierStroke(60, kBlack, {0, 0},
    {{2050, -4600}, {2010, -4400}, {2000, -4200}, {2040, -3950}, {2080, -3750}, {2060, -3500}, {2000, -3300}});
constexpr auto kRightHair3 = BezierStroke(60, kBlack, {0, 0},
    {{2120, -4450}, {2110, -4300}, {2130, -4100}, {2180, -3900}, {2251, -3700}, {2190, -3480}, {2120, -3300}});
constexpr auto kRightHair4 = BezierStroke(60, kBlack, {0, 0},
    {{1800, -4000}, {1770, -3850}, {1760, -3700}, {1780, -3550}, {1800, -3400}, {1780, -3250}, {1720, -3110}});
constexpr auto kRightHair5 = BezierStroke(60, kBlack, {0, 0},
    {{1960, -3700}, {1920, -3600}, {1900, -3450}, {1930, -3380}, {1950, -3300}, {1930, -3220}, {1880, -3150}});
// Closes on its first point. It runs from the blade's tip region down to y -1159, inside the cross
// guard, and is mirrored about x = 3074.
constexpr auto kFuller = BezierShape(50, kBlack, kYellow, Fill::Filled, {0, 0},
    {{3074, -4658}, {3110, -4560}, {3154, -4450}, {3154, -4300}, {3154, -3500}, {3154, -2700}, {3154, -1900},
     {3154, -1600}, {3200, -1400}, {3230, -1250}, {3341, -1159}, {2860, -1159}, {2918, -1250}, {2948, -1400},
     {2994, -1600}, {2994, -1900}, {2994, -2700}, {2994, -3500}, {2994, -4300}, {2994, -4450}, {3038, -4560},
     {3074, -4658}});

// --- the centre: a black panel with a yellow lozenge between two dots, a bar above and below -----
constexpr auto kCentrePanel = BezierShape(60, kBlack, kBlack, Fill::Filled, {-408, -848},
    {{-100, 0}, {237, 0}, {574, 0}, {1084, 0}, {955, 489}, {889, 943}, {955, 1730}, {573, 1730}, {236, 1730},
     {-253, 1730}, {-107, 983}, {-14, 577}, {-100, 0}});
// Sits 50 below the panel's top (-798 against -848). It reaches from -409 to 629, matching the
// panel's top corners at -408 and 676 on the left and nearly on the right.
constexpr auto kUpperBar = PolyStroke(100, kYellow, {110, -798}, {{-519, 0}, {519, 0}});
// Its points span 0 to 660 from an offset of -330, so the lozenge is centred on (0, 0) with a 330
// half-size.
constexpr auto kLozenge = PolyShape(30, kBlack, kYellow, Fill::Filled, {0, -330},
    {{0, 0}, {-330, 330}, {0, 660}, {330, 330}, {0, 0}});
// Its centre is 50 above the lozenge's top point, at -380 against -330, with a 125 half-size. The
// TurnedCopy after it supplies the lower dot.
constexpr auto kUpperDot = EllipseShape(30, kBlack, kYellow, {0, -380}, {-125, -125, 125, 125});

// The index comments inside count entries from zero: 10, 48, 80, 151 and 183 start the groups.
// Both public functions hand out this same array, so any change here reaches both.
constexpr CardShape kKingOfSpades[] = {
    Entry(kCard), Entry(kRobe), Entry(kLowerRobe), Entry(kMark), Entry(kSashOuterEdge), Entry(kSashInnerEdge),
    Entry(kSash), Entry(TurnedCopy<kSashOuterEdge, 0, 0>), Entry(TurnedCopy<kSashInnerEdge, 0, 0>),
    Entry(TurnedCopy<kSash, 0, 0>),
    // 10: the upper head
    Entry(kFace), Entry(kHair), Entry(kCrown), Entry(kNostril), Entry(kLeftBrow), Entry(kLeftPupil), Entry(kMouth),
    Entry(kRightBrowAndNose), Entry(kLeftEye), Entry(kRightPupil), Entry(kRightEye), Entry(kCrownRedBand),
    Entry(kCrownBlackBand), Entry(kHairStrand1), Entry(kHairStrand2), Entry(kHairStrand3), Entry(kHairStrand4),
    Entry(kHairStrand5), Entry(kBeardLine1), Entry(kBeardLine2), Entry(kBeardLine3), Entry(kCrownRim),
    Entry(kOrnament1Upright), Entry(kOrnament1Left), Entry(kOrnament1Right), Entry(kOrnament2Upright),
    Entry(kOrnament2Left), Entry(kOrnament2Right), Entry(kOrnament3Upright), Entry(kOrnament3Left),
    Entry(kOrnament3Right), Entry(kMoustacheLeft), Entry(kMoustacheRight), Entry(kLeftEyelid), Entry(kRightEyelid),
    Entry(kChin), Entry(kLeftBeardCurl), Entry(kRightBeardCurl),
    // 48: the left robe
    Entry(kRobeArcOuter), Entry(kRobeArcInner), Entry(kRobeArcRed), Entry(kSleeveLine1), Entry(kSleeveLine2),
    Entry(kSleeve), Entry(kSleeveTrim), Entry(kSleeveEdge), Entry(kCuffOpening), Entry(kScroll1), Entry(kScroll2),
    Entry(kScroll3), Entry(kScroll4), Entry(kScroll5), Entry(kScroll6), Entry(kScroll7), Entry(kHook1), Entry(kHook2),
    Entry(kHook3), Entry(kShoulderStroke), Entry(kBeardScroll), Entry(kBeardScrollDrop), Entry(kPip1), Entry(kPip2),
    Entry(kPip3), Entry(kPip4), Entry(kPip5), Entry(kPip6), Entry(kPip7), Entry(kPip8), Entry(kRobeCurve1),
    Entry(kRobeCurve2),
    // 80: the lower corner mark, then the lower head and the right robe
    Entry(TurnedCopy<kMark, 0, 0>), Entry(TurnedCopy<kFace, 0, 0>), Entry(TurnedCopy<kHair, 0, 0>),
    Entry(TurnedCopy<kCrown, 0, 0>), Entry(TurnedCopy<kNostril, 0, 0>), Entry(TurnedCopy<kLeftBrow, 0, 0>),
    Entry(TurnedCopy<kLeftPupil, 0, 0>), Entry(TurnedCopy<kMouth, 0, 0>), Entry(TurnedCopy<kRightBrowAndNose, 0, 0>),
    Entry(TurnedCopy<kLeftEye, 0, 0>), Entry(TurnedCopy<kRightPupil, 0, 0>), Entry(TurnedCopy<kRightEye, 0, 0>),
    Entry(TurnedCopy<kCrownRedBand, 0, 0>), Entry(TurnedCopy<kCrownBlackBand, 0, 0>),
    Entry(TurnedCopy<kHairStrand1, 0, 0>), Entry(TurnedCopy<kHairStrand2, 0, 0>),
    Entry(TurnedCopy<kHairStrand3, 0, 0>), Entry(TurnedCopy<kHairStrand4, 0, 0>),
    Entry(TurnedCopy<kHairStrand5, 0, 0>), Entry(TurnedCopy<kBeardLine1, 0, 0>), Entry(TurnedCopy<kBeardLine2, 0, 0>),
    Entry(TurnedCopy<kBeardLine3, 0, 0>), Entry(TurnedCopy<kCrownRim, 0, 0>),
    Entry(TurnedCopy<kOrnament1Upright, 0, 0>), Entry(TurnedCopy<kOrnament1Left, 0, 0>),
    Entry(TurnedCopy<kOrnament1Right, 0, 0>), Entry(TurnedCopy<kOrnament2Upright, 0, 0>),
    Entry(TurnedCopy<kOrnament2Left, 0, 0>), Entry(TurnedCopy<kOrnament2Right, 0, 0>),
    Entry(TurnedCopy<kOrnament3Upright, 0, 0>), Entry(TurnedCopy<kOrnament3Left, 0, 0>),
    Entry(TurnedCopy<kOrnament3Right, 0, 0>), Entry(TurnedCopy<kMoustacheLeft, 0, 0>),
    Entry(TurnedCopy<kMoustacheRight, 0, 0>), Entry(TurnedCopy<kLeftEyelid, 0, 0>),
    Entry(TurnedCopy<kRightEyelid, 0, 0>), Entry(TurnedCopy<kChin, 0, 0>), Entry(TurnedCopy<kLeftBeardCurl, 1, 0>),
    Entry(TurnedCopy<kRightBeardCurl, 0, 0>), Entry(TurnedCopy<kRobeArcOuter, 0, 0>),
    Entry(TurnedCopy<kRobeArcInner, 0, 0>), Entry(TurnedCopy<kRobeArcRed, 0, 0>),
    Entry(TurnedCopy<kSleeveLine1, 0, 0>), Entry(TurnedCopy<kSleeveLine2, 0, 0>), Entry(TurnedCopy<kSleeve, 0, 0>),
    Entry(TurnedCopy<kSleeveTrim, 0, 0>), Entry(TurnedCopy<kSleeveEdge, 0, 0>), Entry(TurnedCopy<kCuffOpening, 0, 0>),
    Entry(TurnedCopy<kScroll1, 0, 0>), Entry(TurnedCopy<kScroll2, 0, 0>), Entry(TurnedCopy<kScroll3, 0, 0>),
    Entry(TurnedCopy<kScroll4, 0, 0>), Entry(TurnedCopy<kScroll5, 0, 0>), Entry(TurnedCopy<kScroll6, 0, 0>),
    Entry(TurnedCopy<kScroll7, 0, 0>), Entry(TurnedCopy<kHook1, 0, 0>), Entry(TurnedCopy<kHook2, 0, 0>),
    Entry(TurnedCopy<kHook3, 0, 0>), Entry(TurnedCopy<kShoulderStroke, 0, 0>), Entry(TurnedCopy<kBeardScroll, 0, 0>),
    Entry(TurnedCopy<kBeardScrollDrop, 0, 0>), Entry(TurnedCopy<kPip1, 0, 0>), Entry(TurnedCopy<kPip2, 0, 0>),
    Entry(TurnedCopy<kPip3, 0, 0>), Entry(TurnedCopy<kPip4, 0, 0>), Entry(TurnedCopy<kPip5, 0, 0>),
    Entry(TurnedCopy<kPip6, 0, 0>), Entry(TurnedCopy<kPip7, 0, 0>), Entry(TurnedCopy<kPip8, 0, 0>),
    Entry(TurnedCopy<kRobeCurve1, 0, 0>), Entry(TurnedCopy<kRobeCurve2, 0, 0>),
    // 151: the sword, the frown line and the hair on the right, then the lower sword
    Entry(kBlade), Entry(kCrossGuard), Entry(kGrip), Entry(kWrap1), Entry(kWrap2), Entry(kWrap3), Entry(kWrap4),
    Entry(kWrap5), Entry(kBrowLine), Entry(TurnedCopy<kBrowLine, 0, 0>), Entry(kPommel), Entry(kRightHairLine),
    Entry(kRightHair1), Entry(kRightHair2), Entry(kRightHair3), Entry(kRightHair4), Entry(kRightHair5),
    Entry(TurnedCopy<kRightHairLine, 0, 0>), Entry(TurnedCopy<kRightHair1, 0, 0>),
    Entry(TurnedCopy<kRightHair2, 0, 0>), Entry(TurnedCopy<kRightHair3, 0, 0>), Entry(TurnedCopy<kRightHair4, 0, 0>),
    Entry(TurnedCopy<kRightHair5, 0, 0>), Entry(kFuller), Entry(TurnedCopy<kBlade, 0, 0>),
    Entry(TurnedCopy<kCrossGuard, 0, 0>), Entry(TurnedCopy<kGrip, 0, 0>), Entry(TurnedCopy<kWrap2, 0, 0>),
    Entry(TurnedCopy<kWrap3, 0, 0>), Entry(TurnedCopy<kWrap4, 0, 0>), Entry(TurnedCopy<kWrap5, 0, 0>),
    Entry(TurnedCopy<kFuller, 0, 0>),
    // 183: the centre
    Entry(kCentrePanel), Entry(kUpperBar), Entry(TurnedReversedCopy<kUpperBar, 50, 30>), Entry(kLozenge),
    Entry(kUpperDot), Entry(TurnedCopy<kUpperDot, 0, 0>),
};

// Keeps the table's length, and so the group indices in its comments, fixed. Adding or removing an
// entry stops the build until this number is changed too.
static_assert(std::size(kKingOfSpades) == 189);

}  // namespace

// kKingOfSpades is a namespace-scope constant with static storage, so the returned span stays
// valid for the whole program.
std::span<const CardShape> KingOfSpadesShapes() { return kKingOfSpades; }

// Passes the same table to DrawCourtCardFace with the canvas and target rectangle.
void DrawKingOfSpades(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kKingOfSpades); }

}  // namespace brelio
