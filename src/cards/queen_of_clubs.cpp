// The Queen of clubs: a queen seen from the chest up, with a gold crown cut by the top edge,
// a hood of red and black bands, white hair falling to her shoulder, a collar of red
// plates, a black gown with a red panel, and a flower in her hand at the left; the same
// figure turned in the lower half, with two gold half discs round a white lozenge between.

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

// --- the card and the hand at the left ---------------------------------------------------
constexpr auto kCard = CardGround(60);
// The origin is {0,0}, so these points are absolute. The list is closed: its 13th point repeats
// the first, {-2759,-2339}. Like every Bezier list in this file it has 3n+1 points, which fits one
// start point plus three per cubic segment; here that gives four segments. The palm spans x -3108
// to -2417 and y -2339 to -1450, and its turned copy in the table uses offsets 15, 1.
constexpr auto kPalm = BezierShape(60, kBlack, kWhite, Fill::Filled, {0, 0},
    {{-2759, -2339}, {-2588, -2370}, {-2443, -2286}, {-2417, -2077}, {-2400, -1868}, {-2443, -1607}, {-2545, -1450},
     {-2759, -1450}, {-2973, -1481}, {-3108, -1659}, {-3108, -1973}, {-3016, -2286}, {-2759, -2339}});
// Also closed on its first point, {-2560,-2204}. It reaches from x -2560 to -2024, so its left
// part overlaps the palm's right side at -2417; the table lists it right after kPalm.
constexpr auto kThumb = BezierShape(60, kBlack, kWhite, Fill::Filled, {0, 0},
    {{-2560, -2204}, {-2470, -2370}, {-2278, -2370}, {-2132, -2253}, {-2024, -2155}, {-2024, -2008}, {-2166, -1960},
     {-2278, -1940}, {-2369, -1960}, {-2447, -2008}, {-2504, -2057}, {-2560, -2126}, {-2560, -2204}});

// --- the crown ---------------------------------------------------------------------------
constexpr auto kCrown = BezierShape(80, kBlack, kYellow, Fill::Filled, {172, -5766},
    {{3223, 19}, {2106, 0}, {1659, 0}, {1212, 0}, {1422, 722}, {1838, 1300}, {2374, 2000},
     {2543, 1840}, {2893, 1758}, {3141, 1700}, {2777, 1177}, {2648, 554}, {3170, 0}});
// The shared band shape is placed by its origin only. The Queen of diamonds places the same shape
// at {1596,-5650}, 200 units further left at the same height.
constexpr auto kCrownBand = MovedTo(queen_head::kCrownBand, {1796, -5650});
// The first bar is shorter than the others' long twin; the lower crown draws that long bar.
constexpr auto kCrownBar1 = PolyStroke(100, kBlack, {2453, -4916},
    {{72, 152}, {-72, -152}});
// Bars 2 to 5 reuse the shared bar shapes and step down and to the right, from y -5542 to -5129.
// Each sits exactly 200 units right of its counterpart in the Queen of diamonds, at the same y, so
// both crowns keep the same spacing between band and bars.
constexpr auto kCrownBar2 = MovedTo(queen_head::kCrownBar2, {2089, -5542});
constexpr auto kCrownBar3 = MovedTo(queen_head::kCrownBar3, {2330, -5430});
constexpr auto kCrownBar4 = MovedTo(queen_head::kCrownBar4, {2510, -5300});
// In the lower figure these four bars are copied with TurnedReversedCopy at offsets 14, 0, the
// same offsets the crown and band use; the first bar instead goes through kLowerCrownBar1.
constexpr auto kCrownBar5 = MovedTo(queen_head::kCrownBar5, {2687, -5129});

// --- the hood at the left of the face ----------------------------------------------------
constexpr auto kLeftHoodBand = BezierShape(60, kBlack, kRed, Fill::Filled, {0, 0},
    {{135, -5720}, {-298, -5720}, {-698, -5720}, {-998, -5720}, {-1498, -4800}, {-1888, -3300}, {-1888, -2100},
     {-1798, -1890}, {-1498, -1890}, {-1298, -1950}, {-798, -3000}, {-298, -4600}, {135, -5720}});
// This black fill sits inside the red kLeftHoodBand. The band reaches x -1888 and the hood only
// -1581, so about 300 units of red stay in view on the outer side. Its outline is the Queen of
// diamonds' kHair moved 2 units right, within two units in y. Each file keeps its own list, so an
// edit to one changes only that card.
constexpr auto kLeftHood = BezierShape(30, kBlack, kBlack, Fill::Filled, {0, 0},
    {{431, -5645}, {2, -5645}, {-498, -5645}, {-798, -5600}, {-1298, -4701}, {-1581, -3401}, {-1581, -2202},
     {-1558, -1952}, {-1348, -1890}, {-1148, -1902}, {-898, -2402}, {-498, -3501}, {-298, -4201}, {-98, -4900},
     {152, -5400}, {431, -5645}});
// Closed on {214,-5094}, and listed after kLeftHood in the table. It matches the diamonds' kLining
// moved 2 units right. It is the only part of this hood group whose lower copy uses offsets 14, 0
// rather than 15, 1.
constexpr auto kLeftHoodLining = BezierShape(60, kBlack, kRed, Fill::Filled, {0, 0},
    {{214, -5094}, {-498, -4800}, {-1109, -3800}, {-1109, -2800}, {-998, -2554}, {-748, -2554}, {-598, -2700},
     {-298, -3600}, {2, -4600}, {214, -5094}});

