// The Jack of clubs: a young man seen from the front in a red hat hung with black loops,
// a yellow leaf at its side, gold hair falling left of his face and a narrow lock at its
// right; a broad collar band with a meander runs down his black coat to the right, a robe
// border falls from his neck to the far corner, and his gloved hand grips a long staff
// along the card's right edge. The same figure, turned, stands in the lower half: most of
// it turned about (14, 0), a few pieces about points of their own, and the two halves meet
// in a diagonal band of white curls between yellow edges.

#include "cards/court_card_face.h"
#include "cards/court_cards.h"
#include "cards/spade_queen_face_features.h"
#include "cards/suit_marks.h"

#include <cstddef>
#include <iterator>

namespace brelio {

namespace {

using namespace card_authoring;
using namespace card_colour;

// The lower figure turns about (14, 0), so it lies 28 units right of an exact half turn.
template <const auto& Source>
constexpr const auto& Lower = TurnedCopy<Source, 28, 0>;

// The figure with its first M points placed at `at` on the card.
template <std::size_t N, std::size_t M>
constexpr PointFigure<N> WithFirstPointsAt(PointFigure<N> figure, const Point (&at)[M]) {
  for (std::size_t i = 0; i < M; ++i) figure = WithPointAt(figure, i, at[i]);
  return figure;
}

// The figure with each of the points `indices` moved by `by`.
template <std::size_t N, std::size_t M>
constexpr PointFigure<N> WithPointsMoved(PointFigure<N> figure, const std::size_t (&indices)[M], Point by) {
  for (std::size_t index : indices) figure = WithPointMoved(figure, index, by);
  return figure;
}

constexpr BoxFigure StrokedOnly(BoxFigure figure) {
  figure.filled = Fill::Open;
  return figure;
}

// --- the card, the corner mark ---------------------------------------------------------
constexpr auto kCard = CardGround(60);
// The second outline strokes the turned card, 28 units to the right, and paints nothing.
constexpr auto kCardAgain = StrokedOnly(Turned(kCard, {28, 0}));
constexpr auto kMark = suit_marks::ClubMark({-2308, -4496});

// --- the lock right of the face, behind the face and the coat --------------------------
constexpr auto kRightLock = BezierShape(50, kBlack, kGold, Fill::Filled, {0, 0},
    {{1600, -5090}, {2000, -5090}, {2330, -4800}, {2340, -4200}, {2359, -3700}, {2359, -3150}, {2200, -2850},
     {2050, -2691}, {1680, -2691}, {1530, -2780}, {1510, -3300}, {1510, -4000}, {1530, -4500}, {1540, -4800},
     {1550, -5000}, {1600, -5090}});
// Runs down the lock and curls up on the shoulder.
constexpr auto kLockStrand = BezierStroke(50, kBlack, {0, 0},
    {{2311, -3841}, {2290, -3500}, {2170, -3250}, {1960, -3130}, {1760, -3020}, {1620, -3010}, {1600, -2930},
     {1558, -2830}, {1700, -2817}, {1790, -2865}, {1850, -2920}, {1770, -3010}, {1690, -2950}});
// The lower lock turns about (-24.5, -0.5), its strand about (-25.5, -0.5); the lower
// strand starts further down the lock, so its first six points lie off the turned ones.
constexpr auto kLowerRightLock = Turned(kRightLock, {-49, -1});
constexpr Point kLowerStrandStart[] = {{-2266, 3502}, {-2241, 3379}, {-2161, 3249},
    {-2011, 3139}, {-1831, 3029}, {-1681, 3014}};
constexpr auto kLowerLockStrand = WithFirstPointsAt(Turned(kLockStrand, {-51, -1}), kLowerStrandStart);

// --- the black coat --------------------------------------------------------------------
// Up the right edge and over the raised arm, under the lock, up the neck and under the
// chin, down the robe's edge, up along the collar band, over the left shoulder below the
// corner mark and down the left edge; its foot runs straight along y = 96.
constexpr auto kGround = BezierShape(20, kBlack, kBlack, Fill::Filled, {0, 0},
    {{3330, 96}, {3330, -1500}, {3200, -3150}, {2300, -2960}, {2000, -2860}, {1720, -2720}, {1565, -2760},
     {1540, -3100}, {1250, -3350}, {586, -3153}, {855, -3153}, {1011, -2749}, {1153, -2127}, {378, -2547},
     {-397, -2967}, {-1172, -3390}, {-1230, -3512}, {-1800, -3512}, {-2350, -3380}, {-3000, -3330}, {-3320, -3300},
     {-3320, 96}, {-1100, 96}, {1100, 96}, {3330, 96}});
// The lower coat turns about (3, 3), but its straight edge lies on y = -6, so the two
// coats overlap across the centre line.
constexpr std::size_t kCoatFoot[] = {0, 21, 22, 23, 24};
constexpr auto kLowerGround = WithPointsMoved(Turned(kGround, {6, 6}), kCoatFoot, {0, 84});

// --- the robe border: two yellow lines with a light grey zigzag between them ------------
// The left line starts under the chin; the coat's edge follows it down to the collar band.
constexpr auto kRobeLeftLine = BezierStroke(120, kYellow, {0, 0},
    {{586, -3153}, {1500, -3153}, {1100, 1500}, {3334, 3511}});
constexpr auto kRobeRightLine = BezierStroke(120, kYellow, {0, 0},
    {{1066, -2870}, {1900, -2996}, {1500, 600}, {2869, 2062}});
constexpr auto kRobeZigzag = PolyStroke(60, kLightGrey, {0, 0},
    {{1272, -2975}, {1239, -2507}, {1410, -2483}, {1332, -2187}, {1504, -2153}, {1417, -1803}, {1587, -1751},
     {1499, -1365}, {1666, -1293}, {1585, -888}, {1750, -793}, {1680, -382}, {1846, -268}, {1793, 140},
     {1963, 265}, {1928, 664}, {2108, 789}, {2092, 1179}, {2291, 1291}, {2292, 1672}, {2518, 1752}, {2533, 2131},
     {2746, 2267}});

// --- the face ---------------------------------------------------------------------------
// A closed oval seen from the front, from the right temple round the chin and back.
constexpr auto kFace = BezierShape(50, kBlack, kWhite, Fill::Filled, {136, -5093},
    {{1666, 126}, {1717, 698}, {1758, 1366}, {1399, 1856}, {1086, 2459}, {305, 2271}, {-112, 1586},
     {-22, 1025}, {-177, 479}, {145, -82}, {823, -190}, {1207, -68}, {1666, 126}});
constexpr auto kLeftBrow = BezierStroke(100, kBlack, {0, 0},
    {{353, -4600}, {450, -4720}, {600, -4753}, {750, -4753}, {900, -4753}, {1000, -4700}, {1053, -4589}});
constexpr auto kLeftEye = BezierStroke(80, kBlack, {0, 0},
    {{459, -4330}, {560, -4456}, {880, -4456}, {988, -4330}, {880, -4206}, {560, -4206}, {459, -4330}});
constexpr auto kLeftPupil = MovedTo(spade_queen_face::kLeftPupil, {654, -4412});
constexpr auto kRightEye = BezierStroke(80, kBlack, {0, 0},
    {{1249, -4340}, {1350, -4487}, {1690, -4487}, {1788, -4340}, {1690, -4196}, {1350, -4196}, {1249, -4340}});
constexpr auto kRightPupil = MovedTo(spade_queen_face::kRightPupil, {1402 + 2224, -4402 + 50});
// The brow over the eye at the right runs on down the nose.
constexpr auto kBrowIntoNose = BezierStroke(80, kBlack, {0, 0},
    {{1837, -4640}, {1750, -4790}, {1550, -4813}, {1400, -4800}, {1250, -4790}, {1194, -4700}, {1210, -4500},
     {1215, -4100}, {1275, -3780}, {1215, -3521}});
constexpr auto kNostril = MovedTo(spade_queen_face::kNostril, {849, -3845});
// Turned down at the corners.
constexpr auto kMouth = BezierStroke(120, kBlack, {0, 0},
    {{809, -3325}, {1000, -3449}, {1300, -3449}, {1472, -3325}});
constexpr auto kChinCross1 = PolyStroke(50, kGrey, {0, 0}, {{1009, -3260}, {1347, -3070}});
constexpr auto kChinCross2 = PolyStroke(50, kGrey, {0, 0}, {{1009, -3070}, {1347, -3260}});

// --- the hair left of the face, over the face's left cheek ------------------------------
constexpr auto kLeftHair = BezierShape(50, kBlack, kGold, Fill::Filled, {0, 0},
    {{437, -5200}, {250, -4900}, {180, -4500}, {190, -4100}, {200, -3700}, {250, -3200}, {437, -2874},
     {200, -2930}, {-150, -3100}, {-500, -3260}, {-850, -3300}, {-1300, -3400}, {-1498, -3560}, {-1440, -3900},
     {-1310, -4050}, {-1290, -4400}, {-1260, -4800}, {-700, -5280}, {437, -5200}});
// Four strands, each curling at its foot.
constexpr auto kHairStrand1 = BezierStroke(50, kBlack, {0, 0},
    {{-559, -5058}, {-1305, -4589}, {-1455, -4043}, {-960, -3496}, {-960, -3376}, {-780, -3376}, {-780, -3496}});
constexpr auto kHairStrand2 = BezierStroke(50, kBlack, {0, 0},
    {{-250, -5122}, {-1092, -4623}, {-1242, -4042}, {-640, -3460}, {-640, -3353}, {-480, -3353}, {-480, -3460}});
constexpr auto kHairStrand3 = BezierStroke(50, kBlack, {0, 0},
    {{30, -4980}, {-550, -4470}, {-700, -3875}, {-340, -3280}, {-340, -3180}, {-190, -3180}, {-190, -3280}});
constexpr auto kHairStrand4 = BezierStroke(50, kBlack, {0, 0},
    {{125, -4500}, {-110, -4097}, {-260, -3628}, {-40, -3158}, {-40, -3078}, {80, -3078}, {80, -3158}});

// --- the hat: a red crown cut by the top edge, a black band under it, three loops ------
constexpr auto kHatBand = BezierShape(20, kBlack, kBlack, Fill::Filled, {0, 0},
    {{-1180, -5300}, {-300, -5449}, {1200, -5449}, {2137, -5300}, {2137, -5150}, {2137, -5000}, {2050, -4930},
     {1300, -4870}, {0, -4900}, {-1100, -5050}, {-1180, -5100}, {-1180, -5200}, {-1180, -5300}});
constexpr auto kCrown = BezierShape(20, kBlack, kRed, Fill::Filled, {0, 0},
    {{-1618, -5766}, {0, -5766}, {1200, -5766}, {2511, -5766}, {2511, -5500}, {2300, -5150}, {1900, -5100},
     {1000, -5066}, {0, -5066}, {-1000, -5100}, {-1400, -5150}, {-1618, -5400}, {-1618, -5766}});
constexpr auto kHatLoop1 = PolyStroke(120, kBlack, {0, 0},
    {{-1113, -5766}, {-1080, -5342}, {-513, -5342}, {-480, -5766}});
constexpr auto kHatLoop2 = PolyStroke(120, kBlack, {0, 0}, {{85, -5766}, {118, -5342}, {685, -5342}, {718, -5766}});
constexpr auto kHatLoop3 = PolyStroke(120, kBlack, {0, 0},
    {{1293, -5766}, {1326, -5342}, {1893, -5342}, {1926, -5766}});
// The yellow leaf at the hat's right, with its midrib and two veins.
constexpr auto kLeaf = BezierShape(40, kBlack, kYellow, Fill::Filled, {0, 0},
    {{2021, -4588}, {1937, -4800}, {2350, -5555}, {2657, -5534}, {2731, -5100}, {2600, -4700}, {2021, -4588}});
constexpr auto kLeafMidrib = PolyStroke(60, kBlack, {0, 0}, {{2021, -4588}, {2657, -5534}});
constexpr auto kLeafVein1 = PolyStroke(40, kBlack, {0, 0}, {{2166, -4979}, {2318, -4958}, {2438, -4744}});
constexpr auto kLeafVein2 = PolyStroke(40, kBlack, {0, 0}, {{2343, -5274}, {2512, -5251}, {2649, -5005}});

// --- the white collar's folds, the collar band and the chest panel ----------------------
constexpr auto kFold1 = BezierStroke(30, kBlack, {0, 0}, {{-369, -3154}, {0, -3000}, {400, -2800}, {700, -2700}});
constexpr auto kFold2 = BezierStroke(30, kBlack, {0, 0}, {{-200, -3080}, {200, -2880}, {700, -2700}, {1081, -2620}});
constexpr auto kFold3 = BezierStroke(30, kBlack, {0, 0}, {{-369, -3006}, {100, -2800}, {600, -2600}, {1040, -2501}});
constexpr auto kCollarTop = BezierStroke(100, kYellow, {0, 0},
    {{-1172, -3387}, {-906, -3243}, {-640, -3099}, {-374, -2954}, {-108, -2810}, {158, -2666}, {424, -2522},
     {690, -2377}, {956, -2233}, {1222, -2089}});
constexpr auto kCollarBottom = BezierStroke(100, kYellow, {0, 0},
    {{-1192, -2751}, {-806, -2486}, {-421, -2222}, {-35, -1957}, {351, -1692}, {736, -1428}, {1122, -1163}});
constexpr auto kMeander = PolyStroke(100, kYellow, {0, 0},
    {{-1213, -2903}, {-1203, -3201}, {-846, -2996}, {-854, -2837}, {-1090, -2980}, {-1096, -2829}, {-628, -2529},
     {-608, -2859}, {-252, -2654}, {-264, -2480}, {-500, -2623}, {-511, -2454}, {-41, -2155}, {-13, -2518},
     {343, -2312}, {326, -2121}, {90, -2264}, {76, -2080}, {544, -1781}, {581, -2176}, {938, -1971}, {917, -1764},
     {681, -1907}, {661, -1706}, {1129, -1407}, {1176, -1834}});
// Along the band's top edge at its right end.
constexpr auto kRedPatch = BezierShape(30, kRed, kRed, Fill::Filled, {0, 0},
    {{272, -2546}, {608, -2419}, {945, -2298}, {1170, -2222}, {1231, -2153}, {1199, -2099}, {1043, -2163},
     {820, -2253}, {487, -2390}, {265, -2492}});
constexpr auto kChestPanel = BezierShape(20, kBlack, kRed, Fill::Filled, {0, 0},
    {{-1253, -2537}, {-780, -2212}, {-310, -1888}, {165, -1564}, {165, -1200}, {165, -900}, {165, -584},
     {-300, -584}, {-900, -1000}, {-1253, -1500}});
constexpr auto kChestBand = BezierStroke(300, kPurple, {0, 0},
    {{-1130, -2180}, {-900, -1800}, {-800, -1500}, {-600, -1300}, {-400, -1100}, {-250, -900}, {-135, -643}});

// --- the lozenge strip on the left shoulder ---------------------------------------------
constexpr auto kStripLine1 = PolyStroke(100, kYellow, {0, 0}, {{-1967, -3184}, {-1967, -1913}});
constexpr auto kStripLine2 = PolyStroke(100, kYellow, {0, 0}, {{-1567, -3184}, {-1567, -1913}});
constexpr auto kLozenge1 = PolyShape(100, kWhite, kPurple, Fill::Filled, {0, 0},
    {{-1755, -3365}, {-1555, -3165}, {-1755, -2965}, {-1955, -3165}});
constexpr auto kLozenge2 = PolyShape(100, kWhite, kPurple, Fill::Filled, {0, 0},
    {{-1755, -2765}, {-1555, -2565}, {-1755, -2365}, {-1955, -2565}});
constexpr auto kLozenge3 = PolyShape(100, kWhite, kPurple, Fill::Filled, {0, 0},
    {{-1755, -2165}, {-1555, -1965}, {-1755, -1765}, {-1955, -1965}});
constexpr auto kStripWhiteLine = PolyStroke(100, kWhite, {0, 0}, {{-2261, -3160}, {-2261, -2340}});

// --- the column of squares below the collar band ----------------------------------------
constexpr auto kColumnLine1 = PolyStroke(100, kWhite, {0, 0}, {{440, -1198}, {440, -20}});
constexpr auto kColumnLine2 = PolyStroke(100, kWhite, {0, 0}, {{969, -1198}, {969, 229}});
// Open at the bottom.
constexpr auto kOpenSquare = PolyStroke(100, kYellow, {0, 0}, {{620, -861}, {620, -1061}, {820, -1061}, {820, -861}});
constexpr auto kSquare1 = RectShape(100, kYellow, kBlack, Fill::Filled, {0, 0}, {616, -663, 816, -463});
constexpr auto kSquare2 = RectShape(100, kYellow, kBlack, Fill::Filled, {0, 0}, {615, -263, 815, -63});

// --- the staff, its marks, the hand and the hanging sleeve -------------------------------
constexpr auto kStaffTip = PolyShape(60, kBlack, kRed, Fill::Filled, {0, 0},
    {{2715, -4966}, {3033, -5766}, {3350, -4966}});
// A strip 600 wide on the card's right edge, its foot cut on a slant.
constexpr auto kStaff = PolyShape(30, kDarkPurple, kBlack, Fill::Filled, {3350, -4964},
    {{0, 0}, {-600, 0}, {-600, 8200}, {0, 8700}});
constexpr auto kStaffEdge = PolyStroke(100, kYellow, {0, 0}, {{2849, -4928}, {2849, 3195}, {3349, 3612}});
// Five sets of dash, dash, dot, and two more pairs of dashes.
constexpr Point kDashPoints[] = {{-119, 40}, {119, -40}};
constexpr auto Dash(Point at) { return PolyStroke(100, kYellow, at, kDashPoints); }
constexpr auto Dot(Point at) { return EllipseShape(100, kYellow, kYellow, at, {-75, -75, 75, 75}); }
constexpr auto kDash1 = Dash({3097, -4654});
constexpr auto kDash2 = Dash({3097, -4324});
constexpr auto kDot1 = Dot({3124, -3963});
constexpr auto kDash3 = Dash({3099, -1651});
constexpr auto kDash4 = Dash({3099, -1321});
constexpr auto kDot2 = Dot({3126, -963});
constexpr auto kDash5 = Dash({3099, -542});
constexpr auto kDash6 = Dash({3098, -212});
constexpr auto kDot3 = Dot({3125, 147});
constexpr auto kDash7 = Dash({3098, 558});
constexpr auto kDash8 = Dash({3098, 888});
constexpr auto kDot4 = Dot({3125, 1247});
constexpr auto kDash9 = Dash({3097, 1757});
constexpr auto kDash10 = Dash({3097, 2087});
constexpr auto kDot5 = Dot({3124, 2446});
constexpr auto kDash11 = Dash({3098, -3552});
constexpr auto kDash12 = Dash({3098, -3222});
constexpr auto kDash13 = Dash({3097, 2747});
constexpr auto kDash14 = Dash({3097, 3077});
// The glove: the palm with the thumb over the staff, then the four fingers round it.
constexpr auto kPalm = BezierShape(50, kBlack, kWhite, Fill::Filled, {0, 0},
    {{2363, -2200}, {2363, -2600}, {2450, -2900}, {2650, -3000}, {2850, -3068}, {3100, -3068}, {3158, -2960},
     {3158, -2870}, {3050, -2830}, {2900, -2850}, {2800, -2860}, {2720, -2800}, {2700, -2650}, {2700, -2400},
     {2800, -2100}, {2700, -1983}, {2600, -1983}, {2363, -1990}, {2363, -2200}});
constexpr auto kFingers = BezierShape(50, kBlack, kWhite, Fill::Filled, {0, 0},
    {{2669, -2836}, {2850, -2836}, {3050, -2836}, {3240, -2836}, {3360, -2836}, {3360, -2672}, {3240, -2672},
     {2960, -2684}, {2960, -2660}, {3275, -2672}, {3383, -2672}, {3383, -2507}, {3275, -2507}, {2990, -2519},
     {2990, -2495}, {3260, -2507}, {3375, -2507}, {3375, -2343}, {3260, -2343}, {2980, -2355}, {2980, -2331},
     {3220, -2343}, {3320, -2343}, {3320, -2178}, {3220, -2178}, {3050, -2178}, {2850, -2178}, {2700, -2178},
     {2669, -2230}, {2669, -2290}, {2690, -2343}, {2669, -2400}, {2669, -2450}, {2690, -2507}, {2669, -2560},
     {2669, -2620}, {2690, -2672}, {2669, -2730}, {2669, -2790}, {2669, -2836}});
constexpr auto kCuffZigzag = PolyStroke(100, kYellow, {0, 0},
    {{2186, -2861}, {1842, -2698}, {2186, -2536}, {1842, -2373}, {2186, -2211}, {1842, -2048}, {2186, -1886},
     {1842, -1723}});
constexpr auto kSleeveTop = PolyStroke(100, kWhite, {0, 0}, {{1843, -1500}, {2200, -1834}, {2714, -1304}});
constexpr auto kSleeveRed = BezierStroke(200, kRed, {0, 0},
    {{1818, -1436}, {1900, -970}, {1986, -437}, {2118, 85}, {2251, 606}, {2429, 1116}, {2698, 1537}});
constexpr auto kSleeveWhite = BezierStroke(100, kWhite, {0, 0},
    {{1978, -1382}, {2033, -1052}, {2091, -690}, {2165, -323}, {2238, 42}, {2328, 414}, {2448, 764}});

// --- the centre band ----------------------------------------------------------------------
// The upper right edge; the lower left edge is it turned about the card's centre.
constexpr auto kBandEdge = BezierStroke(100, kYellow, {0, 0}, {{-1883, -1644}, {-789, -823}, {306, -3}, {1400, 818}});
constexpr auto kOtherBandEdge = Turned(kBandEdge, {0, 0});
// A wavy line of white curls, drawn from the centre outwards, with a hook at each end.
constexpr auto kScroll1 = BezierStroke(80, kWhite, {0, 0},
    {{-253, -212}, {-119, -164}, {-82, 13}, {12, 83}, {172, 203}, {278, 62}, {118, -57}, {30, -123}, {-23, -52},
     {65, 13}});
constexpr auto kScroll2 = BezierStroke(100, kWhite, {0, 0},
    {{85, 85}, {200, 224}, {412, 233}, {532, 323}, {692, 443}, {586, 584}, {426, 464}, {338, 398}, {391, 327},
     {479, 393}});
constexpr auto kScroll3 = BezierStroke(80, kWhite, {0, 0},
    {{-229, -194}, {-340, -180}, {-333, -325}, {-424, -318}, {-452, -414}, {-589, -367}, {-644, -408},
     {-804, -528}, {-698, -669}, {-538, -549}, {-450, -483}, {-503, -412}, {-591, -478}});
constexpr auto kScroll4 = BezierStroke(80, kWhite, {0, 0},
    {{571, 405}, {736, 476}, {804, 677}, {924, 767}, {1084, 887}, {1190, 746}, {1030, 626}, {942, 560}, {889, 631},
     {977, 697}});
constexpr auto kScroll5 = BezierStroke(100, kWhite, {0, 0},
    {{-667, -478}, {-812, -534}, {-861, -721}, {-964, -798}, {-1124, -918}, {-1230, -777}, {-1070, -657}});
constexpr auto kScroll6 = BezierStroke(80, kWhite, {0, 0},
    {{1013, 781}, {1133, 774}, {1134, 924}, {1232, 923}, {1269, 1026}, {1414, 984}, {1440, 1079}, {1480, 1159},
     {1508, 1364}, {1402, 1263}});
constexpr auto kScroll7 = BezierStroke(100, kWhite, {0, 0},
    {{-1053, -812}, {-1160, -945}, {-1363, -947}, {-1440, -1080}, {-1480, -1160}, {-1530, -1425}, {-1407, -1274}});

constexpr CardShape kJackOfClubs[] = {
    // 0: the card, the lock behind the face, the coats
    Entry(kCard), Entry(kRightLock), Entry(kLowerRightLock), Entry(kLowerLockStrand), Entry(kLockStrand),
    Entry(kGround), Entry(kLowerGround),
    // 7: the upper head
    Entry(kRobeLeftLine), Entry(kFace), Entry(kLeftHair), Entry(kHatBand), Entry(kHairStrand1), Entry(kMark),
    Entry(kHairStrand2), Entry(kHairStrand3), Entry(kHairStrand4), Entry(kNostril), Entry(kLeftBrow),
    Entry(kLeftPupil), Entry(kMouth), Entry(kBrowIntoNose), Entry(kLeftEye), Entry(kRightPupil), Entry(kRightEye),
    Entry(kChinCross1), Entry(kChinCross2),
    // 26: chest, collar band, lozenge strip, staff, sleeve, column of squares
    Entry(kChestPanel), Entry(kChestBand), Entry(kCollarBottom), Entry(kMeander), Entry(kStripLine1),
    Entry(kStripLine2), Entry(kLozenge1), Entry(kStaffTip), Entry(kStaff), Entry(kSleeveWhite), Entry(kSleeveRed),
    Entry(kCuffZigzag), Entry(kColumnLine1), Entry(kColumnLine2), Entry(kOpenSquare),
    // 41: the lower chin cross, turned about (-26, 0); the lower face covers it but for a sliver
    Entry(TurnedCopy<kChinCross1, -52, 0>), Entry(TurnedCopy<kChinCross2, -52, 0>),
    // 43: band edge, collar folds (the lower ones turned about (0.5, 1.5))
    Entry(kBandEdge), Entry(kFold1), Entry(kFold2), Entry(kFold3), Entry(kStripWhiteLine),
    Entry(TurnedCopy<kFold1, 1, 3>), Entry(TurnedCopy<kFold2, 1, 3>), Entry(TurnedCopy<kFold3, 1, 3>),
    // 51: square, staff edge, hand, robe border, squares, lozenges, staff marks
    Entry(kSquare1), Entry(kStaffEdge), Entry(kPalm), Entry(kFingers), Entry(kRobeRightLine), Entry(kSquare2),
    Entry(kLozenge2), Entry(kLozenge3),
    Entry(kDash1), Entry(kDash2), Entry(kDot1), Entry(kDash3), Entry(kDash4), Entry(kDot2), Entry(kDash5),
    Entry(kDash6), Entry(kDot3), Entry(kDash7), Entry(kDash8), Entry(kDot4), Entry(kDash9), Entry(kDash10),
    Entry(kDot5), Entry(kDash11), Entry(kDash12), Entry(kDash13), Entry(kDash14),
    // 78: collar band's patch and top edge, sleeve, robe zigzag, leaf, crown and loops
    Entry(kRedPatch), Entry(kCollarTop), Entry(kSleeveTop), Entry(kRobeZigzag), Entry(kLeaf), Entry(kLeafMidrib),
    Entry(kLeafVein1), Entry(kLeafVein2), Entry(kCrown), Entry(kHatLoop1), Entry(kHatLoop2), Entry(kHatLoop3),
    // 90: the centre band's curls and its other edge
    Entry(kScroll1), Entry(kScroll2), Entry(kScroll3), Entry(kScroll4), Entry(kScroll5), Entry(kScroll6),
    Entry(kScroll7), Entry(kOtherBandEdge),
    // 98: the lower figure, in the order of the shapes it copies
    Entry(kCardAgain),
    Entry(Lower<kRobeLeftLine>), Entry(Lower<kFace>), Entry(Lower<kLeftHair>), Entry(Lower<kHatBand>),
    Entry(Lower<kHairStrand1>), Entry(Lower<kMark>), Entry(Lower<kHairStrand2>), Entry(Lower<kHairStrand3>),
    Entry(Lower<kHairStrand4>), Entry(Lower<kNostril>), Entry(Lower<kLeftBrow>), Entry(Lower<kLeftPupil>),
    Entry(Lower<kMouth>), Entry(Lower<kBrowIntoNose>), Entry(Lower<kLeftEye>), Entry(Lower<kRightPupil>),
    Entry(Lower<kRightEye>), Entry(Lower<kChinCross1>), Entry(Lower<kChinCross2>),
    Entry(Lower<kChestPanel>), Entry(Lower<kChestBand>), Entry(Lower<kCollarBottom>), Entry(Lower<kMeander>),
    Entry(Lower<kStripLine1>), Entry(Lower<kStripLine2>), Entry(Lower<kLozenge1>), Entry(Lower<kStaffTip>),
    Entry(Lower<kStaff>), Entry(Lower<kSleeveWhite>), Entry(Lower<kSleeveRed>), Entry(Lower<kCuffZigzag>),
    Entry(Lower<kColumnLine1>), Entry(Lower<kColumnLine2>), Entry(Lower<kOpenSquare>),
    Entry(Lower<kBandEdge>), Entry(Lower<kFold3>), Entry(Lower<kStripWhiteLine>),
    Entry(Lower<kSquare1>), Entry(Lower<kStaffEdge>), Entry(Lower<kPalm>), Entry(Lower<kFingers>),
    Entry(Lower<kRobeRightLine>), Entry(Lower<kSquare2>), Entry(Lower<kLozenge2>), Entry(Lower<kLozenge3>),
    Entry(Lower<kDash1>), Entry(Lower<kDash2>), Entry(Lower<kDot1>), Entry(Lower<kDash3>), Entry(Lower<kDash4>),
    Entry(Lower<kDot2>), Entry(Lower<kDash5>), Entry(Lower<kDash6>), Entry(Lower<kDot3>), Entry(Lower<kDash7>),
    Entry(Lower<kDash8>), Entry(Lower<kDot4>), Entry(Lower<kDash9>), Entry(Lower<kDash10>), Entry(Lower<kDot5>),
    Entry(Lower<kDash11>), Entry(Lower<kDash12>), Entry(Lower<kDash13>), Entry(Lower<kDash14>),
    Entry(Lower<kRedPatch>), Entry(Lower<kCollarTop>), Entry(Lower<kSleeveTop>), Entry(Lower<kRobeZigzag>),
    Entry(Lower<kLeaf>), Entry(Lower<kLeafMidrib>), Entry(Lower<kLeafVein1>), Entry(Lower<kLeafVein2>),
    Entry(Lower<kCrown>), Entry(Lower<kHatLoop1>), Entry(Lower<kHatLoop2>), Entry(Lower<kHatLoop3>),
    Entry(Lower<kOtherBandEdge>),
};

static_assert(std::size(kJackOfClubs) == 176);

}  // namespace

std::span<const CardShape> JackOfClubsShapes() { return kJackOfClubs; }

void DrawJackOfClubs(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kJackOfClubs); }

}  // namespace brelio
