// The Queen of spades: a queen in a black gown cut by the top edge, her white face framed by
// black hair, a yellow headcloth at the left and a red and white striped lock at the right;
// a red sash in a wide V held by a brooch, a flower in her raised hand at the left and a
// sceptre along the right edge. The lower half is the same figure turned, and a black band
// of six small white spades between two dark red bars runs across the middle.

#include "cards/blossom_star_heart.h"
#include "cards/court_card_face.h"
#include "cards/court_cards.h"
#include "cards/queen_head_features.h"
#include "cards/spade_queen_face_features.h"
#include "cards/suit_marks.h"

#include <iterator>

namespace brelio {

namespace {

using namespace card_authoring;
using namespace card_colour;

// --- the card, the corner mark and the gown ----------------------------------------------
constexpr auto kCard = CardGround(60);
constexpr auto kMark = suit_marks::SpadeMark({-2161, -4616});
// From the neck over the right shoulder, down the right edge, straight across just below
// the centre line and up the left side; the fill closes it back to the neck.
constexpr auto kGown = BezierShape(30, kBlack, kBlack, Fill::Filled, {2401, -2972},
    {{-2305, -1576}, {-1965, -966}, {-1443, -478}, {-818, -549}, {310, 148}, {620, 317}, {950, 655},
     {950, 1439}, {950, 2307}, {937, 3100}, {-784, 3100}, {-2432, 3100}, {-4603, 3087}, {-4801, 2724},
     {-4947, 2200}, {-5263, 1899}, {-4058, 725}, {-3756, 491}, {-3756, 196}, {-3436, -57}, {-3115, -310},
     {-2800, -610}});
// Drawn first and then covered by the gown: the neckline and two strokes under the gown.
constexpr auto kNecklineCurve = BezierStroke(120, kYellow, {0, 0},
    {{-812, -2687}, {-200, -3100}, {700, -3100}, {1304, -2900}});
constexpr auto kHiddenStroke1 = PolyStroke(100, kWhite, {-1784, -1576},
    {{-500, 500}, {500, -500}});
constexpr auto kHiddenStroke2 = MovedTo(kHiddenStroke1, {-834, -2544});

// --- the hair at the right of the face ---------------------------------------------------
// Its inner edge lies under the face, which covers the upper ends of the stripes.
constexpr auto kRightHair = BezierShape(30, kBlack, kBlack, Fill::Filled, {0, 0},
    {{1900, -5730}, {2300, -5200}, {2644, -4500}, {2644, -3700}, {2644, -3200}, {2600, -2855}, {2350, -2855},
     {2000, -2855}, {1284, -2950}, {1284, -3150}, {1284, -3500}, {1760, -3900}, {1760, -4150}});
constexpr auto kRedStripe = BezierStroke(140, kRed, {0, 0},
    {{1901, -5360}, {2627, -4900}, {2560, -3700}, {2250, -3112}});
constexpr auto kWhiteStripe = BezierStroke(80, kWhite, {0, 0},
    {{1829, -4496}, {2286, -4150}, {2250, -3500}, {2050, -3152}});

// --- the face and its features -----------------------------------------------------------
// Its top runs straight along a line just above the card's top edge.
constexpr auto kFace = BezierShape(60, kBlack, kWhite, Fill::Filled, {192, -5775},
    {{1861, 0}, {1769, 672}, {1863, 1497}, {1399, 2142}, {809, 2651}, {513, 2036}, {-94, 1496},
     {-22, 1025}, {426, 765}, {275, 0}, {823, 0}, {1207, 0}, {1861, 0}});
constexpr auto kNostril = MovedTo(spade_queen_face::kNostril, {936, -4447});
constexpr auto kLeftBrow = BezierStroke(100, kBlack, {0, 0},
    {{630, -5189}, {720, -5262}, {860, -5280}, {960, -5280}, {1080, -5280}, {1180, -5250}, {1240, -5205}});
constexpr auto kLeftPupil = MovedTo(spade_queen_face::kLeftPupil, {811, -4982});
constexpr auto kMouth = MovedTo(queen_head::kMouth, {955, -4060});
// From the tip of the nose up the bridge and over the eye at the right.
constexpr auto kNoseLine = BezierStroke(80, kBlack, {0, 0},
    {{1292, -4311}, {1420, -4272}, {1440, -4350}, {1400, -4497}, {1350, -4713}, {1330, -4958}, {1390, -5173},
     {1450, -5343}, {1800, -5330}, {1971, -5193}});
constexpr auto kLeftEye = BezierStroke(80, kBlack, {0, 0},
    {{491, -4895}, {640, -5026}, {990, -5020}, {1145, -4905}, {990, -4776}, {640, -4780}, {491, -4895}});
constexpr auto kRightPupil = MovedTo(spade_queen_face::kRightPupil, {3813, -4952});
constexpr auto kRightEye = MovedTo(queen_head::kWideEye, {1406, -5057});
constexpr auto kLowerLip = PolyStroke(80, kBlack, {1268, -3889},
    {{-141, -9}, {141, 9}});
constexpr auto kChinLine = PolyStroke(50, kBlack, {1236, -3735},
    {{-221, -9}, {221, 9}});

// --- the hair at the left, the headcloth -------------------------------------------------
// From under the headcloth down below the corner mark, out to the left edge and down it;
// its inner edge runs up the face's left cheek and covers it.
constexpr auto kLeftHair = BezierShape(30, kBlack, kBlack, Fill::Filled, {0, 0},
    {{-700, -5752}, {-1000, -5000}, {-1250, -4100}, {-1250, -3500}, {-1600, -3150}, {-2600, -2750}, {-3355, -2450},
     {-3355, -1828}, {-3355, -1206}, {-3355, -584}, {-1800, -700}, {-200, -2800}, {543, -3700}, {-200, -4300},
     {543, -5100}, {543, -5752}});
constexpr auto kHeadcloth = BezierShape(80, kBlack, kYellow, Fill::Filled, {0, 0},
    {{73, -5767}, {-380, -5767}, {-830, -5767}, {-1285, -5767}, {-1285, -5300}, {-1270, -4900}, {-1230, -4500},
     {-1200, -4200}, {-1090, -4000}, {-1030, -3897}, {-650, -4400}, {0, -5000}, {73, -5500}});
// Along the headcloth's inner edge.
constexpr auto kHeadclothBand = BezierStroke(100, kRed, {0, 0},
    {{21, -5749}, {-20, -5200}, {-600, -4450}, {-1020, -3915}});
// Down the hair between the headcloth and the face, turning left at its lower end.
constexpr auto kHairLine = BezierStroke(100, kWhite, {0, 0},
    {{240, -5749}, {285, -5100}, {100, -4600}, {-100, -4250}, {-400, -3850}, {-900, -3420}, {-1267, -3341}});

// --- sash, collar and bodice -------------------------------------------------------------
// A wide V from the left of the bodice down to the brooch and up to the right edge.
constexpr auto kSash = BezierShape(30, kBlack, kRed, Fill::Filled, {0, 0},
    {{-1181, -2150}, {-700, -1980}, {-200, -1800}, {200, -1640}, {700, -1440}, {1200, -1230}, {1520, -1080},
     {1800, -1250}, {2100, -1500}, {2450, -1750}, {2800, -2000}, {3100, -2250}, {3318, -2357}, {3318, -2100},
     {3318, -1850}, {3318, -1600}, {2900, -1280}, {2500, -1000}, {2250, -830}, {2000, -650}, {1800, -500},
     {1582, -470}, {700, -800}, {-300, -1150}, {-1181, -1480}});
constexpr auto kCollarZigzag = PolyStroke(80, kYellow, {0, 0},
    {{-488, -3241}, {-292, -3078}, {-96, -3266}, {99, -3103}, {295, -3291}, {491, -3128}, {687, -3317},
     {883, -3154}, {1079, -3342}, {1274, -3179}, {1470, -3367}, {1666, -3204}});
constexpr auto kCollarEdge = BezierStroke(80, kYellow, {0, 0},
    {{-632, -2950}, {200, -2864}, {1300, -3000}, {1926, -3208}});
// Four lines running down to the brooch.
constexpr auto kBodiceLine1 = BezierStroke(80, kYellow, {0, 0},
    {{-1104, -2300}, {-300, -1900}, {600, -1350}, {1350, -900}});
constexpr auto kBodiceLine2 = BezierStroke(80, kYellow, {0, 0},
    {{-300, -2950}, {100, -2200}, {900, -1400}, {1450, -870}});
constexpr auto kBodiceLine3 = BezierStroke(80, kYellow, {0, 0},
    {{1800, -2950}, {1750, -2200}, {1680, -1400}, {1650, -865}});
constexpr auto kBodiceLine4 = BezierStroke(80, kYellow, {0, 0},
    {{3058, -3116}, {2800, -2300}, {2200, -1300}, {1800, -840}});
constexpr auto kBodiceZigzag = PolyStroke(60, kYellow, {0, 0},
    {{465, -2816}, {950, -2697}, {569, -2579}, {1054, -2460}, {673, -2341}, {1158, -2223}, {778, -2104},
     {1263, -1986}, {882, -1867}, {1367, -1748}, {986, -1630}, {1471, -1511}});
// The dark red wave on the sash's left arm.
constexpr auto kLeftWave = BezierStroke(80, kDarkRed, {0, 0},
    {{-1051, -1705}, {-844, -1496}, {-601, -1378}, {-322, -1350}, {-43, -1321}, {200, -1203}, {407, -994},
     {614, -785}, {857, -668}, {1136, -639}});
// The edge of the gown at the left, beside the sleeve.
constexpr auto kGownEdge = BezierStroke(140, kYellow, {0, 0},
    {{-1159, -3009}, {-1289, -2823}, {-1368, -2676}, {-1550, -2450}, {-1732, -2224}, {-2017, -1925}, {-2250, -1650},
     {-2483, -1375}, {-2779, -1156}, {-2950, -800}, {-3121, -444}, {-3166, 55}, {-3274, 483}});
constexpr auto kWhiteTriangle = PolyStroke(100, kWhite, {0, 0},
    {{-1368, -1016}, {-27, -636}, {-1368, -636}, {-1368, -1016}});

// --- hair parted on the forehead ---------------------------------------------------------
constexpr auto kStrand1 = BezierStroke(60, kBlack, {0, 0},
    {{1230, -5749}, {800, -5740}, {450, -5500}, {397, -5149}});
constexpr auto kStrand2 = BezierStroke(60, kBlack, {0, 0},
    {{1200, -5749}, {950, -5700}, {750, -5550}, {680, -5380}});
constexpr auto kStrand3 = BezierStroke(60, kBlack, {0, 0},
    {{1260, -5749}, {1700, -5740}, {2000, -5500}, {2067, -5149}});
constexpr auto kStrand4 = BezierStroke(60, kBlack, {0, 0},
    {{1290, -5749}, {1550, -5700}, {1750, -5550}, {1800, -5400}});
constexpr auto kStrand5 = BezierStroke(60, kBlack, {0, 0},
    {{1245, -5749}, {1150, -5680}, {1050, -5600}, {980, -5520}});
constexpr auto kStraightStrand1 = PolyStroke(60, kBlack, {559, -5652},
    {{61, -97}, {-61, 97}});
constexpr auto kStraightStrand2 = PolyStroke(60, kBlack, {1989, -5652},
    {{-61, -97}, {61, 97}});

// A white curve on the gown at the right, below the sash.
constexpr auto kWhiteCurve = BezierStroke(80, kWhite, {0, 0},
    {{2238, -505}, {2400, -850}, {2700, -929}, {2900, -760}});

// --- the arm at the left -----------------------------------------------------------------
constexpr auto kSleevePanel = PolyShape(100, kBlack, kWhite, Fill::Filled, {0, 0},
    {{-3342, -1150}, {-2700, -1287}, {-2045, -950}, {-2100, -300}, {-2300, 323}, {-3342, 323}});
// An asterisk of four strokes on the sleeve panel.
constexpr auto kPanelMark1 = PolyStroke(100, kBlack, {-2711, -531},
    {{-264, -237}, {264, 237}});
constexpr auto kPanelMark2 = PolyStroke(100, kBlack, {-2709, -530},
    {{263, -237}, {-263, 237}});
constexpr auto kPanelMark3 = PolyStroke(100, kBlack, {-2711, -530},
    {{0, -210}, {0, 210}});
constexpr auto kPanelMark4 = PolyStroke(100, kBlack, {-2711, -531},
    {{-229, 0}, {229, 0}});
constexpr auto kSleeve = BezierShape(30, kBlack, kSilver, Fill::Filled, {0, 0},
    {{-1330, -2345}, {-1900, -2300}, {-2567, -1800}, {-2567, -1350}, {-2567, -950}, {-2350, -704}, {-2100, -704},
     {-1700, -704}, {-1282, -1200}, {-1282, -1650}});
// The hand that holds the flower.
constexpr auto kHand = BezierShape(60, kBlack, kWhite, Fill::Filled, {0, 0},
    {{-2393, -2792}, {-2276, -2788}, {-2102, -2705}, {-2027, -2628}, {-1951, -2552}, {-1930, -2483}, {-1940, -2332},
     {-1949, -2181}, {-1976, -1802}, {-2084, -1722}, {-2193, -1641}, {-2451, -1780}, {-2586, -1850}, {-2721, -1921},
     {-2833, -2051}, {-2895, -2147}, {-2957, -2242}, {-2981, -2339}, {-2954, -2425}, {-2927, -2510}, {-2825, -2595},
     {-2731, -2656}, {-2637, -2717}, {-2511, -2797}, {-2393, -2792}});
// One finger line drawn three times, each a little right of and above the one before.
constexpr auto kFingerLine = BezierStroke(60, kBlack, {-2809, -2563},
    {{0, 0}, {120, 30}, {250, 120}, {310, 230}, {339, 290}, {320, 332}, {270, 320}});
constexpr auto kFingerLine2 = MovedTo(kFingerLine, {-2611, -2666});
constexpr auto kFingerLine3 = MovedTo(kFingerLine, {-2411, -2766});
// The dark red wave on the sash's right arm.
constexpr auto kRightWave = BezierStroke(100, kDarkRed, {0, 0},
    {{2027, -828}, {2281, -940}, {2485, -1119}, {2638, -1366}, {2792, -1612}, {2996, -1791}, {3250, -1903}});
// A red triangle against the left edge in a yellow edging notched on its upper side.
constexpr auto kRedTriangle = PolyShape(30, kBlack, kRed, Fill::Filled, {0, 0},
    {{-3320, -1926}, {-2756, -1592}, {-3320, -987}, {-3320, -1926}});
constexpr auto kTriangleEdging = PolyStroke(100, kYellow, {0, 0},
    {{-3334, -2063}, {-2900, -1880}, {-2880, -1760}, {-2514, -1600}, {-3334, -833}});

// The two dark red bars that edge the band of small spades; the lower one is shorter.
constexpr auto kUpperBar = PolyStroke(150, kDarkRed, {301, -451}, {{-2143, 0}, {2143, 0}});
constexpr auto kLowerBar = PolyStroke(150, kDarkRed, {-144, 454}, {{-2011, 0}, {2011, 0}});

// --- the bars on the headcloth -----------------------------------------------------------
// A thick curved stroke down the headcloth and five short bars beside it.
constexpr auto kHeadclothStroke = BezierStroke(150, kBlack, {0, 0},
    {{-480, -5740}, {-560, -5400}, {-700, -5150}, {-820, -4900}, {-940, -4650}, {-1102, -4450}, {-1102, -4300}});
constexpr auto kHeadclothBar1 = PolyStroke(100, kBlack, {-260, -5300},
    {{-110, 120}, {110, -120}});
constexpr auto kHeadclothBar2 = PolyStroke(100, kBlack, {-240, -5600},
    {{-60, 163}, {60, -163}});
constexpr auto kHeadclothBar3 = PolyStroke(200, kBlack, {-560, -4900},
    {{-40, 100}, {40, -100}});
constexpr auto kHeadclothBar4 = MovedTo(kHeadclothBar3, {-800, -5650});
constexpr auto kHeadclothBar5 = MovedTo(kHeadclothBar3, {-1000, -4209});

// --- sceptre, brooch and flower ----------------------------------------------------------
// A yellow staff with a curled head and a knot, closed along the card's right edge.
constexpr auto kSceptre = BezierShape(60, kBlack, kYellow, Fill::Filled, {3350, -5505},
    {{0, 0}, {-243, 282}, {-528, 929}, {-26, 926}, {-84, 1118}, {-220, 1168}, {-370, 1035},
     {-60, 1478}, {-168, 2285}, {-252, 2426}, {-413, 3392}, {-168, 3121}, {11, 3254}, {-534, 3165},
     {-302, 3739}, {-15, 3664}, {-511, 3463}, {-445, 4709}, {-100, 5239}, {-100, 4895}, {-100, 4577},
     {-100, 4207}, {0, 4163}, {0, 4119}, {0, 4075}});
constexpr auto kBrooch = EllipseShape(100, kYellow, kRed, {1582, -778}, {-250, -350, 250, 350});
// The stem with two leaves rising from the hand.
constexpr auto kStem = BezierShape(60, kBlack, kYellow, Fill::Filled, {-8097, -1687},
    {{5602, -992}, {5798, -1913}, {5232, -1885}, {5106, -1950}, {5554, -1905}, {5677, -1523}, {5609, -1068},
     {5512, -1304}, {5359, -1478}, {5079, -1384}, {5183, -1096}, {5441, -1075}, {5647, -1016}, {5790, -1096},
     {5964, -1272}, {5899, -1667}, {5824, -1528}, {5631, -1393}, {5593, -998}});
constexpr auto kBlossomSquare = RectShape(30, kBlack, kBlack, Fill::Filled, {-2970, -3630}, {-300, -300, 300, 300});
constexpr auto kBlossomStar = MovedTo(blossom::kStar, {-3067, -4009});
constexpr auto kBlossomHeart = MovedTo(blossom::kHeart, {-3019, -3646});

// --- yellow arcs beside the chin ---------------------------------------------------------
// Three, the largest lowest; a fourth and smallest follows above them.
constexpr auto kChinArc1 = BezierStroke(100, kYellow, {0, 0},
    {{-149, -3700}, {0, -3480}, {500, -3442}, {762, -3520}});
constexpr auto kChinArc2 = BezierStroke(100, kYellow, {0, 0},
    {{-60, -3800}, {60, -3620}, {420, -3580}, {620, -3650}});
constexpr auto kChinArc3 = BezierStroke(100, kYellow, {0, 0},
    {{20, -3919}, {110, -3760}, {360, -3720}, {500, -3790}});
constexpr auto kChinArc4 = BezierStroke(100, kYellow, {0, 0},
    {{109, -3990}, {160, -3957}, {300, -3990}, {329, -4079}});

// --- stripes across the grey sleeves -----------------------------------------------------
// Two at the upper right end of the upper sleeve; four at the upper right end of the lower
// sleeve, whose copies lie at the lower left end of the upper one.
constexpr auto kSleeveStripe1 = PolyStroke(60, kBlack, {-1555, -1787},
    {{-183, -219}, {183, 219}});
constexpr auto kSleeveStripe2 = MovedTo(kSleeveStripe1, {-1683, -1919});
constexpr auto kLowerSleeveStripe1 = MovedTo(kSleeveStripe1, {2260, 1088});
constexpr auto kLowerSleeveStripe2 = MovedTo(kSleeveStripe1, {2077, 1269});
constexpr auto kLowerSleeveStripe3 = MovedTo(kSleeveStripe1, {1894, 1450});
constexpr auto kLowerSleeveStripe4 = MovedTo(kSleeveStripe1, {1710, 1630});

// --- white scrolls on the bodice ---------------------------------------------------------
// From the upper left down towards the brooch: three curls and two small hooks.
constexpr auto kScroll1 = BezierStroke(80, kWhite, {0, 0},
    {{-740, -2475}, {-662, -2209}, {-582, -1942}, {-314, -1972}, {-176, -1987}, {-117, -2121}, {-169, -2213},
     {-220, -2304}, {-337, -2303}, {-386, -2244}, {-436, -2184}, {-398, -2114}, {-349, -2104}});
constexpr auto kScroll2 = BezierStroke(80, kWhite, {0, 0},
    {{-799, -2513}, {-824, -2686}, {-848, -2859}, {-1017, -2988}, {-1237, -3154}, {-1443, -2889}, {-1323, -2750},
     {-1202, -2612}, {-1054, -2768}, {-1109, -2846}});
constexpr auto kScroll3 = BezierStroke(80, kWhite, {0, 0},
    {{-47, -1905}, {206, -1643}, {458, -1380}, {904, -1335}, {1038, -1322}, {1115, -1205}, {1091, -1101},
     {1067, -997}, {961, -949}, {878, -976}, {795, -1004}, {768, -1088}, {799, -1143}, {829, -1199},
     {894, -1205}, {928, -1179}});
constexpr auto kScrollHook1 = BezierStroke(60, kWhite, {0, 0},
    {{161, -1715}, {161, -1611}, {310, -1582}, {339, -1658}});
constexpr auto kScrollHook2 = BezierStroke(60, kWhite, {0, 0},
    {{1152, -993}, {1152, -879}, {1280, -866}, {1305, -946}});
// Above and right of the brooch: a curl, an S-curl and a small hook.
constexpr auto kUpperScrollCurl = BezierStroke(80, kWhite, {0, 0},
    {{2361, -2349}, {2399, -2402}, {2438, -2454}, {2513, -2464}, {2675, -2483}, {2742, -2653}, {2681, -2765},
     {2620, -2878}, {2487, -2873}, {2433, -2800}, {2379, -2728}, {2425, -2647}, {2477, -2639}});
constexpr auto kUpperScrollS = BezierStroke(80, kWhite, {0, 0},
    {{2304, -2319}, {2298, -2369}, {2368, -2434}, {2447, -2386}, {2525, -2337}, {2541, -2190}, {2424, -2122},
     {2185, -2034}, {2080, -1731}, {1842, -1642}, {1724, -1575}, {1740, -1427}, {1818, -1378}, {1898, -1331},
     {1967, -1395}, {1961, -1445}});
constexpr auto kUpperScrollHook = BezierStroke(60, kWhite, {0, 0},
    {{1905, -1207}, {1753, -1259}, {1562, -1155}, {1621, -1014}});

// --- the band of small spades ------------------------------------------------------------
// The corner spade turned a quarter turn, tip to the left, at a fifth of its size (each
// quotient cut toward zero), placed six times 700 units apart.
constexpr PointFigure<std::size(suit_marks::kSpade)> SmallSpade(Point offset) {
  PointFigure<std::size(suit_marks::kSpade)> pip{ShapeKind::Bezier, 20, kWhite, kWhite, Fill::Filled, offset, {}};
  for (std::size_t i = 0; i < pip.points.size(); ++i) {
    pip.points[i] = {suit_marks::kSpade[i].y / 5, -suit_marks::kSpade[i].x / 5};
  }
  return pip;
}
constexpr auto kPip1 = SmallSpade({-1705, 4});
constexpr auto kPip2 = SmallSpade({-1005, 4});
constexpr auto kPip3 = SmallSpade({-305, 4});
constexpr auto kPip4 = SmallSpade({395, 4});
constexpr auto kPip5 = SmallSpade({1095, 4});
constexpr auto kPip6 = SmallSpade({1795, 4});
// A small yellow triangle on the red triangle at the left edge.
constexpr auto kSmallTriangle = PolyShape(30, kYellow, kYellow, Fill::Filled, {0, 0},
    {{-3052, -1754}, {-2689, -1592}, {-3052, -1431}});

constexpr CardShape kQueenOfSpades[] = {
    // 0: the card, the lower gown and hair, the hidden neckline, the corner mark and the gown
    Entry(kCard), Entry(TurnedCopy<kGown, 2, 6>), Entry(TurnedCopy<kRightHair, 24, -5>), Entry(kNecklineCurve),
    Entry(kHiddenStroke1), Entry(kHiddenStroke2), Entry(kMark), Entry(kGown),
    // 8: the hair at the right of the face
    Entry(kRightHair), Entry(kRedStripe), Entry(kWhiteStripe),
    // 11: the face and its features
    Entry(kFace), Entry(kNostril), Entry(kLeftBrow), Entry(kLeftPupil), Entry(kMouth), Entry(kNoseLine),
    Entry(kLeftEye), Entry(kRightPupil), Entry(kRightEye), Entry(kLowerLip), Entry(kChinLine),
    // 22: the hair at the left and the headcloth
    Entry(kLeftHair), Entry(kHeadcloth), Entry(kHeadclothBand), Entry(kHairLine),
    // 26: sash, collar and bodice
    Entry(kSash), Entry(kCollarZigzag), Entry(kCollarEdge), Entry(kBodiceLine1), Entry(kBodiceLine2),
    Entry(kBodiceLine3), Entry(kBodiceLine4), Entry(kBodiceZigzag), Entry(kLeftWave), Entry(kGownEdge),
    Entry(kWhiteTriangle),
    // 37: hair parted on the forehead
    Entry(kStrand1), Entry(kStrand2), Entry(kStrand3), Entry(kStrand4), Entry(kStrand5), Entry(kStraightStrand1),
    Entry(kStraightStrand2),
    // 44: the arm at the left, the hand and the red triangle
    Entry(kWhiteCurve), Entry(kSleevePanel), Entry(kPanelMark1), Entry(kPanelMark2), Entry(kPanelMark3),
    Entry(kPanelMark4), Entry(kSleeve), Entry(kHand), Entry(kFingerLine), Entry(kFingerLine2), Entry(kFingerLine3),
    Entry(kRightWave), Entry(kRedTriangle), Entry(kTriangleEdging), Entry(kUpperBar),
    // 59: the lower figure
    Entry(TurnedCopy<kFace, 21, -6>), Entry(TurnedCopy<kNostril, 21, -6>), Entry(TurnedCopy<kLeftBrow, 21, -6>),
    Entry(TurnedCopy<kLeftPupil, 21, -6>), Entry(TurnedCopy<kMouth, 21, -6>), Entry(TurnedCopy<kNoseLine, 21, -6>),
    Entry(TurnedCopy<kLeftEye, 21, -6>), Entry(TurnedCopy<kRightPupil, 21, -6>),
    Entry(TurnedCopy<kRightEye, 21, -6>), Entry(TurnedReversedCopy<kLowerLip, 21, -6>),
    Entry(TurnedReversedCopy<kChinLine, 21, -6>), Entry(TurnedCopy<kLeftHair, 33, 11>),
    Entry(TurnedCopy<kHeadcloth, 21, -6>), Entry(TurnedCopy<kHeadclothBand, 21, -6>),
    Entry(TurnedCopy<kHairLine, 21, -6>), Entry(TurnedCopy<kCollarEdge, 18, -5>),
    Entry(TurnedCopy<kBodiceLine1, 23, 1>), Entry(TurnedCopy<kBodiceLine2, 23, 1>),
    Entry(TurnedCopy<kBodiceLine3, 23, 1>), Entry(TurnedCopy<kBodiceLine4, 23, 1>),
    Entry(TurnedCopy<kBodiceZigzag, 22, -1>), Entry(TurnedCopy<kGownEdge, 26, 3>),
    Entry(TurnedCopy<kWhiteTriangle, 24, 2>), Entry(TurnedCopy<kStrand1, 21, -6>),
    Entry(TurnedCopy<kStrand2, 21, -6>), Entry(TurnedCopy<kStrand3, 21, -6>), Entry(TurnedCopy<kStrand4, 21, -6>),
    Entry(TurnedCopy<kStrand5, 21, -6>), Entry(TurnedReversedCopy<kStraightStrand1, 21, -6>),
    Entry(TurnedReversedCopy<kStraightStrand2, 21, -6>), Entry(TurnedCopy<kWhiteCurve, 23, 1>),
    Entry(TurnedCopy<kSleevePanel, 33, 12>), Entry(TurnedReversedCopy<kPanelMark1, 22, 3>),
    Entry(TurnedReversedCopy<kPanelMark2, 25, 3>), Entry(TurnedReversedCopy<kPanelMark3, 22, 3>),
    Entry(TurnedReversedCopy<kPanelMark4, 25, 3>), Entry(TurnedCopy<kSleeve, 30, 13>),
    Entry(TurnedCopy<kFingerLine, 28, 5>), Entry(TurnedCopy<kFingerLine2, 26, 2>),
    Entry(TurnedCopy<kFingerLine3, 26, 2>), Entry(kLowerBar),
    // 100: the bars on the headcloths
    Entry(kHeadclothStroke), Entry(kHeadclothBar1), Entry(kHeadclothBar2), Entry(kHeadclothBar3),
    Entry(kHeadclothBar4), Entry(kHeadclothBar5), Entry(TurnedCopy<kHeadclothStroke, -3, -44>),
    Entry(TurnedReversedCopy<kHeadclothBar1, -3, -44>), Entry(TurnedReversedCopy<kHeadclothBar2, -13, 6>),
    Entry(TurnedReversedCopy<kHeadclothBar3, -3, -44>), Entry(TurnedReversedCopy<kHeadclothBar4, -3, -44>),
    Entry(TurnedReversedCopy<kHeadclothBar5, -3, -44>),
    // 112: sceptre, brooch and flower; the lower corner mark and flower
    Entry(kSceptre), Entry(kBrooch), Entry(kStem), Entry(kBlossomSquare), Entry(kBlossomStar), Entry(kBlossomHeart),
    Entry(TurnedCopy<kMark, -3, 2>), Entry(TurnedCopy<kStem, 2, 7>), Entry(TurnedCopy<kBlossomSquare, -1, 5>),
    Entry(TurnedCopy<kBlossomStar, -1, 5>), Entry(TurnedCopy<kBlossomHeart, -3, 2>),
    // 123: arcs beside the chin and stripes across the sleeves
    Entry(kChinArc1), Entry(kChinArc2), Entry(kChinArc3), Entry(kSleeveStripe1), Entry(kSleeveStripe2),
    Entry(kLowerSleeveStripe1), Entry(kLowerSleeveStripe2), Entry(kLowerSleeveStripe3), Entry(kLowerSleeveStripe4),
    Entry(TurnedReversedCopy<kSleeveStripe2, -5, 3>), Entry(TurnedReversedCopy<kSleeveStripe1, -5, 6>),
    // 134: the white scrolls on both bodices
    Entry(kScroll1), Entry(kScroll2), Entry(kScroll3), Entry(kScrollHook1), Entry(kScrollHook2),
    Entry(TurnedCopy<kScroll1, -6, 2>), Entry(TurnedCopy<kScroll2, -6, 2>), Entry(TurnedCopy<kScroll3, -4, 5>),
    Entry(TurnedCopy<kScrollHook1, -4, 8>), Entry(TurnedCopy<kScrollHook2, -4, 8>), Entry(kUpperScrollCurl),
    Entry(kUpperScrollS), Entry(kUpperScrollHook), Entry(TurnedCopy<kUpperScrollCurl, 18, 2>),
    Entry(TurnedCopy<kUpperScrollS, 19, 4>), Entry(TurnedCopy<kUpperScrollHook, 20, 7>),
    // 150: the band of small spades and the triangles at the side edges
    Entry(kPip1), Entry(kPip2), Entry(kPip3), Entry(kPip4), Entry(kPip5), Entry(kPip6), Entry(kSmallTriangle),
    Entry(TurnedCopy<kRedTriangle, -4, 8>), Entry(TurnedCopy<kTriangleEdging, -4, 8>),
    Entry(TurnedCopy<kSmallTriangle, -5, 7>),
    // 160: the lower hand and its finger lines, the stripes in the lower hair
    Entry(TurnedCopy<kHand, -5, 4>), Entry(TurnedCopy<kFingerLine, -6, 2>), Entry(TurnedCopy<kRedStripe, -3, 2>),
    Entry(TurnedCopy<kWhiteStripe, -3, 2>), Entry(TurnedCopy<kFingerLine2, -6, 2>),
    Entry(TurnedCopy<kFingerLine3, -6, 2>),
    // 166: the stripes at the lower left end of the upper sleeve, the last chin arc
    Entry(TurnedReversedCopy<kLowerSleeveStripe1, -4, 8>), Entry(TurnedReversedCopy<kLowerSleeveStripe2, -4, 8>),
    Entry(TurnedReversedCopy<kLowerSleeveStripe3, -4, 8>), Entry(TurnedReversedCopy<kLowerSleeveStripe4, -5, 7>),
    Entry(kChinArc4),
    // 171: the lower collar zigzag, chin arcs, sash and its waves, sceptre and brooch
    Entry(TurnedCopy<kCollarZigzag, 0, 2>), Entry(TurnedCopy<kChinArc1, 0, 2>), Entry(TurnedCopy<kChinArc2, 0, 2>),
    Entry(TurnedCopy<kChinArc3, 0, 2>), Entry(TurnedCopy<kChinArc4, 0, 2>), Entry(TurnedCopy<kSash, 1, 5>),
    Entry(TurnedCopy<kLeftWave, 24, 2>), Entry(TurnedCopy<kRightWave, 23, 1>), Entry(TurnedCopy<kSceptre, 9, 9>),
    Entry(TurnedCopy<kBrooch, 23, 1>),
};

static_assert(std::size(kQueenOfSpades) == 181);

}  // namespace

std::span<const CardShape> QueenOfSpadesShapes() { return kQueenOfSpades; }

void DrawQueenOfSpades(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kQueenOfSpades); }

}  // namespace brelio