// --- the gown and the neck ---------------------------------------------------------------
// From the neck down to just below the centre line, across the whole width.
constexpr auto kGown = BezierShape(100, kBlack, kBlack, Fill::Filled, {0, 0},
    {{-290, -3225}, {-632, -3057}, {-976, -2411}, {-1661, -2272}, {-2088, -1785}, {-2906, -1564}, {-3347, -1278},
     {-3347, -494}, {-3347, 34}, {-3347, 567}, {-1774, 567}, {712, 567}, {3333, 567}, {3333, -2370},
     {3333, -1029}, {3328, -2807}, {2501, -3165}, {2034, -3630}, {1565, -4145}});
// Four white one-segment curves stack up the neck. Their starts climb from y -2986 to -3480 in
// steps of about 160, while their ends pull in from x 1439 to 1100.
constexpr auto kNeckBand1 = BezierStroke(100, kWhite, {0, 0},
    {{-663, -2986}, {0, -3150}, {700, -3350}, {1439, -3650}});
constexpr auto kNeckBand2 = BezierStroke(100, kWhite, {0, 0},
    {{-600, -3150}, {50, -3300}, {700, -3500}, {1400, -3800}});
constexpr auto kNeckBand3 = BezierStroke(100, kWhite, {0, 0},
    {{-500, -3320}, {100, -3450}, {700, -3650}, {1350, -3991}});
// The shortest of the four: it ends at {1100,-3950}, well short of kNeckBand3's end at
// {1350,-3991}.
constexpr auto kNeckBand4 = BezierStroke(100, kWhite, {0, 0},
    {{-400, -3480}, {150, -3600}, {650, -3750}, {1100, -3950}});
// A straight two-point line centred on its origin, with ends at {-300,-3600} and {500,-3800}.
// Among the neck lines, only this one is copied into the lower figure with TurnedReversedCopy.
constexpr auto kNeckBand5 = PolyStroke(100, kWhite, {100, -3700},
    {{-400, 100}, {400, -100}});

// --- the face and its features -----------------------------------------------------------
// Its top runs along the card's top edge.
constexpr auto kFace = BezierShape(60, kBlack, kWhite, Fill::Filled, {1564, -5766},
    {{-2357, 0}, {-2082, 751}, {-2445, 1845}, {-1708, 2431}, {-1211, 2605}, {-476, 1989}, {-51, 1378},
     {-202, 919}, {-243, 568}, {-641, 0}, {-1189, 0}, {-1573, 0}, {-2357, 0}});
// The features are shared queen_head shapes placed by origin, so a change in queen_head moves or
// reshapes them on both queens. The diamonds queen puts the same nostril 199 units lower, at
// {27,-4152}.
constexpr auto kNostril = MovedTo(queen_head::kNostril, {-42, -4351});
// The diamonds' kRightBrow uses the same kBrow, placed 49 units right and 199 lower.
constexpr auto kRightBrow = MovedTo(queen_head::kBrow, {-22, -5192});
// On the diamonds card the mouth sits 199 units lower and also 199 units right, at {-142,-3735}.
constexpr auto kMouth = MovedTo(queen_head::kMouth, {-341, -3934});
// This card uses the shared kBrowIntoNose here; the diamonds queen uses kBrowAndNose in its place.
constexpr auto kLeftBrow = MovedTo(queen_head::kBrowIntoNose, {-657, -5152});
// On the diamonds card kEye sits 45 units right and 199 units lower.
constexpr auto kRightEye = MovedTo(queen_head::kEye, {103, -4985});
// The same kPupil is placed again as kRightPupil at {2510,-4884}, 810 units right and 30 higher.
// That copy comes in the last group of the table.
constexpr auto kLeftPupil = MovedTo(queen_head::kPupil, {1700, -4854});
// This card puts kNarrowEye at the left; the diamonds queen uses kWideEye there.
constexpr auto kLeftEye = MovedTo(queen_head::kNarrowEye, {-634, -4952});
// The long curl starts 64 units below the top edge at y -5766.
constexpr auto kForeheadCurl1 = MovedTo(queen_head::kLongCurl, {-706, -5702});
// LowerLip and Chin are built from an argument, 50 and 60 here; the diamonds queen passes 30 to
// both. The chin sits 23 units left of the lip and 81 below it, the same step the diamonds file
// uses.
constexpr auto kLowerLip = MovedTo(queen_head::LowerLip(50), {-192, -3754});
constexpr auto kChin = MovedTo(queen_head::Chin(60), {-215, -3673});
// Two copies of kShortCurl sit on the same line, y -5721, 189 apart at x -759 and -570;
// kForeheadCurl1, at -706, lies between them.
constexpr auto kForeheadCurl2 = MovedTo(queen_head::kShortCurl, {-759, -5721});
constexpr auto kForeheadCurl3 = MovedTo(queen_head::kShortCurl, {-570, -5721});

