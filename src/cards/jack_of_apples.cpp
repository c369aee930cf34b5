// The Jack of apples: a young man in profile looking left, in a red cap over gold hair, who holds a leaf
// up in his raised fist, with an axe behind his head and a black tunic crossed by chains of red beads;
// the same figure turned by half a turn fills the lower half. Each turned copy is made from the shape
// it copies by a half turn about a point near the card's centre; Turned and TurnedCopy take twice that
// point, so that half units stay whole.

#include "cards/court_card_face.h"
#include "cards/court_cards.h"
#include "cards/suit_marks.h"

#include <iterator>

namespace brelio {

namespace {

using namespace card_authoring;
using namespace card_colour;

constexpr DesignBox kLinkBox = {-100, -100, 100, 100};
constexpr DesignBox kBeadBox = {-150, -150, 150, 150};

// The card and the black tunic; the lower ground bends a little at the shoulder.
constexpr auto kCard = CardGround(50);
constexpr auto kUpperTunic = BezierShape(20, kBlack, kBlack, Fill::Filled, {0, 0},
    {{-3324, 218},
     {-3324, -1500}, {-2500, -2700}, {-700, -2700},
     {0, -2700}, {700, -3618}, {1300, -3618},
     {1800, -3618}, {2082, -3000}, {2082, -2473},
     {2600, -2473}, {3100, -2300}, {3326, -1974},
     {3326, -1247}, {3326, -509}, {3326, 218},
     {1109, 218}, {-1107, 218}, {-3324, 218}});
constexpr auto kLowerTunic = WithPointMoved(
    WithPointMoved(WithPointMoved(Turned(kUpperTunic, {32, 0}), 10, {0, 40}), 11, {0, 40}), 12, {0, 30});

// The collar: two yellow lines with black links edged in yellow between them.
constexpr auto kCollarNeckLine = BezierStroke(120, kYellow, {0, 0},
    {{-896, -2900}, {-300, -2657}, {600, -2657}, {1304, -3007}});
constexpr auto kCollarChestLine = BezierStroke(120, kYellow, {0, 0},
    {{-1246, -2572}, {-300, -2062}, {900, -2062}, {1844, -2450}});
constexpr auto kCollarMiddleLink = PolyShape(100, kYellow, kBlack, Fill::Filled, {291, -2470},
    {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}, {-100, -100}});
constexpr auto kCollarLink1 = RectShape(100, kYellow, kBlack, Fill::Filled, {-499, -2590}, kLinkBox);
constexpr auto kCollarLink2 = RectShape(100, kYellow, kBlack, Fill::Filled, {-99, -2500}, kLinkBox);
constexpr auto kCollarLink3 = RectShape(100, kYellow, kBlack, Fill::Filled, {691, -2500}, kLinkBox);
constexpr auto kCollarLink4 = RectShape(100, kYellow, kBlack, Fill::Filled, {1081, -2560}, kLinkBox);
constexpr auto kCollarTiltedLink = PolyShape(100, kYellow, kBlack, Fill::Filled, {0, 0},
    {{-939, -2822}, {-747, -2770}, {-799, -2578}, {-991, -2630}, {-939, -2822}});
constexpr auto kCollarEndLink = RectShape(100, kYellow, kBlack, Fill::Filled, {1451, -2650}, kLinkBox);

// The chest: a white X with two wavy lines beside it, under a yellow V around a red and a white triangle.
constexpr auto kXLine1 = BezierStroke(120, kWhite, {0, 0},
    {{-1616, -2294}, {-800, -1700}, {400, -1000}, {1250, -465}});
constexpr auto kXLine2 = BezierStroke(120, kWhite, {0, 0},
    {{2399, -2200}, {1500, -1700}, {300, -1000}, {-700, -463}});
constexpr auto kWavyLine1 = BezierStroke(100, kWhite, {0, 0},
    {{-1224, -523},
     {-1182, -586}, {-1006, -760}, {-973, -901},
     {-938, -1041}, {-1069, -1230}, {-1018, -1366},
     {-968, -1501}, {-734, -1584}, {-668, -1714},
     {-600, -1845}, {-623, -2078}, {-614, -2150}});
constexpr auto kWavyLine2 = BezierStroke(100, kWhite, {0, 0},
    {{1961, -2411},
     {1919, -2346}, {1746, -2168}, {1712, -2026},
     {1680, -1884}, {1813, -1696}, {1764, -1557},
     {1715, -1420}, {1482, -1334}, {1416, -1201},
     {1350, -1067}, {1376, -834}, {1367, -760}});
constexpr auto kChestV = BezierStroke(120, kYellow, {0, 0},
    {{-730, -2222},
     {-380, -1700}, {0, -1000}, {370, -635},
     {800, -1000}, {1150, -1700}, {1477, -2222}});
constexpr auto kChestRedTriangle = BezierStroke(150, kRed, {0, 0},
    {{-367, -2086},
     {84, -2086}, {535, -2086}, {986, -2086},
     {761, -1748}, {535, -1411}, {310, -1073},
     {84, -1411}, {-141, -1748}, {-367, -2086}});
constexpr auto kChestWhiteTriangle = PolyStroke(100, kWhite, {0, 0},
    {{36, -1865}, {536, -1865}, {286, -1465}, {36, -1865}});

// The right shoulder: a yellow shoulder line over a white patch with a black zigzag, and a red flame below it.
constexpr auto kShoulderLine = BezierStroke(100, kYellow, {0, 0},
    {{2082, -2473}, {2600, -2473}, {3100, -2300}, {3367, -1974}});
constexpr auto kFlame = BezierShape(20, kRed, kRed, Fill::Filled, {0, 0},
    {{2781, -1847},
     {2935, -1847}, {3213, -1318}, {3200, -1000},
     {3187, -682}, {2866, -295}, {2700, 58},
     {2558, -295}, {2261, -682}, {2274, -1000},
     {2287, -1318}, {2627, -1847}, {2781, -1847}});
constexpr auto kFlameLine = BezierStroke(120, kYellow, {0, 0},
    {{2409, -584},
     {2474, -678}, {2690, -965}, {2800, -1150},
     {2910, -1335}, {3025, -1604}, {3070, -1695}});
constexpr auto kShoulderPatch = BezierShape(20, kBlack, kWhite, Fill::Filled, {0, 0},
    {{2339, -663},
     {2366, -964}, {2360, -1322}, {2420, -1566},
     {2480, -1809}, {2550, -2070}, {2700, -2126},
     {2850, -2182}, {3112, -1977}, {3318, -1903},
     {3318, -1838}, {3318, -1775}, {3318, -1710},
     {2992, -1361}, {2665, -1012}, {2339, -663}});
constexpr auto kPatchZigzag = PolyStroke(100, kBlack, {0, 0},
    {{3177, -2084}, {3265, -1862}, {3001, -1875}, {3088, -1654}, {2824, -1667}, {2912, -1445}, {2648, -1458},
     {2735, -1237}, {2471, -1250}, {2559, -1028}});

// The axe: a gold shaft with a crimson strip along the right edge and a gold head whose silver back is
// striped. The lower head is drawn twice, the second time one unit higher, and its back reaches a little
// further at the lower tip.
constexpr auto kShaft = PolyShape(20, kBlack, kGold, Fill::Filled, {0, 0},
    {{3352, -5328}, {3012, -5128}, {3012, -2128}, {3352, -2128}});
constexpr auto kShaftStripe = PolyShape(20, kBlack, kCrimson, Fill::Filled, {0, 0},
    {{3352, -5228}, {3102, -5028}, {3102, -2028}, {3352, -2028}});
constexpr auto kAxeBlade = BezierShape(50, kBlack, kGold, Fill::Filled, {0, 0},
    {{2999, -4700},
     {2800, -4800}, {2600, -5050}, {2450, -5240},
     {2150, -5000}, {1984, -4700}, {1984, -4370},
     {1984, -4000}, {2150, -3700}, {2450, -3500},
     {2600, -3700}, {2800, -3900}, {2999, -4000},
     {2999, -4233}, {2999, -4467}, {2999, -4700}});
constexpr auto kAxeSilverBack = BezierShape(20, kBlack, kSilver, Fill::Filled, {0, 0},
    {{2280, -5025},
     {2130, -4900}, {1961, -4650}, {1961, -4337},
     {1961, -4000}, {2100, -3760}, {2250, -3648},
     {2290, -3700}, {2321, -3800}, {2300, -3900},
     {2210, -4100}, {2190, -4300}, {2200, -4500},
     {2210, -4700}, {2321, -4800}, {2321, -4900},
     {2321, -4950}, {2300, -5000}, {2280, -5025}});
constexpr auto kLowerAxeSilverBack =
    WithPointMoved(WithPointMoved(Turned(kAxeSilverBack, {-2, 70}), 5, {0, -28}), 6, {0, -28});
constexpr auto kAxeNotchLine = PolyStroke(50, kBlack, {0, 0},
    {{2304, -5045}, {2400, -4600}, {2484, -4325}, {2400, -4050}, {2304, -3605}});
constexpr auto kAxeStripe1 = PolyStroke(30, kBlack, {0, 0}, {{2151, -4850}, {2091, -4100}});
constexpr auto kAxeStripe2 = PolyStroke(30, kBlack, {0, 0}, {{2211, -5000}, {2151, -3772}});
constexpr auto kAxeStripe3 = PolyStroke(30, kBlack, {0, 0}, {{2211, -4300}, {2211, -3664}});

// The raised fist with the leaf it holds. The lower fist is a little shorter at the wrist.
constexpr auto kLeafBlade = BezierShape(20, kBlack, kGreen, Fill::Filled, {0, 0},
    {{-2639, -2508},
     {-2605, -2695}, {-2625, -2919}, {-2536, -3068},
     {-2447, -3216}, {-2283, -3322}, {-2106, -3397},
     {-1930, -3471}, {-1686, -3476}, {-1475, -3515},
     {-1536, -3320}, {-1564, -3089}, {-1659, -2929},
     {-1753, -2769}, {-1881, -2623}, {-2044, -2553},
     {-2207, -2483}, {-2441, -2523}, {-2639, -2508}});
constexpr auto kLeafMidrib = BezierStroke(50, kBlack, {0, 0},
    {{-2580, -2654}, {-2200, -2900}, {-1850, -3250}, {-1530, -3519}});
constexpr auto kLeafVein1 = PolyStroke(50, kBlack, {0, 0}, {{-1934, -3281}, {-1640, -3277}, {-1689, -3095}});
constexpr auto kLeafVein2 = PolyStroke(50, kBlack, {0, 0}, {{-2166, -3200}, {-1842, -3172}, {-1861, -2967}});
constexpr auto kLeafVein3 = PolyStroke(50, kBlack, {0, 0}, {{-2374, -3100}, {-2044, -3068}, {-2056, -2858}});
constexpr auto kFist = BezierShape(50, kBlack, kWhite, Fill::Filled, {0, 0},
    {{-2650, -2640},
     {-2950, -2673}, {-3170, -2450}, {-3170, -2200},
     {-3170, -1900}, {-3000, -1700}, {-2750, -1639},
     {-2550, -1639}, {-2300, -1660}, {-2200, -1900},
     {-2159, -2150}, {-2350, -2673}, {-2650, -2640}});
constexpr auto kLowerFist =
    WithPointMoved(WithPointMoved(WithPointMoved(Turned(kFist, {0, -1}), 6, {0, 55}), 7, {0, 55}), 8, {0, 55});
constexpr auto kFingerLines = BezierStroke(50, kBlack, {0, 0},
    {{-3129, -1916},
     {-3129, -2101}, {-3129, -2285}, {-3129, -2470},
     {-3129, -2560}, {-2944, -2560}, {-2944, -2470},
     {-2944, -2313}, {-2944, -2157}, {-2944, -2000},
     {-2944, -2183}, {-2944, -2367}, {-2944, -2550},
     {-2944, -2640}, {-2759, -2640}, {-2759, -2550},
     {-2759, -2367}, {-2759, -2183}, {-2759, -2000},
     {-2759, -2193}, {-2759, -2387}, {-2759, -2580},
     {-2759, -2670}, {-2574, -2670}, {-2574, -2580},
     {-2574, -2387}, {-2574, -2193}, {-2574, -2000},
     {-2574, -2183}, {-2574, -2367}, {-2574, -2550},
     {-2574, -2640}, {-2389, -2640}, {-2389, -2550},
     {-2389, -2339}, {-2389, -2127}, {-2389, -1916}});
constexpr auto kThumb = BezierShape(50, kBlack, kWhite, Fill::Filled, {0, 0},
    {{-2811, -2320},
     {-2811, -2420}, {-2740, -2450}, {-2620, -2450},
     {-2450, -2450}, {-2330, -2615}, {-2220, -2600},
     {-2159, -2590}, {-2159, -2300}, {-2180, -2100},
     {-2200, -1893}, {-2450, -2050}, {-2600, -2200},
     {-2700, -2240}, {-2811, -2240}, {-2811, -2320}});

// The sleeves, given by the lower one. The upper sleeve is a little shorter under the fist and its long
// fold starts lower; the lower zigzag is drawn twice, the second time 3 units right and 2 down.
constexpr auto kSleeveArc = BezierStroke(120, kBlack, {0, 0},
    {{-2811, -1597}, {-3311, -1350}, {-3311, -800}, {-2950, -539}});
constexpr auto kLowerSleeveZigzag = PolyStroke(120, kBlack, {0, 0},
    {{1980, 1875}, {1914, 1528}, {2236, 1431}, {2170, 1084}, {2492, 986}, {2426, 639}, {2749, 542},
     {2683, 195}, {3005, 97}, {2939, -250}, {3261, -347}});
constexpr auto kLowerSleeveZigzagAgain = MovedTo(kLowerSleeveZigzag, {3, 2});
constexpr auto kLowerSleevePanel = BezierShape(20, kBlack, kGold, Fill::Filled, {0, 0},
    {{3348, 2001},
     {3348, 1151}, {3348, 251}, {3348, -449},
     {3348, -850}, {2700, -850}, {2350, -729},
     {1658, -399}, {1658, 1551}, {2100, 2141},
     {2400, 2240}, {3000, 2240}, {3348, 2001}});
constexpr auto kUpperSleevePanel = WithPointMoved(
    WithPointMoved(WithPointMoved(Turned(kLowerSleevePanel, {0, 51}), 9, {0, 40}), 10, {0, 76}), 11, {0, 76});
constexpr auto kLowerSleeveEdge = PolyShape(20, kBlack, kRed, Fill::Filled, {0, 0},
    {{3349, 1675}, {2900, 1675}, {2611, 1488}, {2900, 1300}, {2611, 1112}, {2900, 925}, {2611, 738},
     {2900, 550}, {2611, 362}, {2900, 175}, {3349, 175}});
constexpr auto kLowerSleeveLongArc = BezierStroke(120, kBlack, {0, 0},
    {{2600, 1939}, {2343, 998}, {2800, -2}, {3287, -81}});
constexpr auto kUpperSleeveLongArc = WithPointMoved(Turned(kLowerSleeveLongArc, {0, -2}), 0, {0, 159});

// The head: the face in profile looking left, its features, the cap with its notches and band, the hair.
constexpr auto kFace = BezierShape(60, kBlack, kWhite, Fill::Filled, {-1078, -4851},
    {{26, -225},
     {0, 476}, {-170, 952}, {-303, 1000},
     {-303, 1073}, {-197, 1194}, {-91, 1194},
     {44, 1646}, {-61, 1859}, {-31, 1859},
     {516, 2099}, {1619, 1707}, {1814, 1406},
     {1814, 635}, {1489, -136}, {1150, -246}});
constexpr auto kMoustache = BezierStroke(60, kBlack, {0, 0},
    {{-972, -3640},
     {-850, -3720}, {-620, -3700}, {-472, -3845},
     {-540, -3660}, {-800, -3585}, {-972, -3640}});
constexpr auto kMouth = PolyStroke(100, kBlack, {0, 0}, {{-1184, -3504}, {-912, -3654}});
constexpr auto kNostril = BezierStroke(60, kBlack, {0, 0},
    {{-1229, -3787}, {-1180, -3946}, {-1000, -3946}, {-917, -3850}});
constexpr auto kEye = BezierStroke(60, kBlack, {0, 0},
    {{-1049, -4530},
     {-900, -4712}, {-650, -4700}, {-535, -4560},
     {-650, -4380}, {-900, -4350}, {-1049, -4530}});
constexpr auto kEyebrow = BezierStroke(60, kBlack, {0, 0},
    {{-1002, -4740},
     {-900, -4833}, {-750, -4833}, {-650, -4800},
     {-580, -4780}, {-520, -4750}, {-473, -4712}});
constexpr auto kPupil = BezierShape(50, kBlack, kBlack, Fill::Filled, {0, 0},
    {{-936, -4647},
     {-884, -4647}, {-884, -4395}, {-936, -4395},
     {-988, -4395}, {-988, -4647}, {-936, -4647}});
constexpr auto kCap = BezierShape(20, kBlack, kRed, Fill::Filled, {0, 0},
    {{-1511, -5000},
     {-1450, -5400}, {-1200, -5743}, {-700, -5743},
     {200, -5743}, {1200, -5743}, {1800, -5680},
     {2100, -5640}, {2289, -5550}, {2289, -5450},
     {1500, -5100}, {0, -4943}, {-1511, -5000}});
constexpr auto kCapNotch1 = PolyStroke(120, kWhite, {0, 0},
    {{-1281, -5746}, {-1181, -5296}, {-1031, -5296}, {-931, -5741}});
constexpr auto kCapNotch2 = PolyStroke(120, kWhite, {0, 0}, {{150, -5743}, {250, -5296}, {400, -5296}, {500, -5746}});
constexpr auto kCapNotch3 = PolyStroke(120, kWhite, {0, 0},
    {{1528, -5741}, {1628, -5296}, {1778, -5296}, {1878, -5746}});
constexpr auto kCapBand = BezierShape(20, kBlack, kBlack, Fill::Filled, {0, 0},
    {{-1191, -4950},
     {-1191, -5030}, {-1191, -5110}, {-1191, -5190},
     {-300, -5381}, {900, -5381}, {1709, -5150},
     {1709, -5010}, {1709, -4870}, {1709, -4731},
     {900, -4800}, {-300, -5000}, {-1191, -4950}});
constexpr auto kNeckLock1 = BezierStroke(100, kYellow, {0, 0},
    {{1233, -3317}, {300, -3317}, {-199, -2867}, {-60, -3000}});
constexpr auto kNeckLock2 = BezierStroke(100, kYellow, {0, 0},
    {{900, -3290}, {350, -3260}, {-50, -3100}, {0, -3060}});
constexpr auto kNeckLock3 = BezierStroke(100, kYellow, {0, 0},
    {{760, -3250}, {450, -3230}, {250, -3150}, {200, -3120}});
constexpr auto kHair = BezierShape(60, kBlack, kGold, Fill::Filled, {0, 0},
    {{-311, -4800},
     {-100, -5000}, {300, -5023}, {700, -5023},
     {1300, -5023}, {1750, -4700}, {1800, -4200},
     {1850, -3700}, {2000, -3200}, {2504, -2750},
     {2504, -2594}, {1800, -2594}, {1400, -2700},
     {1000, -2800}, {600, -3000}, {450, -3400},
     {300, -3800}, {-311, -4300}, {-311, -4800}});
constexpr auto kHairStrand1 = BezierStroke(60, kBlack, {0, 0},
    {{58, -4700}, {300, -4300}, {400, -3900}, {600, -3500}});
constexpr auto kHairStrand2 = BezierStroke(60, kBlack, {0, 0},
    {{500, -5123}, {1000, -4500}, {900, -3800}, {1300, -3100}});
constexpr auto kHairStrand3 = BezierStroke(60, kBlack, {0, 0},
    {{1000, -5000}, {1500, -4300}, {1400, -3500}, {1700, -2800}});
constexpr auto kHairStrand4 = BezierStroke(60, kBlack, {0, 0},
    {{1450, -4900}, {1700, -3800}, {1900, -2349}, {2335, -2750}});
constexpr auto kHairCurl = BezierStroke(60, kBlack, {0, 0},
    {{1305, -4843},
     {1700, -4500}, {1750, -3800}, {1800, -3300},
     {1850, -2900}, {2200, -2714}, {2330, -2900},
     {2383, -3050}, {2250, -3250}, {2100, -3150},
     {1980, -3070}, {2050, -2900}, {2170, -2950},
     {2250, -2990}, {2200, -3100}, {2130, -3070}});

// The middle: the band of white lines, toothed rails and three slanted red bars, the chain of beads on
// each side with a yellow zigzag and two hooks, and a long white arc outside it.
constexpr auto kBandLine = PolyStroke(100, kWhite, {0, 0}, {{-615, -447}, {1315, -447}});
constexpr auto kRail = PolyShape(60, kWhite, kWhite, Fill::Filled, {0, 0},
    {{-688, -341}, {1212, -341}, {1212, -281}, {1100, -221}, {988, -281}, {877, -221}, {765, -281},
     {653, -221}, {541, -281}, {430, -221}, {318, -281}, {206, -221}, {94, -281}, {-17, -221}, {-129, -281},
     {-241, -221}, {-353, -281}, {-464, -221}, {-576, -281}, {-688, -281}, {-688, -341}});
constexpr auto kRedBar = PolyShape(20, kRed, kRed, Fill::Filled, {-564, -18},
    {{-342, 115}, {84, -115}, {284, -115}, {-142, 115}, {-342, 115}});
constexpr auto kMiddleRedBar = MovedTo(kRedBar, {36, -18});
constexpr auto kRightRedBar = MovedTo(kRedBar, {636, -18});
constexpr auto kBead1 = EllipseShape(150, kRed, kWhite, {-986, -957}, kBeadBox);
constexpr auto kBead2 = EllipseShape(150, kRed, kWhite, {-1211, -613}, kBeadBox);
constexpr auto kBead3 = EllipseShape(150, kRed, kWhite, {-1401, -271}, kBeadBox);
constexpr auto kBead4 = EllipseShape(150, kRed, kWhite, {-1556, 70}, kBeadBox);
constexpr auto kBead5 = EllipseShape(150, kRed, kWhite, {-1677, 409}, kBeadBox);
constexpr auto kBead6 = EllipseShape(150, kRed, kWhite, {-1764, 747}, kBeadBox);
constexpr auto kBead7 = EllipseShape(150, kRed, kWhite, {-1816, 1083}, kBeadBox);
constexpr auto kBead8 = EllipseShape(150, kRed, kWhite, {-1833, 1417}, kBeadBox);
constexpr auto kZigzag = BezierStroke(100, kYellow, {0, 0},
    {{-795, -792},
     {-781, -690}, {-768, -588}, {-754, -486},
     {-884, -458}, {-1015, -430}, {-1145, -402},
     {-1131, -300}, {-1118, -199}, {-1104, -97},
     {-1234, -69}, {-1365, -41}, {-1495, -13},
     {-1481, 89}, {-1468, 191}, {-1454, 293}});
constexpr auto kSmallHook = BezierStroke(100, kYellow, {0, 0},
    {{1594, -1064}, {1560, -832}, {1217, -832}, {1217, -1000}});
constexpr auto kLargeHook = BezierStroke(100, kYellow, {0, 0},
    {{1735, -560}, {1100, -516}, {979, -798}, {1200, -798}});
constexpr auto kWhiteArc = BezierStroke(120, kWhite, {0, 0},
    {{-987, -1434}, {-2100, -900}, {-2702, 800}, {-1900, 1968}});

// The apple mark in the top left corner.
constexpr auto kMarkBody = suit_marks::AppleMarkBody({-2334, -5066});
constexpr auto kMarkStem = suit_marks::AppleMarkStem({-2570, -5400});
constexpr auto kMarkLeaf = suit_marks::AppleMarkLeaf({-1798, -5386});
constexpr auto kMarkVein = suit_marks::AppleMarkVein({-2437, -5414});

constexpr CardShape kJackOfApples[] = {
    // 0: the card, the tunic grounds, the axe shaft and the collar lines
    Entry(kCard), Entry(kUpperTunic), Entry(kLowerTunic), Entry(TurnedCopy<kShoulderLine, 16, 0>), Entry(kShaft),
    Entry(kShaftStripe), Entry(kCollarNeckLine), Entry(kCollarChestLine),
    // 8: the upper chest and shoulder, the held leaf and the fist
    Entry(kShoulderLine), Entry(kXLine1), Entry(kXLine2), Entry(kChestV), Entry(kChestRedTriangle),
    Entry(kChestWhiteTriangle), Entry(kAxeBlade), Entry(kWavyLine1), Entry(kWavyLine2), Entry(kRedBar),
    Entry(kWhiteArc), Entry(kFlame), Entry(kShoulderPatch), Entry(kLeafBlade), Entry(kLeafMidrib), Entry(kLeafVein1),
    Entry(kLeafVein2), Entry(kLeafVein3), Entry(kFist), Entry(kFingerLines), Entry(kThumb), Entry(kAxeSilverBack),
    Entry(kFlameLine), Entry(kAxeNotchLine),
    // 32: lower copies of the axe head, the flame and the tunic lines
    Entry(TurnedCopy<kAxeBlade, -2, 1>), Entry(TurnedCopy<kFlame, -9, 90>), Entry(TurnedCopy<kFlameLine, -9, 87>),
    Entry(TurnedCopy<kAxeNotchLine, -2, 1>), Entry(TurnedCopy<kWavyLine1, -10, 120>),
    Entry(TurnedCopy<kWavyLine2, -9, 121>), Entry(TurnedCopy<kXLine1, -4, 118>), Entry(TurnedCopy<kXLine2, -9, 121>),
    // 40: zigzags, the patch zigzag, the band lines, the apple marks and the axe head drawn again
    Entry(kZigzag), Entry(TurnedCopy<kZigzag, -10, 86>), Entry(kPatchZigzag), Entry(kBandLine),
    Entry(TurnedCopy<kBandLine, -9, -5>), Entry(kMarkBody), Entry(kMarkStem), Entry(kMarkLeaf), Entry(kMarkVein),
    Entry(TurnedCopy<kAxeBlade, -2, 0>), Entry(kLowerAxeSilverBack), Entry(TurnedCopy<kAxeNotchLine, -2, 0>),
    Entry(TurnedCopy<kMarkBody, -10, -5>), Entry(TurnedCopy<kMarkStem, -10, -5>),
    Entry(TurnedCopy<kMarkLeaf, -10, -5>), Entry(TurnedCopy<kMarkVein, -10, -5>),
    // 56: the axe stripes, the sleeve arc, the bead chains with their hooks and the lower hand
    Entry(kAxeStripe1), Entry(kAxeStripe2), Entry(kSleeveArc), Entry(kAxeStripe3),
    Entry(TurnedCopy<kAxeStripe1, 0, 41>), Entry(TurnedCopy<kAxeStripe2, 0, 41>),
    Entry(TurnedCopy<kAxeStripe3, 0, 41>), Entry(kBead1), Entry(kBead2), Entry(kBead3), Entry(kBead4), Entry(kBead5),
    Entry(kBead6), Entry(kBead7), Entry(kBead8), Entry(kSmallHook), Entry(TurnedCopy<kBead1, 0, 90>),
    Entry(TurnedCopy<kBead2, 0, 90>), Entry(TurnedCopy<kBead3, 0, -2>), Entry(TurnedCopy<kBead4, 0, -2>),
    Entry(TurnedCopy<kBead5, 0, -2>), Entry(TurnedCopy<kBead6, 0, 90>), Entry(TurnedCopy<kBead7, 0, 90>),
    Entry(TurnedCopy<kBead8, 0, 90>), Entry(kLargeHook), Entry(TurnedCopy<kWhiteArc, 0, 185>),
    Entry(TurnedCopy<kLeafBlade, 0, 91>), Entry(TurnedCopy<kLeafMidrib, 0, -1>), Entry(TurnedCopy<kLeafVein1, 0, 91>),
    Entry(TurnedCopy<kLeafVein2, 0, 91>), Entry(TurnedCopy<kLeafVein3, 0, -1>), Entry(kLowerFist),
    Entry(TurnedCopy<kFingerLines, 0, -1>), Entry(TurnedCopy<kThumb, 0, -1>),
    // 90: the upper collar links and the upper head
    Entry(kCollarMiddleLink), Entry(kCollarLink1), Entry(kCollarLink2), Entry(kCollarLink3), Entry(kCollarLink4),
    Entry(kCollarTiltedLink), Entry(kCollarEndLink), Entry(kFace), Entry(kCap), Entry(kCapNotch1), Entry(kCapNotch2),
    Entry(kCapNotch3), Entry(kMoustache), Entry(kMouth), Entry(kNostril), Entry(kEye), Entry(kEyebrow), Entry(kPupil),
    Entry(kNeckLock1), Entry(kNeckLock2), Entry(kNeckLock3), Entry(kHair), Entry(kHairStrand1), Entry(kHairStrand2),
    Entry(kHairStrand3), Entry(kHairStrand4), Entry(kHairCurl), Entry(kCapBand),
    // 118: the lower collar and chest
    Entry(TurnedCopy<kCollarNeckLine, 0, 3>), Entry(TurnedCopy<kCollarChestLine, 0, 3>),
    Entry(TurnedCopy<kChestV, 0, 3>), Entry(TurnedCopy<kChestRedTriangle, 0, 3>),
    Entry(TurnedCopy<kChestWhiteTriangle, 0, 3>), Entry(TurnedCopy<kCollarMiddleLink, 0, 3>),
    Entry(TurnedCopy<kCollarLink1, 0, 3>), Entry(TurnedCopy<kCollarLink2, 0, 3>),
    Entry(TurnedCopy<kCollarLink3, 0, 3>), Entry(TurnedCopy<kCollarLink4, 0, 3>),
    Entry(TurnedCopy<kCollarTiltedLink, 0, 3>), Entry(TurnedCopy<kCollarEndLink, 0, 3>),
    // 130: the lower head
    Entry(TurnedCopy<kFace, 0, 0>), Entry(TurnedCopy<kCap, 0, 0>), Entry(TurnedCopy<kCapNotch1, 0, 0>),
    Entry(TurnedCopy<kCapNotch2, 0, 0>), Entry(TurnedCopy<kCapNotch3, 0, 0>), Entry(TurnedCopy<kMoustache, 0, 0>),
    Entry(TurnedCopy<kMouth, 0, 0>), Entry(TurnedCopy<kNostril, 0, 0>), Entry(TurnedCopy<kEye, 0, 0>),
    Entry(TurnedCopy<kEyebrow, 0, 0>), Entry(TurnedCopy<kPupil, 0, 0>), Entry(TurnedCopy<kNeckLock1, 0, 0>),
    Entry(TurnedCopy<kNeckLock2, 0, 0>), Entry(TurnedCopy<kNeckLock3, 0, 0>), Entry(TurnedCopy<kHair, 0, 0>),
    Entry(TurnedCopy<kCapBand, 0, 0>),
    // 146: the lower axe shaft, shoulder and sleeve
    Entry(TurnedCopy<kShaft, 16, 0>), Entry(TurnedCopy<kShaftStripe, 16, 0>),
    Entry(TurnedCopy<kShoulderPatch, 32, 0>), Entry(TurnedCopy<kPatchZigzag, 32, 0>), Entry(kLowerSleeveZigzag),
    Entry(kLowerSleevePanel), Entry(kLowerSleeveEdge), Entry(kLowerSleeveLongArc), Entry(kLowerSleeveZigzagAgain),
    Entry(TurnedCopy<kSleeveArc, 0, -2>),
    // 156: the band rails and bars, the left hooks, the upper sleeve and the lower hair lines
    Entry(kRail), Entry(TurnedCopy<kRail, 32, 0>), Entry(kMiddleRedBar), Entry(kRightRedBar),
    Entry(TurnedCopy<kSmallHook, 32, 0>), Entry(TurnedCopy<kLargeHook, 32, 0>), Entry(kUpperSleevePanel),
    Entry(TurnedCopy<kLowerSleeveEdge, 0, -2>), Entry(kUpperSleeveLongArc),
    Entry(TurnedCopy<kLowerSleeveZigzagAgain, 0, -2>), Entry(TurnedCopy<kHairStrand1, 32, 0>),
    Entry(TurnedCopy<kHairStrand2, 32, 0>), Entry(TurnedCopy<kHairStrand3, 32, 0>),
    Entry(TurnedCopy<kHairStrand4, 32, 0>), Entry(TurnedCopy<kHairCurl, 32, 0>),
};

static_assert(std::size(kJackOfApples) == 171);

}  // namespace

std::span<const CardShape> JackOfApplesShapes() { return kJackOfApples; }

void DrawJackOfApples(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kJackOfApples); }

}  // namespace brelio
