// The Queen of apples: a queen seen from the chest up in a black robe across the card, her
// white face between a black hood edged in red and yellow and a gold crown; white bands at
// the neck over a yellow collar with a square meander, a bodice of two red bars in a V, a
// yellow rosette at the left, and at the right a red sleeve, a hand holding a flower and a
// white stole with a black Greek key. The lower half is the same figure turned, and a red
// lens with a dark purple jewel lies at the centre between two yellow arcs.

#include "cards/blossom_star_heart.h"
#include "cards/court_card_face.h"
#include "cards/court_cards.h"
#include "cards/queen_head_features.h"
#include "cards/suit_marks.h"
#include "cards/two_leaf_stem.h"

#include <iterator>

namespace brelio {

namespace {

using namespace card_authoring;
using namespace card_colour;

// --- the card and its second border ------------------------------------------------------
constexpr auto kCard = CardGround(60);
// The card's outline once more, 8 units lower.
constexpr auto kSecondBorder = RectShape(60, kBlack, kWhite, Fill::Open, {0, 8}, kCardBox);

// --- the black ground --------------------------------------------------------------------
// Hair beside the face, shoulders and robe: down the left edge, over the shoulders and
// behind the head, down the right edge and across just below the centre line.
constexpr auto kGround = BezierShape(100, kBlack, kBlack, Fill::Filled, {0, 0},
    {{-3359, -3300}, {-2800, -3380}, {-2200, -3300}, {-1800, -3500}, {-1400, -3800}, {-1100, -4535}, {-700, -4535},
     {0, -4535}, {400, -4535}, {700, -4300}, {1300, -3600}, {2400, -2450}, {3260, -2350}, {3411, -1400},
     {3250, 0}, {3260, 950}, {1000, 1000}, {-1500, 1060}, {-3359, 1105}});

// --- the hood at the left of the face ----------------------------------------------------
// From the top edge down to the shoulder, clear of the corner mark; the face covers its
// right part and the upper ends of its two stripes.
constexpr auto kLeftHood = BezierShape(30, kBlack, kBlack, Fill::Filled, {0, 0},
    {{-91, -5723}, {-500, -5723}, {-900, -5723}, {-1250, -5723}, {-1300, -5000}, {-1330, -4400}, {-1420, -3800},
     {-1600, -3400}, {-1800, -3100}, {-1978, -2873}, {-1400, -2900}, {-900, -3100}, {-600, -3350}});
constexpr auto kHoodRedStripe = BezierStroke(140, kRed, {0, 0},
    {{-902, -4544}, {-1100, -3900}, {-1300, -3400}, {-1535, -3197}});
constexpr auto kHoodYellowStripe = BezierStroke(80, kYellow, {0, 0},
    {{-772, -5271}, {-1150, -4700}, {-1350, -3600}, {-1883, -3015}});
// A yellow arc under the neck, above the collar.
constexpr auto kNecklineArc = BezierStroke(100, kYellow, {0, 0},
    {{-1349, -3262}, {-700, -2956}, {400, -2956}, {1035, -3240}});

// --- the corner mark ---------------------------------------------------------------------
constexpr auto kMarkBody = suit_marks::AppleMarkBody({-2364, -5116});
constexpr auto kMarkStem = suit_marks::AppleMarkStem({-2602, -5450});
constexpr auto kMarkLeaf = suit_marks::AppleMarkLeaf({-1828, -5436});
constexpr auto kMarkVein = suit_marks::AppleMarkVein({-2469, -5464});

// Lip lines drawn before the face, which covers them.
constexpr auto kLipLine = MovedTo(queen_head::LowerLip(30), {-380, -3882});
constexpr auto kChinLine = MovedTo(queen_head::Chin(30), {-421, -3801});

// --- the collar --------------------------------------------------------------------------
// A yellow arc across the chest, and above it a square meander following the collar.
constexpr auto kCollarEdge = BezierStroke(100, kYellow, {0, 0},
    {{-2259, -2831}, {-1000, -1897}, {1000, -1897}, {2265, -2800}});
constexpr auto kMeander = PolyStroke(100, kYellow, {0, 0},
    {{-1807, -2734}, {-1807, -3093}, {-1487, -2992}, {-1487, -2633}, {-1168, -2540}, {-1168, -2899}, {-848, -2822},
     {-848, -2463}, {-529, -2407}, {-529, -2767}, {-209, -2737}, {-209, -2378}, {110, -2378}, {110, -2737},
     {430, -2767}, {430, -2407}, {749, -2463}, {749, -2822}, {1069, -2899}, {1069, -2540}, {1388, -2633},
     {1388, -2992}, {1708, -3093}, {1708, -2734}});

// --- the bodice: two red bars in a V -----------------------------------------------------
constexpr auto kLeftBar = PolyShape(30, kBlack, kRed, Fill::Filled, {0, 0},
    {{-1547, -2200}, {-1000, -1300}, {-520, -564}, {-230, -640}, {-700, -1400}, {-1150, -2254}, {-1547, -2200}});
constexpr auto kRightBar = PolyShape(30, kBlack, kRed, Fill::Filled, {0, 0},
    {{1872, -2200}, {1180, -1300}, {560, -564}, {270, -640}, {840, -1400}, {1430, -2254}, {1872, -2200}});
constexpr auto kWhiteV = PolyStroke(100, kWhite, {0, 0},
    {{-368, -2029}, {8, -638}, {383, -2029}});
// Inside the V, point down.
constexpr auto kYellowTriangle = PolyShape(100, kYellow, kYellow, Fill::Filled, {0, 0},
    {{-157, -1953}, {143, -1953}, {-7, -1260}});
// Either side of the V.
constexpr auto kRightStroke = PolyStroke(80, kYellow, {407, -1332},
    {{309, -744}, {-309, 744}});
constexpr auto kLeftStroke = PolyStroke(80, kYellow, {-400, -1332},
    {{-301, -744}, {301, 744}});
// Inside the red bars.
constexpr auto kLeftBarStripe = PolyStroke(100, kWhite, {0, 0},
    {{-1461, -2003}, {-870, -1320}, {-400, -676}});
constexpr auto kRightBarStripe = PolyStroke(100, kWhite, {0, 0},
    {{1702, -2003}, {1020, -1320}, {420, -676}});

// --- arcs beside the centre --------------------------------------------------------------
// Right of the centre, open to the right, with a smaller arc inside it and a white band
// above the centre.
constexpr auto kRightArc = BezierStroke(100, kYellow, {1494, -872},
    {{26, 12}, {-494, -13}, {-800, 372}, {-800, 772}, {-800, 1172}, {-494, 1553}, {40, 1532}});
constexpr auto kRightInnerArc = BezierStroke(100, kYellow, {0, 0},
    {{1394, -472}, {1150, -450}, {994, -250}, {994, -70}, {994, 110}, {1150, 310}, {1380, 328}});
constexpr auto kUpperBand = BezierStroke(100, kWhite, {0, 0},
    {{-810, -309}, {-300, -494}, {300, -494}, {727, -309}});

// --- the red sleeve under the hand at the right, and a yellow stroke across it -----------
constexpr auto kRightSleeve = BezierShape(10, kBlack, kRed, Fill::Filled, {0, 0},
    {{2378, -1350}, {2378, -1550}, {2600, -1658}, {2850, -1658}, {3100, -1658}, {3330, -1500}, {3330, -1300},
     {3330, -1000}, {3300, -700}, {3200, -550}, {3100, -400}, {2950, -271}, {2750, -271}, {2550, -271},
     {2378, -900}, {2378, -1350}});
constexpr auto kSleeveStroke = PolyStroke(100, kYellow, {2845, -594},
    {{-450, 489}, {450, -489}});

// --- the rosette on the robe at the left -------------------------------------------------
// Four notched yellow ribbons set as an X: the upper right one again at the lower left, the
// upper left one again at the lower right; a yellow ring round a dark purple core at the
// crossing, and four yellow arcs bracketing the rising arm: above and right of its upper
// ribbon, below and left of its lower one.
constexpr auto kRibbon1 = PolyShape(30, kBlack, kYellow, Fill::Filled, {-2139, -2060},
    {{-263, 173}, {125, -289}, {136, -162}, {263, -173}, {-125, 289}, {-136, 162}, {-263, 173}});
constexpr auto kRibbon2 = MovedTo(kRibbon1, {-2748, -1333});
constexpr auto kRibbon3 = PolyShape(30, kBlack, kYellow, Fill::Filled, {-2827, -1947},
    {{-112, -188}, {215, 41}, {90, 63}, {112, 188}, {-215, -41}, {-90, -63}, {-112, -188}});
constexpr auto kRibbon4 = MovedTo(kRibbon3, {-2166, -1480});
constexpr auto kRosetteCentre = EllipseShape(100, kYellow, kDarkPurple, {-2461, -1714}, {-100, -100, 100, 100});
constexpr auto kRosetteArc1 = BezierStroke(100, kYellow, {0, 0},
    {{-2538, -1950}, {-2450, -2400}, {-2200, -2567}, {-1850, -2560}});
constexpr auto kRosetteArc2 = BezierStroke(100, kYellow, {0, 0},
    {{-1750, -2450}, {-1610, -2300}, {-1700, -1900}, {-2050, -1729}});
constexpr auto kRosetteArc3 = BezierStroke(100, kYellow, {0, 0},
    {{-2407, -1300}, {-2450, -800}, {-2700, -555}, {-3050, -600}});
constexpr auto kRosetteArc4 = BezierStroke(100, kYellow, {0, 0},
    {{-2900, -1635}, {-3262, -1500}, {-3262, -1000}, {-3150, -800}});
// White strokes outside the red bars.
constexpr auto kLeftWhiteStroke = PolyStroke(100, kWhite, {-1093, -1099},
    {{-243, -410}, {243, 410}});
constexpr auto kRightWhiteStroke = PolyStroke(100, kWhite, {1157, -1099},
    {{243, -410}, {-243, 410}});

// --- the hand at the right ---------------------------------------------------------------
constexpr auto kHand = BezierShape(60, kBlack, kWhite, Fill::Filled, {0, 0},
    {{2670, -2641}, {2806, -2713}, {2982, -2619}, {3083, -2555}, {3184, -2491}, {3248, -2400}, {3277, -2258},
     {3307, -2116}, {3312, -1841}, {3257, -1702}, {3202, -1563}, {3051, -1484}, {2945, -1425}, {2840, -1365},
     {2727, -1318}, {2625, -1349}, {2522, -1379}, {2390, -1481}, {2331, -1610}, {2273, -1739}, {2213, -1947},
     {2270, -2119}, {2327, -2292}, {2535, -2568}, {2670, -2641}});
// One finger drawn three times, each 223 units above and 13 or 14 units left of the one before.
constexpr auto kFinger = BezierStroke(60, kBlack, {2892, -2052},
    {{0, 0}, {250, 0}, {413, 20}, {413, 124}, {413, 227}, {250, 247}, {0, 247}});
constexpr auto kFinger2 = MovedTo(kFinger, {2879, -2275});
constexpr auto kFinger3 = MovedTo(kFinger, {2865, -2498});

// --- the stole from the right shoulder ---------------------------------------------------
// A white band edged in light yellow, hanging down past the centre line, with a running
// Greek key down its middle and black lines along its long edges.
constexpr auto kStole = BezierShape(100, kLightYellow, kWhite, Fill::Filled, {0, 0},
    {{2250, -2716}, {2450, -2716}, {2650, -2700}, {2824, -2650}, {2600, -1200}, {2300, 300}, {2000, 1570},
     {1750, 1560}, {1500, 1520}, {1297, 1450}, {1297, 800}, {1400, 100}, {1500, -500}});
constexpr auto kGreekKey = PolyStroke(70, kBlack, {0, 0},
    {{2304, -2509}, {2607, -2509}, {2513, -2019}, {2362, -2019}, {2408, -2264}, {2257, -2264}, {2163, -1775},
     {2466, -1775}, {2372, -1285}, {2221, -1285}, {2267, -1530}, {2116, -1530}, {2022, -1040}, {2324, -1040},
     {2231, -551}, {2079, -551}, {2126, -795}, {1974, -795}, {1881, -306}, {2183, -306}, {2089, 184},
     {1938, 184}, {1984, -61}, {1833, -61}, {1739, 429}, {2042, 429}, {1948, 918}, {1797, 918},
     {1843, 673}, {1692, 673}, {1598, 1163}, {1901, 1163}});
constexpr auto kStoleEdge1 = BezierStroke(60, kBlack, {0, 0},
    {{2320, -2709}, {2170, -2006}, {2018, -1302}, {1870, -600}, {1722, 102}, {1578, 800}, {1432, 1500}});
constexpr auto kStoleEdge2 = BezierStroke(60, kBlack, {0, 0},
    {{2784, -2640}, {2656, -1927}, {2539, -1196}, {2400, -500}, {2261, 196}, {2100, 856}, {1950, 1534}});
// Two yellow dots on the robe at the left.
constexpr auto kDot1 = EllipseShape(100, kYellow, kYellow, {-2911, 336}, {-150, -150, 150, 150});
constexpr auto kDot2 = EllipseShape(100, kYellow, kYellow, {-2511, -164}, {-150, -150, 150, 150});

// --- the lower figure's own shapes -------------------------------------------------------
// Left of the centre the arc right of the centre comes back turned, its two outer controls
// drawn a little further out, and a side of its own closes it into a D, filled black.
constexpr auto kLeftArcD = [] {
  const auto arc =
      WithPointMoved(WithPointMoved(Turned(kRightArc, {-4, 16}, kRightArc.offset), 1, {0, 8}), 5, {0, -61});
  PointFigure<10> d{ShapeKind::Bezier, 100, kYellow, kBlack, Fill::Filled, kRightArc.offset, {}};
  for (std::size_t i = 0; i < arc.points.size(); ++i) d.points[i] = arc.points[i];
  d.points[7] = {-3150, 613};
  d.points[8] = {-3165, 1133};
  d.points[9] = {-3141, 1737};
  return d;
}();

// The lower sleeve is the upper one turned, with a few points pushed outward, so that it
// reaches the card's left edge.
struct PointMove {
  std::size_t index;
  Point by;
};
template <std::size_t N, std::size_t M>
constexpr PointFigure<N> WithPointsMoved(PointFigure<N> figure, const PointMove (&moves)[M]) {
  for (const PointMove& move : moves) figure = WithPointMoved(figure, move.index, move.by);
  return figure;
}
constexpr PointMove kLowerSleeveMoves[] = {
    {0, {55, 0}}, {1, {55, 0}}, {6, {-18, 0}}, {12, {0, -21}}, {13, {0, -21}}, {14, {55, 0}}, {15, {55, 0}}};
constexpr auto kLowerSleeve = WithPointsMoved(Turned(kRightSleeve, {-4, 16}), kLowerSleeveMoves);

// --- the centre ornament -----------------------------------------------------------------
// A red lens and, on it, a dark purple jewel whose wide white pen leaves a white ring.
constexpr auto kLens = BezierShape(30, kBlack, kRed, Fill::Filled, {-700, -260},
    {{0, 0}, {458, -104}, {916, -38}, {1296, 80}, {1201, 260}, {1275, 414}, {1402, 582},
     {997, 608}, {604, 582}, {164, 496}, {153, 342}, {128, 155}, {0, 0}});
constexpr auto kJewel = EllipseShape(200, kWhite, kDarkPurple, {-2, 8}, {-200, -150, 200, 150});

// --- the neck ----------------------------------------------------------------------------
// A black base line, a yellow edge along the bottom and up the left side, and white bands
// across the neck that pass behind the chin; the lowest three share their middle points.
constexpr auto kNeckBase = PolyStroke(30, kBlack, {-185, -3360},
    {{-1005, 0}, {1005, 0}});
constexpr auto kNeckEdgeBottom = BezierStroke(100, kYellow, {0, 0},
    {{-1347, -3380}, {-600, -3102}, {400, -3102}, {1004, -3380}});
constexpr Point kNeckBandMiddle[] = {{651, 277}, {1277, 165}};
constexpr auto kNeckBand1 = BezierStroke(100, kWhite, {-1005, -3486},
    {{-40, 40}, kNeckBandMiddle[0], kNeckBandMiddle[1], {1880, -60}});
constexpr auto kNeckBand2 = BezierStroke(100, kWhite, {-1005, -3626},
    {{-20, 30}, kNeckBandMiddle[0], kNeckBandMiddle[1], {1860, -70}});
constexpr auto kNeckBand3 = BezierStroke(100, kWhite, {-1005, -3786},
    {{0, 20}, kNeckBandMiddle[0], kNeckBandMiddle[1], {1840, -80}});
constexpr auto kNeckBand4 = BezierStroke(100, kWhite, {0, 0},
    {{-1000, -3930}, {-380, -3670}, {250, -3780}, {820, -4030}});
constexpr auto kNeckEdgeLeft = BezierStroke(100, kYellow, {0, 0},
    {{-1347, -3380}, {-1250, -3700}, {-1150, -4000}, {-1080, -4261}});
constexpr auto kNeckBand5 = BezierStroke(100, kWhite, {0, 0},
    {{-990, -4090}, {-400, -3830}, {230, -3940}, {800, -4190}});

// --- the face and its features -----------------------------------------------------------
// Its top runs straight along a line just above the card's top edge.
constexpr auto kFace = BezierShape(60, kBlack, kWhite, Fill::Filled, {1154, -5767},
    {{-2227, 0}, {-2135, 672}, {-2255, 1733}, {-1765, 2142}, {-1175, 2651}, {-879, 2036}, {-272, 1496},
     {-344, 1025}, {-792, 765}, {-641, 0}, {-1189, 0}, {-1573, 0}, {-2227, 0}});
constexpr auto kNostril = MovedTo(queen_head::kNostril, {-356, -4439});
constexpr auto kRightBrow = MovedTo(queen_head::kBrow, {-297, -5335});
constexpr auto kRightPupil = MovedTo(queen_head::kPupil, {2273, -4928});
constexpr auto kMouth = MovedTo(queen_head::kMouth, {-547, -4052});
constexpr auto kLeftBrow = MovedTo(queen_head::kBrowIntoNose, {-971, -5295});
constexpr auto kRightEye = MovedTo(queen_head::kEye, {-160, -5050});
constexpr auto kLeftPupil = MovedTo(queen_head::kPupil, {1373, -4890});
constexpr auto kLeftEye = MovedTo(queen_head::kNarrowEye, {-940, -5000});

// --- the crown ---------------------------------------------------------------------------
// Gold, from the top edge down the right of the head; the fill closes its top side.
constexpr auto kCrown = BezierShape(80, kBlack, kYellow, Fill::Filled, {-585, -5759},
    {{2944, 0}, {2106, 0}, {1659, 0}, {1212, 0}, {1422, 722}, {1838, 1300}, {2270, 1870},
     {2370, 1800}, {2470, 1712}, {2753, 1545}, {2803, 1008}, {2752, 723}, {2970, 0}});

// --- hair on the forehead ----------------------------------------------------------------
// Two curls at each side and a short straight strand at the left. The strand stops short
// of the top edge, so that its lower copy, 8 units lower than the exact half turn, keeps
// its round end on the card.
constexpr auto kLongCurl = MovedTo(queen_head::kLongCurl, {-1033, -5689});
constexpr auto kShortCurl = MovedTo(queen_head::kShortCurl, {-760, -5763});
constexpr auto kLongCurlRight = MovedTo(queen_head::kLongCurlRight, {162, -5700});
constexpr auto kShortCurlRight = MovedTo(queen_head::kShortCurlRight, {0, -5763});
constexpr auto kForeheadStrand = PolyStroke(60, kBlack, {-908, -5644},
    {{-28, -84}, {28, 84}});

// --- the crown's band and bars -----------------------------------------------------------
// The band starts 5 units lower than the shared band would, so that its lower copy does
// not run past the bottom edge.
constexpr auto kCrownBand = WithPointMoved(MovedTo(queen_head::kCrownBand, {960, -5688}), 0, {0, 5});
constexpr auto kCrownBar1 = MovedTo(queen_head::kCrownBar1, {1651, -4881});
constexpr auto kCrownBar2 = MovedTo(queen_head::kCrownBar2, {1253, -5510});
constexpr auto kCrownBar3 = MovedTo(queen_head::kCrownBar3, {1494, -5398});
constexpr auto kCrownBar4 = MovedTo(queen_head::kCrownBar4, {1674, -5268});
constexpr auto kCrownBar5 = MovedTo(queen_head::kCrownBar5, {1929, -5128});

// --- the hood at the right of the face ---------------------------------------------------
// Between the face, whose top right corner it covers, and the crown, whose left side it
// follows, down to the shoulder; a red stripe along the crown's side.
constexpr auto kRightHood = BezierShape(30, kBlack, kBlack, Fill::Filled, {0, 0},
    {{186, -5742}, {420, -5600}, {640, -5150}, {900, -4200}, {1200, -3300}, {2000, -2752}, {2488, -2800},
     {2300, -3300}, {2000, -3700}, {1750, -3870}, {1300, -4430}, {860, -5000}, {660, -5742}});
constexpr auto kRightHoodStripe = BezierStroke(100, kRed, {0, 0},
    {{560, -5742}, {760, -5000}, {1200, -4400}, {1650, -3920}});

// --- hair falling to the right shoulder --------------------------------------------------
// A white lock and three strands drawn from its points: the first repeats the lock 100 units
// up and right, the next two begin as it does.
constexpr Point kLockPoints[] = {
    {41, -74}, {-282, 1044}, {300, 1700}, {1150, 1900}, {900, 1500}, {600, 900}, {200, 100}};
constexpr auto kHairLock = BezierShape(60, kBlack, kWhite, Fill::Filled, {550, -4734}, kLockPoints);
constexpr auto kHairStrand1 = BezierStroke(60, kBlack, {650, -4834}, kLockPoints);
constexpr auto kHairStrand2 = BezierStroke(60, kBlack, {750, -4934},
    {kLockPoints[0], kLockPoints[1], {400, 1950}, {1469, 2144}});
constexpr auto kHairStrand3 = BezierStroke(60, kBlack, {890, -5034},
    {{100, 200}, kLockPoints[1], {0, 1500}, {500, 1700}});

// --- the flower in the hand --------------------------------------------------------------
constexpr auto kStem = MovedTo(two_leaf_stem::kStem, {-2617, -1645});
constexpr auto kBlossomSquare = RectShape(30, kBlack, kBlack, Fill::Filled, {2714, -3585}, {-300, -300, 300, 300});
constexpr auto kBlossomStar = MovedTo(blossom::kStar, {2617, -3964});
constexpr auto kBlossomHeart = MovedTo(blossom::kHeart, {2667, -3598});

// --- lower lip and chin, drawn on the finished faces -------------------------------------
constexpr auto kLowerLip = BezierStroke(60, kBlack, {0, 0},
    {{-335, -3897}, {-265, -3852}, {-165, -3852}, {-115, -3897}});
constexpr auto kChin = BezierStroke(60, kBlack, {0, 0},
    {{-374, -3750}, {-284, -3690}, {-174, -3690}, {-83, -3745}});

// --- the centre, last --------------------------------------------------------------------
// A dark red arc right of the medallion, bowed toward it, and a yellow arc above it.
constexpr auto kRightDarkArc = BezierStroke(100, kDarkRed, {1194, -72},
    {{323, -579}, {-48, -587}, {-333, -331}, {-345, 15}, {-297, 371}, {-62, 549}, {237, 592}});
constexpr auto kUpperArc = BezierStroke(100, kYellow, {0, 0},
    {{-822, -444}, {-400, -648}, {300, -648}, {675, -460}});
// Two yellow arrowheads on the robe at the left edge.
constexpr auto kArrowhead1 = PolyShape(30, kBlack, kYellow, Fill::Filled, {0, 0},
    {{-3120, -1049}, {-2926, -785}, {-3050, -833}, {-3050, -569}, {-3189, -569}, {-3189, -833}, {-3313, -785}});
constexpr auto kArrowhead2 = PolyShape(30, kBlack, kYellow, Fill::Filled, {0, 0},
    {{-3120, -438}, {-2926, -174}, {-3050, -222}, {-3050, 42}, {-3189, 42}, {-3189, -222}, {-3313, -174}});

constexpr CardShape kQueenOfApples[] = {
    // 0: the card, its second border and the two black grounds
    Entry(kCard), Entry(kSecondBorder), Entry(kGround), Entry(TurnedCopy<kGround, 4, 16>),
    // 4: the hood at the left of the face, the neckline arc, the corner mark, hidden lip lines
    Entry(kLeftHood), Entry(kHoodRedStripe), Entry(kHoodYellowStripe), Entry(kNecklineArc), Entry(kMarkBody),
    Entry(kMarkStem), Entry(kMarkLeaf), Entry(kMarkVein), Entry(kLipLine), Entry(kChinLine),
    // 14: collar and bodice
    Entry(kCollarEdge), Entry(kMeander), Entry(kLeftBar), Entry(kRightBar), Entry(kWhiteV), Entry(kYellowTriangle),
    Entry(kRightStroke), Entry(kLeftStroke), Entry(kLeftBarStripe), Entry(kRightBarStripe),
    // 24: arcs beside the centre, the sleeve and the rosette
    Entry(kRightArc), Entry(kRightInnerArc), Entry(kUpperBand), Entry(kRightSleeve), Entry(kSleeveStroke),
    Entry(kRibbon1), Entry(kRibbon2), Entry(kRibbon3), Entry(kRibbon4), Entry(kRosetteCentre), Entry(kRosetteArc1),
    Entry(kRosetteArc2), Entry(kRosetteArc3), Entry(kRosetteArc4), Entry(kLeftWhiteStroke),
    Entry(kRightWhiteStroke),
    // 40: hand, stole and dots
    Entry(kHand), Entry(kFinger), Entry(kFinger2), Entry(kFinger3), Entry(kStole), Entry(kGreekKey),
    Entry(kStoleEdge1), Entry(kStoleEdge2), Entry(kDot1), Entry(kDot2),
    // 50: the lower figure's part of the middle band
    Entry(TurnedCopy<kCollarEdge, -2, 16>), Entry(TurnedCopy<kMeander, -2, 16>), Entry(kLeftArcD),
    Entry(TurnedCopy<kRightInnerArc, -4, 16>), Entry(TurnedCopy<kUpperBand, -4, 16>), Entry(kLowerSleeve),
    Entry(TurnedReversedCopy<kSleeveStroke, -2, 16>), Entry(TurnedCopy<kRibbon1, -2, 16>),
    Entry(TurnedCopy<kRibbon2, -2, 16>), Entry(TurnedCopy<kRibbon3, -2, 16>), Entry(TurnedCopy<kRibbon4, -2, 16>),
    Entry(TurnedCopy<kRosetteCentre, -2, 16>), Entry(TurnedCopy<kRosetteArc1, -4, 16>),
    Entry(TurnedCopy<kRosetteArc2, -4, 16>), Entry(TurnedCopy<kRosetteArc3, -2, 16>),
    Entry(TurnedCopy<kRosetteArc4, -2, 16>), Entry(TurnedReversedCopy<kLeftWhiteStroke, -4, 16>),
    Entry(TurnedReversedCopy<kRightWhiteStroke, -4, 16>), Entry(TurnedCopy<kHand, -2, 16>),
    Entry(TurnedCopy<kFinger, -4, 16>), Entry(TurnedCopy<kFinger2, -4, 16>), Entry(TurnedCopy<kFinger3, -4, 16>),
    Entry(TurnedCopy<kStole, -2, 16>), Entry(TurnedCopy<kGreekKey, -2, 16>), Entry(TurnedCopy<kStoleEdge1, -2, 16>),
    Entry(TurnedCopy<kStoleEdge2, -2, 16>), Entry(TurnedCopy<kDot1, -2, 16>), Entry(TurnedCopy<kDot2, -2, 16>),
    // 78: the centre ornament
    Entry(kLens), Entry(kJewel),
    // 80: the upper head: neck, face and features, crown, forehead hair, crown bars
    Entry(kNeckBase), Entry(kNeckEdgeBottom), Entry(kNeckBand1), Entry(kNeckBand2), Entry(kNeckBand3),
    Entry(kNeckBand4), Entry(kNeckEdgeLeft), Entry(kNeckBand5), Entry(kFace), Entry(kNostril), Entry(kRightBrow),
    Entry(kRightPupil), Entry(kMouth), Entry(kLeftBrow), Entry(kRightEye), Entry(kLeftPupil), Entry(kLeftEye),
    Entry(kCrown), Entry(kLongCurl), Entry(kShortCurl), Entry(kLongCurlRight), Entry(kShortCurlRight),
    Entry(kForeheadStrand), Entry(kCrownBand), Entry(kCrownBar1), Entry(kCrownBar2), Entry(kCrownBar3),
    Entry(kCrownBar4), Entry(kCrownBar5),
    // 109: the hood at the right, the hair falling to the shoulder, the stem
    Entry(kRightHood), Entry(kRightHoodStripe), Entry(kHairLock), Entry(kHairStrand1), Entry(kHairStrand2),
    Entry(kHairStrand3), Entry(kStem),
    // 116: the lower hood, corner mark and hidden lip lines
    Entry(TurnedCopy<kLeftHood, 0, 8>), Entry(TurnedCopy<kHoodRedStripe, 0, 8>),
    Entry(TurnedCopy<kHoodYellowStripe, 0, 8>), Entry(TurnedCopy<kMarkBody, -2, 8>),
    Entry(TurnedCopy<kMarkStem, -2, 8>), Entry(TurnedCopy<kMarkLeaf, -2, 8>), Entry(TurnedCopy<kMarkVein, -2, 8>),
    Entry(TurnedCopy<kLipLine, 0, 8>), Entry(TurnedCopy<kChinLine, 0, 8>),
    // 125: the lower head, in the upper head's order
    Entry(TurnedReversedCopy<kNeckBase, 0, 8>), Entry(TurnedCopy<kNeckEdgeBottom, 0, 8>),
    Entry(TurnedCopy<kNeckBand1, 0, 8>), Entry(TurnedCopy<kNeckBand2, 0, 8>), Entry(TurnedCopy<kNeckBand3, 0, 8>),
    Entry(TurnedCopy<kNeckBand4, 0, 8>), Entry(TurnedCopy<kNeckEdgeLeft, 0, 8>), Entry(TurnedCopy<kNeckBand5, 0, 8>),
    Entry(TurnedCopy<kFace, 0, 8>), Entry(TurnedCopy<kNostril, 0, 8>), Entry(TurnedCopy<kRightBrow, 0, 8>),
    Entry(TurnedCopy<kRightPupil, 0, 8>), Entry(TurnedCopy<kLeftBrow, 0, 8>), Entry(TurnedCopy<kRightEye, 0, 8>),
    Entry(TurnedCopy<kLeftPupil, 0, 8>), Entry(TurnedCopy<kLeftEye, 0, 8>), Entry(TurnedCopy<kCrown, 0, 8>),
    Entry(TurnedCopy<kLongCurl, 0, 8>), Entry(TurnedCopy<kShortCurl, 0, 8>), Entry(TurnedCopy<kLongCurlRight, 0, 8>),
    Entry(TurnedCopy<kShortCurlRight, 0, 8>), Entry(TurnedReversedCopy<kForeheadStrand, 0, 8>),
    Entry(TurnedCopy<kCrownBand, 0, 8>), Entry(TurnedReversedCopy<kCrownBar1, 0, 8>),
    Entry(TurnedReversedCopy<kCrownBar2, 0, 8>), Entry(TurnedReversedCopy<kCrownBar3, 0, 8>),
    Entry(TurnedReversedCopy<kCrownBar4, 0, 8>), Entry(TurnedReversedCopy<kCrownBar5, 0, 8>),
    Entry(TurnedCopy<kRightHood, 0, 8>), Entry(TurnedCopy<kRightHoodStripe, 0, 8>),
    Entry(TurnedCopy<kHairLock, 0, 8>), Entry(TurnedCopy<kHairStrand1, 0, 8>), Entry(TurnedCopy<kHairStrand2, 0, 8>),
    Entry(TurnedCopy<kHairStrand3, 0, 8>), Entry(TurnedCopy<kStem, -2, 8>),
    // 160: lips and chins on the finished faces, the lower mouth
    Entry(kLowerLip), Entry(kChin), Entry(TurnedCopy<kMouth, 0, 0>), Entry(TurnedCopy<kLowerLip, 0, 0>),
    Entry(TurnedCopy<kChin, 0, 0>),
    // 165: the blossoms; the lower stem painted again
    Entry(kBlossomSquare), Entry(kBlossomStar), Entry(kBlossomHeart), Entry(TurnedCopy<kStem, 0, 0>),
    Entry(TurnedCopy<kBlossomSquare, 0, 0>), Entry(TurnedCopy<kBlossomStar, 0, 0>),
    Entry(TurnedCopy<kBlossomHeart, 0, 0>),
    // 172: the centre details, last
    Entry(kRightDarkArc), Entry(kUpperArc), Entry(TurnedCopy<kUpperArc, 0, 0>), Entry(TurnedCopy<kLeftBar, 0, 0>),
    Entry(TurnedCopy<kLeftBarStripe, 0, 0>), Entry(TurnedCopy<kRightBar, 0, 0>),
    Entry(TurnedCopy<kRightBarStripe, 0, 0>), Entry(TurnedCopy<kRightDarkArc, 0, 0>), Entry(kArrowhead1),
    Entry(kArrowhead2), Entry(TurnedCopy<kArrowhead1, 0, 0>), Entry(TurnedCopy<kArrowhead2, 0, 0>),
    Entry(TurnedCopy<kWhiteV, 0, 0>), Entry(TurnedCopy<kYellowTriangle, 0, 0>),
    Entry(TurnedReversedCopy<kRightStroke, 0, 0>), Entry(TurnedReversedCopy<kLeftStroke, 0, 0>),
};

static_assert(std::size(kQueenOfApples) == 188);

}  // namespace

std::span<const CardShape> QueenOfApplesShapes() { return kQueenOfApples; }

void DrawQueenOfApples(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kQueenOfApples); }

}  // namespace brelio