// --- the hair ----------------------------------------------------------------------------
constexpr auto kHair = BezierShape(60, kBlack, kWhite, Fill::Filled, {0, 0},
    {{-4, -5766}, {500, -5766}, {1000, -5766}, {1500, -5766}, {1900, -5000}, {2200, -4300}, {2500, -3700},
     {2800, -3200}, {3294, -2900}, {3294, -2500}, {3294, -2300}, {3200, -2221}, {2900, -2221}, {2300, -2400},
     {1900, -2700}, {1450, -3300}, {1250, -4300}, {600, -5200}, {-4, -5500}});
// Starts on the top edge at y -5766 and ends at {2186,-3309}, after four segments. kHairStrand2
// ends 36 units to its left at {2150,-3309}, so the two strands finish close together.
constexpr auto kHairStrand1 = BezierStroke(60, kBlack, {0, 0},
    {{134, -5766}, {570, -5553}, {878, -5232}, {1070, -4832}, {1224, -4511}, {1339, -4191}, {1493, -3950},
     {1609, -3790}, {1686, -3710}, {1763, -3630}, {1878, -3509}, {2032, -3389}, {2186, -3309}});
// Its last points hook back slightly: x rises to 2186 and then falls to 2150.
constexpr auto kHairStrand2 = BezierStroke(60, kBlack, {0, 0},
    {{900, -5766}, {1200, -5400}, {1450, -5000}, {1650, -4600}, {1850, -4200}, {1950, -3900}, {2050, -3700},
     {2100, -3600}, {2150, -3500}, {2186, -3400}, {2180, -3350}, {2160, -3320}, {2150, -3309}});
// The only long strand that starts below the edge, at y -5000. It has three segments and ends at
// {1700,-3320}.
constexpr auto kHairStrand3 = BezierStroke(60, kBlack, {0, 0},
    {{700, -5000}, {950, -4800}, {1150, -4500}, {1300, -4200}, {1420, -3950}, {1500, -3700}, {1550, -3550},
     {1600, -3450}, {1650, -3380}, {1700, -3320}});
// The seven short strands share one line; the last three start further along it.
constexpr auto kShortStrand1 = BezierStroke(60, kBlack, {1603, -3269},
    {{0, -36}, {350, -36}, {600, 20}, {776, 125}});
// Strands 2 to 7 are kShortStrand1 moved. Each origin is 100 to 150 units lower than the one
// before and 60 to 200 further right, so the strands ladder down the hair.
constexpr auto kShortStrand2 = MovedTo(kShortStrand1, {1663, -3139});
constexpr auto kShortStrand3 = MovedTo(kShortStrand1, {1803, -3009});
constexpr auto kShortStrand4 = MovedTo(kShortStrand1, {1913, -2869});
// WithStoredPoint replaces point 0 in the shape's own frame after the move. {0,-36} becomes
// {150,-30}, so this curve starts 150 units along, toward point 1 at {350,-36}.
constexpr auto kShortStrand5 = WithStoredPoint(MovedTo(kShortStrand1, {2015, -2719}), 0, {150, -30});
// This strand starts 300 along, close to point 1's x of 350.
constexpr auto kShortStrand6 = WithStoredPoint(MovedTo(kShortStrand1, {2205, -2579}), 0, {300, -30});
// The start at x 450 lies past point 1's x of 350. These three altered strands use offsets 16, 0
// in the lower figure, where the first four use 14, 0.
constexpr auto kShortStrand7 = WithStoredPoint(MovedTo(kShortStrand1, {2405, -2479}), 0, {450, -10});

// --- the hood at the right of the face ---------------------------------------------------
constexpr auto kRightHoodBand = BezierShape(60, kBlack, kRed, Fill::Filled, {0, 0},
    {{702, -5766}, {1100, -5766}, {1500, -5766}, {1900, -5766}, {2500, -4900}, {3300, -3800}, {3352, -2803},
     {3352, -2600}, {3352, -2400}, {3352, -2221}, {3200, -2221}, {2600, -3500}, {1500, -4900}});
// This black fill is laid over kRightHoodBand. It starts at x 850, where the band starts at 702.
// Both drop to y -2221 at the right edge, where the hood's x of 3354 runs 2 units past the band's
// 3352.
constexpr auto kRightHood = BezierShape(30, kBlack, kBlack, Fill::Filled, {0, 0},
    {{850, -5766}, {1150, -5766}, {1450, -5766}, {1780, -5766}, {2350, -4900}, {3150, -3800}, {3354, -2734},
     {3354, -2550}, {3354, -2400}, {3354, -2221}, {3260, -2221}, {2700, -3560}, {1620, -4880}});
// A red stripe over the black hood. It runs from the top edge, at x 1320 to 1600, down to about
// {3060,-2930}, bending with the hood's curve.
constexpr auto kRightHoodStripe = BezierShape(100, kBlack, kRed, Fill::Filled, {0, 0},
    {{1320, -5766}, {1420, -5766}, {1520, -5766}, {1600, -5766}, {2130, -4850}, {2880, -3750}, {3180, -3020},
     {3140, -2980}, {3100, -2950}, {3060, -2930}, {2700, -3620}, {1900, -4700}, {1380, -5600}});

// --- the corner mark ---------------------------------------------------------------------
constexpr auto kMark = suit_marks::ClubMark({-2273, -4450});

// --- the collar --------------------------------------------------------------------------
// Plates of 200 by 400 units, each long side turned down and outward, so that the plates
// fan along the collar.
constexpr auto kCollarPlate1 = PolyShape(80, kYellow, kRed, Fill::Filled, {440, -3095},
    {{0, 0}, {200, 0}, {200, 400}, {0, 400}, {0, 0}});
// Each plate is kCollarPlate1's 200 by 400 rectangle turned. For example, {193,-52} is 200 long at
// about 15 degrees. In x order the plates run 8, 7, 5, 6, 1, 4, 2, 3, each origin about 292 right
// of the last. Their tilts are 30, 22, 15 and 8 degrees one way, then 0, then 8, 15 and 22 degrees
// the other way.
constexpr auto kCollarPlate2 = PolyShape(80, kYellow, kRed, Fill::Filled, {1025, -3196},
    {{0, 0}, {193, -52}, {297, 335}, {104, 386}, {0, 0}});
// Plate 3 is the rightmost, at x 1318. It shares the highest origin, y -3296, with plate 8.
constexpr auto kCollarPlate3 = PolyShape(80, kYellow, kRed, Fill::Filled, {1318, -3296},
    {{0, 0}, {185, -75}, {335, 296}, {150, 371}, {0, 0}});
// Plate 4 is tilted about 8 degrees: {198,-28}.
constexpr auto kCollarPlate4 = PolyShape(80, kYellow, kRed, Fill::Filled, {732, -3129},
    {{0, 0}, {198, -28}, {254, 368}, {56, 396}, {0, 0}});
// Plate 5: the turn keeps the sides 200 and 400 long, as {193,52} and {-104,386}.
constexpr auto kCollarPlate5 = PolyShape(80, kYellow, kRed, Fill::Filled, {-145, -3129},
    {{0, 0}, {193, 52}, {90, 438}, {-104, 386}, {0, 0}});
// The origins' heights are symmetric about plates 6 and 1, both at y -3095. On either side they
// rise to -3129, -3196 and -3296.
constexpr auto kCollarPlate6 = PolyShape(80, kYellow, kRed, Fill::Filled, {148, -3095},
    {{0, 0}, {198, 28}, {142, 424}, {-56, 396}, {0, 0}});
// Plate 7, tilted about 22 degrees, sits 293 units left of plate 5.
constexpr auto kCollarPlate7 = PolyShape(80, kYellow, kRed, Fill::Filled, {-438, -3196},
    {{0, 0}, {185, 75}, {36, 446}, {-150, 371}, {0, 0}});
// Plate 8 is the leftmost, tilted about 30 degrees: its sides are {173,100} and {-200,346}.
constexpr auto kCollarPlate8 = PolyShape(80, kYellow, kRed, Fill::Filled, {-730, -3296},
    {{0, 0}, {173, 100}, {-27, 446}, {-200, 346}, {0, 0}});
// A black line along the top of the plates, from {-716,-3050} to {1490,-3375}, listed after all
// eight plates.
constexpr auto kCollarUpperEdge = BezierStroke(100, kBlack, {0, 0},
    {{-716, -3050}, {-100, -2945}, {800, -3100}, {1490, -3375}});
// This yellow edge starts and ends near y -2800, and its control points sag to about -2265.
constexpr auto kCollarLowerEdge = BezierStroke(100, kYellow, {0, 0},
    {{-1067, -2846}, {-300, -2265}, {1100, -2300}, {1896, -2800}});

// --- bodice, sleeves and shoulders -------------------------------------------------------
constexpr auto kRay1 = PolyStroke(100, kYellow, {-533, -1516},
    {{233, -721}, {-233, 721}});
// All three yellow rays run from y -2237 down to -795. kRay1 goes from x -300 to -766 and kRay2
// from 600 to 1108, while kRay3 stays straight at x 170, so the outer two spread apart as they
// descend.
constexpr auto kRay2 = PolyStroke(100, kYellow, {854, -1516},
    {{-254, -721}, {254, 721}});
// In the lower figure all three rays are copied reversed: kRay2 with offsets 16, 0 and the other
// two with 14, 0.
constexpr auto kRay3 = PolyStroke(100, kYellow, {170, -1516},
    {{0, -721}, {0, 721}});
// Red in both arguments and closed on {1000,-2660}. It lies between x 425 and 2859, and between y
// -2660 and -623.
constexpr auto kRedPanel = BezierShape(30, kRed, kRed, Fill::Filled, {0, 0},
    {{1000, -2660}, {1600, -2500}, {2300, -2300}, {2859, -2100}, {2700, -1600}, {2500, -1100}, {2400, -623},
     {1700, -700}, {1000, -750}, {425, -800}, {700, -1400}, {900, -2000}, {1000, -2660}});
// Runs from {1299,-754} round to {2300,-770}. Its three segments bulge out to x 3204 and back, so
// the two ends lie 1000 apart at nearly the same height.
constexpr auto kSleeveBorder = BezierStroke(150, kRed, {0, 0},
    {{1299, -754}, {1600, -1300}, {2200, -1760}, {2700, -1700}, {3100, -1650}, {3204, -1300}, {3100, -1000},
     {2900, -800}, {2600, -760}, {2300, -770}});
// A white loop inside the border. It starts at {2028,-1145} and ends at {2100,-1160}, only 72
// apart, and reaches x 3026 where the border reaches 3204.
constexpr auto kSleeveLining = BezierStroke(100, kWhite, {0, 0},
    {{2028, -1145}, {2300, -1500}, {2700, -1555}, {2900, -1500}, {3026, -1450}, {3000, -1250}, {2850, -1200},
     {2600, -1150}, {2300, -1150}, {2100, -1160}});
// Runs from {-1269,-2077} down the left to {-3200,-14}. Its lower copy uses offsets 17, 1, the
// only 17 in the table, and kLowerGown bends at the left edge to keep this border in view there.
constexpr auto kLeftSleeveBorder = BezierStroke(100, kRed, {0, 0},
    {{-1269, -2077}, {-1800, -1800}, {-2300, -1400}, {-2700, -1100}, {-3000, -850}, {-3250, -500}, {-3333, -300},
     {-3300, -200}, {-3250, -100}, {-3200, -14}});
// A yellow arc from {-1079,-2607} to {-1150,-1708}, bowing left to x -1270.
constexpr auto kShoulderArc = BezierStroke(100, kYellow, {0, 0},
    {{-1079, -2607}, {-1270, -2300}, {-1270, -2000}, {-1150, -1708}});
// Four finger lobes in one outline of thirteen segments, each lobe about 187 tall. From top to
// bottom their tips reach x -3175, -3150, -3110 and -3050, and between lobes the outline returns
// to x -2480. The list ends on its first point, {-2400,-2247}.
constexpr auto kFingers = BezierShape(60, kBlack, kWhite, Fill::Filled, {0, 0},
    {{-2400, -2247}, {-2550, -2247}, {-2850, -2253}, {-3105, -2247}, {-3175, -2237}, {-3175, -2070}, {-3105, -2061},
     {-2875, -2057}, {-2600, -2061}, {-2480, -2061}, {-2550, -2061}, {-2850, -2066}, {-3080, -2061}, {-3150, -2051},
     {-3150, -1884}, {-3080, -1874}, {-2850, -1870}, {-2600, -1874}, {-2480, -1874}, {-2550, -1874}, {-2850, -1880},
     {-3040, -1874}, {-3110, -1864}, {-3110, -1697}, {-3040, -1687}, {-2810, -1684}, {-2600, -1687}, {-2480, -1687},
     {-2550, -1687}, {-2850, -1693}, {-2980, -1687}, {-3050, -1678}, {-3050, -1511}, {-2980, -1501}, {-2750, -1497},
     {-2600, -1501}, {-2400, -1501}, {-2359, -1800}, {-2359, -1997}, {-2400, -2247}});
// A white arc left of kShoulderArc, from {-1354,-2361} to {-1400,-1911}, bowing out to x -1563.
constexpr auto kShoulderWhiteArc = BezierStroke(100, kWhite, {0, 0},
    {{-1354, -2361}, {-1563, -2200}, {-1563, -2050}, {-1400, -1911}});
// A red curve from {-1000,-1496} to {-632,-677}. In the turned copy, kLowerBodiceArc replaces its
// end, point 3.
constexpr auto kBodiceArc = BezierStroke(200, kRed, {0, 0},
    {{-1000, -1496}, {-900, -1300}, {-685, -950}, {-632, -677}});

// --- the lower figure --------------------------------------------------------------------
// The lower crown's first bar is the long one.
constexpr auto kLowerCrownBar1 = WithPointAt(Reversed(Turned(kCrownBar1, {14, 0})), 1, {-2579, 4618});
// The lower gown bends down at the card's left edge, leaving the red border of the sleeve band in view.
constexpr auto kLowerGown = WithPointAt(Turned(kGown, {-20, 1}), 12, {-3379, 139});
// Its end is drawn a little longer.
constexpr auto kLowerBodiceArc = WithPointAt(Turned(kBodiceArc, {16, 0}), 3, {778, 729});

// --- the half discs and the centre -------------------------------------------------------
// Three concentric arcs and a zigzag rim of the half disc against the left edge. The inner
// lines end a little further from the edge than the outer arc, so that their round ends
// stay on the card also in the copies at the right, which turn 1.5 units right of the centre.
constexpr auto kHalfDiscOuter = BezierStroke(100, kYellow, {0, 0},
    {{-3306, -1310}, {-1849, -1310}, {-668, -817}, {-668, -209}, {-668, 399}, {-1849, 892}, {-3306, 892}});
// The three arcs each have two segments, symmetric about y -209. Their end pairs lie at y
// -1310/892, -1059/641 and -729/311, and their tips reach x -668, -1155 and -2005.
constexpr auto kHalfDiscMiddle = BezierStroke(100, kYellow, {0, 0},
    {{-3297, -1059}, {-2118, -1059}, {-1155, -678}, {-1155, -209}, {-1155, 260}, {-2118, 641}, {-3297, 641}});
// The innermost arc. Like the middle one it ends at x -3297, 9 units further from the left edge
// than the outer arc's -3306.
constexpr auto kHalfDiscInner = BezierStroke(100, kYellow, {0, 0},
    {{-3297, -729}, {-2587, -729}, {-2005, -496}, {-2005, -209}, {-2005, 78}, {-2587, 311}, {-3297, 311}});
// A 19-point line running between the outer and middle arcs, also mirrored about y -209:
// {-2911,-1095} pairs with {-2911,677}, and the middle point {-1035,-209} is its tip.
constexpr auto kHalfDiscZigzag = PolyStroke(100, kYellow, {0, 0},
    {{-3297, -1209}, {-2911, -1095}, {-2443, -1149}, {-2170, -988}, {-1685, -975}, {-1566, -788}, {-1123, -709},
     {-1172, -517}, {-823, -383}, {-1035, -209}, {-823, -35}, {-1172, 99}, {-1123, 291}, {-1566, 370},
     {-1685, 557}, {-2170, 570}, {-2443, 731}, {-2911, 677}, {-3297, 791}});
// A lozenge with a tail at each side, drawn as one line.
constexpr auto kCentreLozenge = PolyStroke(100, kWhite, {-898, 174},
    {{0, 0}, {847, -530}, {1368, -62}, {1711, -313}, {926, 238}, {449, -228}});
// A yellow line of five points placed from {-49,-195}. The white kCentreLozenge it sits in is
// listed just before it.
constexpr auto kCentreInnerLozenge = PolyStroke(100, kYellow, {-49, -195},
    {{-13, 55}, {244, 280}, {86, 397}, {-163, 172}, {13, 55}});

// --- the flowers -------------------------------------------------------------------------
constexpr auto kStem = MovedTo(two_leaf_stem::kStem, {-8265, -1307});
// A black square 600 on a side, centred on {-2884,-3177}; the star is listed after it.
constexpr auto kFlowerSquare = RectShape(30, kBlack, kBlack, Fill::Filled, {-2884, -3177}, {-300, -300, 300, 300});
// The points reach 400 to either side of the origin's x and 800 down from its y. The star
// therefore covers y -3556 to -2756, around the square's centre at -3177.
constexpr auto kFlowerStar = PolyShape(80, kBlack, kYellow, Fill::Filled, {-2881, -3556},
    {{0, 0}, {-150, 251}, {-400, 400}, {-150, 550}, {0, 800}, {150, 550}, {400, 400},
     {169, 230}});
// A dark red centre spanning x -106 to 176 and y -132 to 151 about its origin. Every part of the
// flower, stem included, is copied with TurnedCopy offsets 0, 0.
constexpr auto kFlowerCentre = PolyShape(80, kDarkRed, kDarkRed, Fill::Filled, {-2931, -3190},
    {{35, -132}, {-18, -42}, {-106, 9}, {-17, 63}, {35, 151}, {88, 62}, {176, 10},
     {94, -50}});

// --- scrolls and wavy lines --------------------------------------------------------------
constexpr auto kScroll = BezierStroke(80, kWhite, {0, 0},
    {{713, -720}, {709, -791}, {615, -1019}, {689, -1144}, {762, -1269}, {978, -1380}, {1155, -1470},
     {1333, -1561}, {1594, -1579}, {1753, -1688}, {1913, -1797}, {1962, -1991}, {2112, -2123}, {2261, -2255},
     {2560, -2422}, {2650, -2482}});
// Each curl is one segment whose end comes back near its start: here {1000,-1000} to {1250,-1100}.
constexpr auto kScrollCurl1 = BezierStroke(80, kWhite, {0, 0},
    {{1000, -1000}, {1150, -850}, {1350, -950}, {1250, -1100}});
constexpr auto kScrollCurl2 = BezierStroke(80, kWhite, {0, 0},
    {{1700, -1400}, {1900, -1300}, {2050, -1450}, {1900, -1550}});
// The three curls start at x 1000, 1700 and 2200, stepping up and to the right along the scroll's
// path.
constexpr auto kScrollCurl3 = BezierStroke(80, kWhite, {0, 0},
    {{2200, -1900}, {2400, -1800}, {2550, -1950}, {2400, -2050}});
// Two yellow waves of three segments flank kRay3 at x 170. This one stays between x -466 and -180,
// the next between 360 and 661, and both run from about y -2260 down to -860.
constexpr auto kBodiceWave1 = BezierStroke(100, kYellow, {0, 0},
    {{-466, -2262}, {-429, -2185}, {-252, -1960}, {-246, -1800}, {-240, -1640}, {-443, -1456}, {-432, -1300},
     {-421, -1144}, {-222, -934}, {-180, -861}});
// Its points sit about 800 to 840 units right of kBodiceWave1's, so the two waves run nearly
// parallel.
constexpr auto kBodiceWave2 = BezierStroke(100, kYellow, {0, 0},
    {{367, -2200}, {399, -2129}, {554, -1920}, {555, -1771}, {557, -1623}, {360, -1453}, {378, -1307},
     {395, -1162}, {614, -968}, {661, -900}});

// --- crosses on the sleeve bands and the second pupils -----------------------------------
constexpr auto kCross1 = PolyShape(30, kBlack, kWhite, Fill::Filled, {-2042, -1720},
    {{0, 0}, {-122, 178}, {65, 291}, {-122, 468}, {36, 577}, {177, 389}, {328, 568},
     {487, 432}, {272, 291}, {469, 142}, {319, -7}, {177, 205}, {0, -18}});
// The next two crosses are the first one placed again, with the arms at the card's edge flattened.
constexpr auto kCross2 = WithStoredPoint(MovedTo(kCross1, {-2682, -1320}), 5, {177, 376});
// Four points of the moved cross are replaced in the cross's own frame. Point 1, {-122,178}, would
// land at x -3342 - 122 = -3464; the stored {-12,220} brings it to -3354. Points 3, 4 and 5 are
// pulled in the same way. The three crosses step about 650 left and 420 down each, and their lower
// copies all use offsets -4, 0.
constexpr auto kCross3 =
    WithStoredPoint(WithStoredPoint(WithStoredPoint(WithStoredPoint(MovedTo(kCross1, {-3342, -880}),
                                                    1, {-12, 220}),
                                    3, {8, 343}),
                    4, {8, 584}),
    5, {177, 355});
// The second pupil of the upper face is the first one placed again.
constexpr auto kRightPupil = MovedTo(queen_head::kPupil, {2510, -4884});

// The table lists each shape once, in the order passed to DrawCourtCardFace and returned by
// QueenOfClubsShapes. Each group comment gives the index of that group's first entry, so inserting
// or removing an entry shifts every later index and the count checked below. Lower-figure entries
// are mostly TurnedCopy or TurnedReversedCopy of upper shapes, with offsets set per shape; the
// kLower constants are used where a point must change as well.
constexpr CardShape kQueenOfClubs[] = {
    // 0: the card and the hand at the left
    Entry(kCard), Entry(kPalm), Entry(kThumb),
    // 3: the crown
    Entry(kCrown), Entry(kCrownBand), Entry(kCrownBar1), Entry(kCrownBar2), Entry(kCrownBar3), Entry(kCrownBar4),
    Entry(kCrownBar5),
    // 10: the hood at the left of the face
    Entry(kLeftHoodBand), Entry(kLeftHood), Entry(kLeftHoodLining),
    // 13: the gown and the neck
    Entry(kGown), Entry(kNeckBand1), Entry(kNeckBand2), Entry(kNeckBand3), Entry(kNeckBand4), Entry(kNeckBand5),
    // 19: the face and its features
    Entry(kFace), Entry(kNostril), Entry(kRightBrow), Entry(kMouth), Entry(kLeftBrow), Entry(kRightEye),
    Entry(kLeftPupil), Entry(kLeftEye), Entry(kForeheadCurl1), Entry(kLowerLip), Entry(kChin), Entry(kForeheadCurl2),
    Entry(kForeheadCurl3),
    // 32: the hair
    Entry(kHair), Entry(kHairStrand1), Entry(kHairStrand2), Entry(kHairStrand3), Entry(kShortStrand1),
    Entry(kShortStrand2), Entry(kShortStrand3), Entry(kShortStrand4), Entry(kShortStrand5), Entry(kShortStrand6),
    Entry(kShortStrand7),
    // 43: the hood at the right of the face
    Entry(kRightHoodBand), Entry(kRightHood), Entry(kRightHoodStripe),
    // 46: the corner mark
    Entry(kMark),
    // 47: the collar
    Entry(kCollarPlate1), Entry(kCollarPlate2), Entry(kCollarPlate3), Entry(kCollarPlate4), Entry(kCollarPlate5),
    Entry(kCollarPlate6), Entry(kCollarPlate7), Entry(kCollarPlate8), Entry(kCollarUpperEdge),
    Entry(kCollarLowerEdge),
    // 57: bodice, sleeves and shoulders
    Entry(kRay1), Entry(kRay2), Entry(kRay3), Entry(kRedPanel), Entry(kSleeveBorder), Entry(kSleeveLining),
    Entry(kLeftSleeveBorder), Entry(kShoulderArc), Entry(kFingers), Entry(kShoulderWhiteArc), Entry(kBodiceArc),
    // 68: the lower figure
    Entry(TurnedCopy<kPalm, 15, 1>), Entry(TurnedCopy<kThumb, 15, 1>), Entry(TurnedCopy<kCrown, 14, 0>),
    Entry(TurnedCopy<kCrownBand, 14, 0>), Entry(kLowerCrownBar1), Entry(TurnedReversedCopy<kCrownBar2, 14, 0>),
    Entry(TurnedReversedCopy<kCrownBar3, 14, 0>), Entry(TurnedReversedCopy<kCrownBar4, 14, 0>),
    Entry(TurnedReversedCopy<kCrownBar5, 14, 0>), Entry(TurnedCopy<kLeftHoodBand, 15, 1>),
    Entry(TurnedCopy<kLeftHood, 15, 1>), Entry(TurnedCopy<kLeftHoodLining, 14, 0>), Entry(kLowerGown),
    Entry(TurnedCopy<kNeckBand1, 14, 0>), Entry(TurnedCopy<kNeckBand2, 14, 0>), Entry(TurnedCopy<kNeckBand3, 14, 0>),
    Entry(TurnedCopy<kNeckBand4, 14, 0>), Entry(TurnedReversedCopy<kNeckBand5, 14, 0>),
    Entry(TurnedCopy<kFace, 14, 0>), Entry(TurnedCopy<kNostril, 14, 0>), Entry(TurnedCopy<kRightBrow, 14, 0>),
    Entry(TurnedCopy<kMouth, 14, 0>), Entry(TurnedCopy<kLeftBrow, 14, 0>), Entry(TurnedCopy<kRightEye, 14, 0>),
    Entry(TurnedCopy<kLeftPupil, 14, 0>), Entry(TurnedCopy<kLeftEye, 14, 0>),
    Entry(TurnedCopy<kForeheadCurl1, 14, 0>), Entry(TurnedCopy<kLowerLip, 14, 0>), Entry(TurnedCopy<kChin, 14, 0>),
    Entry(TurnedCopy<kForeheadCurl2, 14, 0>), Entry(TurnedCopy<kForeheadCurl3, 14, 0>),
    Entry(TurnedCopy<kHair, 16, 0>), Entry(TurnedCopy<kHairStrand1, 14, 0>), Entry(TurnedCopy<kHairStrand2, 14, 0>),
    Entry(TurnedCopy<kHairStrand3, 14, 0>), Entry(TurnedCopy<kShortStrand1, 14, 0>),
    Entry(TurnedCopy<kShortStrand2, 14, 0>), Entry(TurnedCopy<kShortStrand3, 14, 0>),
    Entry(TurnedCopy<kShortStrand4, 14, 0>), Entry(TurnedCopy<kShortStrand5, 16, 0>),
    Entry(TurnedCopy<kShortStrand6, 16, 0>), Entry(TurnedCopy<kShortStrand7, 16, 0>),
    Entry(TurnedCopy<kRightHoodBand, 16, 0>), Entry(TurnedCopy<kRightHood, 16, 0>),
    Entry(TurnedCopy<kRightHoodStripe, 14, 0>), Entry(TurnedCopy<kMark, 14, 0>),
    Entry(TurnedCopy<kCollarPlate1, 14, 0>), Entry(TurnedCopy<kCollarPlate2, 14, 0>),
    Entry(TurnedCopy<kCollarPlate3, 14, 0>), Entry(TurnedCopy<kCollarPlate4, 14, 0>),
    Entry(TurnedCopy<kCollarPlate5, 14, 0>), Entry(TurnedCopy<kCollarPlate6, 14, 0>),
    Entry(TurnedCopy<kCollarPlate7, 14, 0>), Entry(TurnedCopy<kCollarPlate8, 14, 0>),
    Entry(TurnedCopy<kCollarUpperEdge, 14, 0>), Entry(TurnedCopy<kCollarLowerEdge, 14, 0>),
    Entry(TurnedReversedCopy<kRay1, 14, 0>), Entry(TurnedReversedCopy<kRay2, 16, 0>),
    Entry(TurnedReversedCopy<kRay3, 14, 0>), Entry(TurnedCopy<kRedPanel, 16, 0>),
    Entry(TurnedCopy<kSleeveBorder, 16, 0>), Entry(TurnedCopy<kSleeveLining, 16, 0>),
    Entry(TurnedCopy<kLeftSleeveBorder, 17, 1>), Entry(TurnedCopy<kShoulderArc, 14, 0>),
    Entry(TurnedCopy<kFingers, 15, 1>), Entry(TurnedCopy<kShoulderWhiteArc, 15, 1>), Entry(kLowerBodiceArc),
    // 135: the half discs and the centre
    Entry(kHalfDiscOuter), Entry(kHalfDiscMiddle), Entry(kHalfDiscInner), Entry(kHalfDiscZigzag),
    Entry(TurnedCopy<kHalfDiscOuter, 2, 0>), Entry(TurnedCopy<kHalfDiscMiddle, 3, 1>),
    Entry(TurnedCopy<kHalfDiscInner, 3, 1>), Entry(TurnedCopy<kHalfDiscZigzag, 3, 1>), Entry(kCentreLozenge),
    Entry(kCentreInnerLozenge),
    // 145: the flowers
    Entry(kStem), Entry(kFlowerSquare), Entry(kFlowerStar), Entry(kFlowerCentre), Entry(TurnedCopy<kStem, 0, 0>),
    Entry(TurnedCopy<kFlowerSquare, 0, 0>), Entry(TurnedCopy<kFlowerStar, 0, 0>),
    Entry(TurnedCopy<kFlowerCentre, 0, 0>),
    // 153: scrolls and wavy lines
    Entry(kScroll), Entry(kScrollCurl1), Entry(kScrollCurl2), Entry(kScrollCurl3), Entry(TurnedCopy<kScroll, 0, 0>),
    Entry(TurnedCopy<kScrollCurl1, 0, 0>), Entry(TurnedCopy<kScrollCurl2, 0, 0>),
    Entry(TurnedCopy<kScrollCurl3, 0, 0>), Entry(kBodiceWave1), Entry(kBodiceWave2),
    Entry(TurnedCopy<kBodiceWave1, 0, 0>), Entry(TurnedCopy<kBodiceWave2, 0, 0>),
    // 165: crosses on the sleeve bands and the second pupils
    Entry(kCross1), Entry(kCross2), Entry(kCross3), Entry(TurnedCopy<kCross1, -4, 0>),
    Entry(TurnedCopy<kCross2, -4, 0>), Entry(TurnedCopy<kCross3, -4, 0>), Entry(kRightPupil),
    Entry(TurnedCopy<kRightPupil, 0, 0>),
};

// The last group starts at 165 and holds 8 entries, giving 173. Any change to the table must
// update this count and the group indices together.
static_assert(std::size(kQueenOfClubs) == 173);

}  // namespace

// The span views the namespace-scope array, which lives for the whole program, so callers may keep
// it.
std::span<const CardShape> QueenOfClubsShapes() { return kQueenOfClubs; }

// Passes the target and the whole 173-entry table to the shared court-card routine; this function
// does nothing else.
void DrawQueenOfClubs(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kQueenOfClubs); }

}  // namespace brelio
