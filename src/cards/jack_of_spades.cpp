// The Jack of spades: a young man in profile facing right, in a red cap, yellow
// curls falling to his shoulders; a large red sleeve on the left, his fist holding a
// short jewelled staff on the right, a belt across the middle, and the same figure
// turned by half a turn below. Several lower copies turn about points a few units off
// the card centre, and a few follow the turned lines only roughly: they are kept so.

#include "cards/court_card_face.h"
#include "cards/court_cards.h"
#include "cards/suit_marks.h"

#include <iterator>

namespace brelio {

namespace {

using namespace card_authoring;
using namespace card_colour;

// Builds the Jack of spades as a fixed list of 180 shapes. JackOfSpadesShapes hands the list out,
// and DrawJackOfSpades draws it through DrawCourtCardFace. The lower fist, doublet, forearm trims
// and beads are stored, and their upper twins are TurnedCopy entries; the tunic, head, sleeve,
// bands and belt are stored as upper shapes instead. Some entries pass non-zero pairs to
// TurnedCopy or Turned, and some lower shapes are reworked with WithPointMoved and Reversed, so
// those copies do not follow their source exactly.
constexpr auto kCard = CardGround(60);

// --- the lower fist and the lower doublet; the upper ones are their turned copies ----------
constexpr auto kLowerFistBack = BezierShape(50, kBlack, kWhite, Fill::Filled, {0, 0},
    {{-2600, 2917}, {-2900, 2917}, {-3200, 2900}, {-3308, 2700}, {-3308, 2500}, {-3300, 2250}, {-3150, 2097},
     {-2900, 2097}, {-2600, 2097}, {-2500, 2250}, {-2451, 2450}, {-2451, 2800}, {-2600, 2917}});
// Closes back on its first point (−3253, 2880). The knuckles reach x −2598 at most, inside
// kLowerFistBack's right edge at −2451. It is listed between kLowerFistBack and kLowerThumb, at
// index 2.
constexpr auto kLowerFingers = BezierShape(60, kBlack, kWhite, Fill::Filled, {0, 0},
    {{-3253, 2880}, {-3096, 2880}, {-2940, 2880}, {-2783, 2880}, {-2644, 2880}, {-2644, 2690}, {-2783, 2690},
     {-2829, 2700}, {-2773, 2700}, {-2736, 2690}, {-2598, 2690}, {-2598, 2500}, {-2736, 2500}, {-2783, 2510},
     {-2792, 2510}, {-2755, 2500}, {-2616, 2500}, {-2616, 2310}, {-2755, 2310}, {-2801, 2320}, {-2838, 2320},
     {-2801, 2310}, {-2663, 2310}, {-2663, 2123}, {-2801, 2123}, {-2936, 2125}, {-3072, 2128}, {-3207, 2130},
     {-3293, 2200}, {-3281, 2300}, {-3293, 2400}, {-3272, 2480}, {-3293, 2560}, {-3281, 2640}, {-3293, 2730},
     {-3286, 2780}, {-3272, 2820}, {-3263, 2850}, {-3258, 2870}, {-3253, 2880}});
// Reaches right to x −2214, past kLowerFistBack's −2451, and down to y 3070. The upper thumb is
// its TurnedCopy at index 21.
constexpr auto kLowerThumb = BezierShape(60, kBlack, kWhite, Fill::Filled, {0, 0},
    {{-3205, 2600}, {-3150, 2950}, {-2900, 3070}, {-2650, 3050}, {-2450, 3030}, {-2214, 2900}, {-2214, 2720},
     {-2214, 2560}, {-2400, 2560}, {-2550, 2640}, {-2700, 2720}, {-2850, 2700}, {-2950, 2560}, {-3050, 2420},
     {-3150, 2326}, {-3205, 2600}});
// Black ground from a straight top at y −100 down to a curved hem, with straight sides at x ±3325.
// The hem rises to y 2500 under the middle (x −500 to 500) and falls to 3253 between x ±2000 and
// ±3000. The upper doublet is its TurnedCopy at index 5.
constexpr auto kLowerDoublet = BezierShape(20, kBlack, kBlack, Fill::Filled, {0, 0},
    {{3325, 2600}, {3000, 3253}, {2000, 3253}, {1300, 3200}, {900, 3150}, {500, 2500}, {0, 2500},
     {-500, 2500}, {-900, 3150}, {-1400, 3200}, {-2000, 3253}, {-3000, 3253}, {-3325, 2600}, {-3325, 1700},
     {-3325, 800}, {-3325, -100}, {-1108, -100}, {1108, -100}, {3325, -100}});

// --- the upper tunic front -------------------------------------------------------------------
constexpr auto kTunicFront = BezierShape(30, kBlack, kRed, Fill::Filled, {0, 0},
    {{-1440, -3259}, {-1200, -3200}, {-950, -3100}, {-809, -3040}, {-300, -2560}, {750, -2560}, {1307, -3040},
     {1400, -3100}, {1450, -3200}, {1470, -3259}, {1470, -2500}, {1380, -1800}, {1350, -1246}, {500, -1246},
     {-500, -1246}, {-1340, -1246}});
// Dark red and 200 wide, running from (−1124, −1359) up over the neck and back down to (1154,
// −1359). That puts it 316 in from each side of the tunic front and 113 above the front's bottom
// at y −1246.
constexpr auto kTunicBorder = BezierStroke(200, kDarkRed, {0, 0},
    {{-1124, -1359}, {-1124, -2000}, {-1124, -2600}, {-1000, -2999}, {-400, -2300}, {500, -2300}, {1050, -2999},
     {1154, -2600}, {1154, -2000}, {1154, -1359}});
// A smaller arch inside kTunicBorder with the same open bottom at y −1411, from x −406 to 674. It
// is listed at 146 among the belt shapes, far from kTunicBorder at 7.
constexpr auto kSmallBorder = BezierStroke(100, kDarkRed, {0, 0},
    {{-406, -1411}, {-406, -1800}, {-380, -2150}, {-150, -2309}, {150, -2309}, {500, -2309}, {650, -2050},
     {674, -1800}, {674, -1600}, {674, -1411}});
// Follows the tunic front's neck curve 30 to 39 units lower: its end (−809, −3001) against (−809,
// −3040), and its control points at y −2530 against −2560. Larger y lies towards the card's foot,
// since the ornaments stand on the top edge at y −5763.
constexpr auto kNeckline = BezierStroke(120, kYellow, {0, 0},
    {{-809, -3001}, {-300, -2530}, {750, -2530}, {1307, -3001}});

// --- the upper head: profile, cap, features and hair -----------------------------------------
constexpr auto kFace = BezierShape(60, kBlack, kWhite, Fill::Filled, {-353, -4952},
    {{2288, 0}, {2204, 476}, {2290, 910}, {2500, 979}, {2430, 1073}, {2320, 1110}, {2211, 1152}, {2160, 1499},
     {2202, 1796}, {1731, 1754}, {1310, 1742}, {774, 1560}, {474, 1112}, {474, 635}, {799, -136}, {1124, -136}});
// The top edge runs straight along y −5763 from x −1419 to 2563. The lower cap is drawn twice:
// first with TurnedCopy pairs (14, 3) at index 31, and again with (0, 0) at 113.
constexpr auto kCrown = BezierShape(20, kBlack, kRed, Fill::Filled, {0, 0},
    {{-1419, -5763}, {-200, -5763}, {1300, -5763}, {2563, -5763}, {2563, -5400}, {2300, -5100}, {1900, -5063},
     {1000, -5063}, {0, -5070}, {-1100, -5100}, {-1400, -5200}, {-1419, -5500}, {-1419, -5763}});
// Open squares standing on the card's top edge.
constexpr auto kOrnament1 = PolyStroke(120, kBlack, {0, 0},
    {{1976, -5766}, {1848, -5407}, {1214, -5534}, {1235, -5766}});
// Each ornament is an open three-sided stroke whose ends rest near y −5763. In the first drawing
// of the lower cap, kOrnament1 turns with the pair (12, 0), while kOrnament2 and kOrnament3 use
// (14, 3).
constexpr auto kOrnament2 = PolyStroke(120, kBlack, {0, 0}, {{928, -5763}, {907, -5530}, {251, -5488}, {166, -5763}});
constexpr auto kOrnament3 = PolyStroke(120, kBlack, {0, 0},
    {{-176, -5763}, {-49, -5463}, {-643, -5381}, {-876, -5763}});
// Slopes from y −5346 at its left end (x −965) down to −4851 at its right end (x 2061). It is
// listed at 79, after the hair, far from kCrown at 9.
constexpr auto kCapBand = BezierShape(20, kBlack, kBlack, Fill::Filled, {0, 0},
    {{-965, -5346}, {0, -5330}, {1200, -5250}, {2061, -5120}, {2061, -5000}, {2040, -4900}, {1950, -4851},
     {1200, -4950}, {0, -5050}, {-965, -5080}, {-965, -5150}, {-965, -5250}, {-965, -5346}});
// The upper kMoustache sits at 13, but its TurnedCopy is at 178, among the staff shapes, outside
// the lower head at 112 to 133.
constexpr auto kMoustache = BezierStroke(60, kBlack, {0, 0},
    {{1767, -3800}, {1600, -3680}, {1350, -3680}, {1220, -3780}, {1153, -3850}, {1180, -3925}, {1270, -3895}});
// A single straight stroke from (1803, −3655) down and left to (1531, −3505), just below the
// moustache's start at (1767, −3800).
constexpr auto kMouth = PolyStroke(100, kBlack, {0, 0}, {{1803, -3655}, {1531, -3505}});
constexpr auto kNostril = BezierStroke(60, kBlack, {0, 0},
    {{1824, -3900}, {1700, -4047}, {1512, -4010}, {1580, -3888}});
// A closed stroke ending on its start (1230, −4560). kPupil fills x 1495 to 1729 and y −4648 to
// −4396, its right side close to the eye's rightmost point near x 1752.
constexpr auto kEye = BezierStroke(60, kBlack, {0, 0},
    {{1230, -4560}, {1400, -4706}, {1640, -4700}, {1752, -4580}, {1640, -4389}, {1400, -4389}, {1230, -4560}});
constexpr auto kEyebrow = BezierStroke(60, kBlack, {0, 0},
    {{1027, -4640}, {1200, -4790}, {1450, -4833}, {1600, -4810}, {1690, -4790}, {1727, -4680}, {1700, -4528}});
constexpr auto kPupil = BezierShape(50, kBlack, kBlack, Fill::Filled, {0, 0},
    {{1495, -4522}, {1495, -4648}, {1729, -4648}, {1729, -4522}, {1729, -4396}, {1495, -4396}, {1495, -4522}});
// The white ruff under the chin is the card itself, crossed by four pleat lines.
constexpr auto kPleat1 = PolyStroke(60, kBlack, {0, 0}, {{1234, -3009}, {150, -3537}});
// The four pleats all run up to the left and get shorter in turn, with x spans of 1084, 806, 688
// and 462. Their lower copies are split: pleats 1 and 2 at 121 and 122, and pleats 3 and 4 at 131
// and 132.
constexpr auto kPleat2 = PolyStroke(60, kBlack, {0, 0}, {{1154, -2836}, {348, -3220}});
constexpr auto kPleat3 = PolyStroke(60, kBlack, {0, 0}, {{984, -2745}, {296, -3129}});
constexpr auto kPleat4 = PolyStroke(60, kBlack, {0, 0}, {{731, -2691}, {269, -3035}});
// Yellow fill with a yellow edge behind the locks, spanning x −1444 to 623 and y −5035 to −3077.
// It is listed at 72, just before kLock1 at 73.
constexpr auto kHairMass = BezierShape(30, kYellow, kYellow, Fill::Filled, {0, 0},
    {{-1431, -4297}, {-1444, -4554}, {-672, -5035}, {-400, -5022}, {-128, -5009}, {597, -4456}, {610, -4198},
     {623, -3941}, {-29, -3077}, {-301, -3090}, {-573, -3103}, {-1418, -4039}, {-1431, -4297}});
// Six locks, each ending in a curl at the shoulder.
constexpr auto kLock1 = BezierShape(60, kBlack, kYellow, Fill::Filled, {0, 0},
    {{-1424, -4656}, {-1509, -4556}, {-1477, -4193}, {-1522, -3994}, {-1567, -3794}, {-1735, -3475}, {-1722, -3326},
     {-1709, -3177}, {-1512, -3013}, {-1436, -3001}, {-1360, -2989}, {-1219, -3190}, {-1215, -3245}, {-1211, -3299},
     {-1436, -3308}, {-1410, -3366}, {-1383, -3424}, {-1107, -3511}, {-1038, -3630}, {-969, -3749}, {-962, -4005},
     {-949, -4159}, {-936, -4313}, {-880, -4581}, {-951, -4656}, {-1022, -4730}, {-1338, -4755}, {-1424, -4656}});
// All six locks have 28 points in the same order, and each closes on its first point: kLock1 from
// (−1424, −4656), this one from (−1014, −4892). In each, a short run of points near the foot, such
// as kLock1's (−1436, −3308) and (−1410, −3366), turns back to form the curl.
constexpr auto kLock2 = BezierShape(60, kBlack, kYellow, Fill::Filled, {0, 0},
    {{-1014, -4892}, {-1099, -4781}, {-1061, -4383}, {-1102, -4155}, {-1142, -3927}, {-1301, -3539}, {-1286, -3373},
     {-1270, -3207}, {-1075, -3061}, {-999, -3048}, {-923, -3036}, {-782, -3237}, {-778, -3292}, {-774, -3347},
     {-999, -3345}, {-973, -3413}, {-948, -3482}, {-674, -3610}, {-607, -3749}, {-540, -3888}, {-539, -4168},
     {-529, -4339}, {-519, -4510}, {-469, -4809}, {-541, -4892}, {-614, -4975}, {-930, -5003}, {-1014, -4892}});
constexpr auto kLock3 = BezierShape(60, kBlack, kYellow, Fill::Filled, {0, 0},
    {{-605, -4939}, {-688, -4829}, {-645, -4430}, {-682, -4202}, {-718, -3974}, {-867, -3586}, {-849, -3420},
     {-831, -3254}, {-639, -3108}, {-563, -3096}, {-487, -3084}, {-346, -3284}, {-342, -3339}, {-338, -3394},
     {-562, -3392}, {-537, -3461}, {-512, -3529}, {-240, -3657}, {-176, -3796}, {-112, -3935}, {-115, -4215},
     {-109, -4386}, {-102, -4558}, {-58, -4856}, {-132, -4939}, {-207, -5022}, {-523, -5050}, {-605, -4939}});
constexpr auto kLock4 = BezierShape(60, kBlack, kYellow, Fill::Filled, {0, 0},
    {{-187, -4892}, {-265, -4784}, {-221, -4396}, {-252, -4174}, {-284, -3951}, {-416, -3569}, {-396, -3408},
     {-376, -3246}, {-194, -3107}, {-121, -3096}, {-48, -3084}, {88, -3277}, {92, -3330}, {96, -3382},
     {-119, -3379}, {-96, -3447}, {-73, -3514}, {186, -3642}, {246, -3778}, {306, -3914}, {299, -4186},
     {303, -4353}, {306, -4520}, {341, -4811}, {268, -4892}, {195, -4973}, {-109, -5000}, {-187, -4892}});
constexpr auto kLock5 = BezierShape(60, kBlack, kYellow, Fill::Filled, {0, 0},
    {{177, -4845}, {106, -4746}, {148, -4388}, {122, -4183}, {97, -3978}, {-11, -3626}, {10, -3477},
     {31, -3328}, {196, -3201}, {263, -3190}, {330, -3179}, {455, -3357}, {458, -3406}, {462, -3454},
     {265, -3451}, {286, -3513}, {306, -3575}, {542, -3694}, {595, -3819}, {649, -3944}, {641, -4195},
     {641, -4348}, {641, -4502}, {665, -4770}, {595, -4845}, {526, -4919}, {248, -4944}, {177, -4845}});
// The rightmost lock spans x 281 to 798 and starts lower than the others, at (414, −4750).
constexpr auto kLock6 = BezierShape(60, kBlack, kYellow, Fill::Filled, {0, 0},
    {{414, -4750}, {357, -4665}, {383, -4362}, {366, -4183}, {349, -4004}, {281, -3684}, {301, -3557},
     {321, -3429}, {446, -3341}, {499, -3332}, {552, -3324}, {649, -3463}, {652, -3501}, {655, -3538},
     {501, -3529}, {517, -3585}, {532, -3640}, {714, -3760}, {756, -3871}, {797, -3982}, {796, -4193},
     {794, -4325}, {792, -4457}, {798, -4686}, {741, -4750}, {684, -4814}, {470, -4835}, {414, -4750}});

// --- the bands on the doublet beside the tunic front ---------------------------------------
constexpr auto kLeftBandStripe1 = PolyStroke(100, kWhite, {0, 0}, {{-1559, -3047}, {-487, -1313}});
// Both left stripes end low, at y −1313 and −1306, just above the tunic front's bottom at −1246.
// kLowerRightBandStripe1 and 2 are built from them.
constexpr auto kLeftBandStripe2 = PolyStroke(100, kWhite, {0, 0}, {{-2154, -2616}, {-1188, -1306}});
// A narrow red strip from (−2841, −2200) to about (−1663, −1450), closing on its first point. It
// and its TurnedCopy are listed at 162 and 163, after the belt, not with the bands at 22 to 30.
constexpr auto kRedStrip = BezierShape(30, kBlack, kRed, Fill::Filled, {0, 0},
    {{-2841, -2200}, {-2500, -1850}, {-2150, -1550}, {-1900, -1304}, {-1800, -1330}, {-1700, -1380}, {-1663, -1450},
     {-1950, -1750}, {-2300, -2100}, {-2600, -2389}, {-2700, -2350}, {-2800, -2280}, {-2841, -2200}});
// kLowerLeftBandOuter takes this stroke turned, moves its second point by (−52, 370) and reverses
// the pair. A change here therefore reaches the lower band with that move still applied.
constexpr auto kRightBandOuter = PolyStroke(100, kWhite, {0, 0}, {{2143, -2568}, {1747, -768}});
constexpr auto kRightBandInner = PolyStroke(100, kWhite, {0, 0}, {{1523, -2801}, {1021, -1213}});
// Small spade pips: the left band's lean to the left, the right band's to the right.
constexpr Point kLeftPipPoints[] = {
    {-185, -264}, {-79, -240}, {0, -221}, {62, -201}, {131, -181}, {217, -146}, {242, -96},
    {281, -40}, {269, 50}, {220, 84}, {189, 119}, {142, 124}, {96, 100}, {163, 178},
    {224, 205}, {280, 197}, {231, 232}, {183, 265}, {185, 264}, {186, 263}, {139, 296},
    {90, 330}, {116, 280}, {112, 214}, {61, 124}, {68, 176}, {47, 219}, {4, 235},
    {-45, 270}, {-134, 250}, {-173, 194}, {-211, 154}, {-215, 61}, {-210, -10}, {-208, -75},
    {-199, -156}, {-185, -264},
};
// Has the same count of points as kLeftPipPoints, 37, and both close on their first point. They
// are offsets, placed by the pips' own offsets below.
constexpr Point kRightPipPoints[] = {
    {83, -311}, {-9, -254}, {-76, -209}, {-127, -168}, {-185, -126}, {-254, -62}, {-261, -7},
    {-277, 58}, {-237, 139}, {-178, 155}, {-138, 177}, {-91, 165}, {-56, 128}, {-93, 223},
    {-141, 270}, {-196, 281}, {-138, 297}, {-81, 312}, {-83, 312}, {-86, 311}, {-29, 326},
    {29, 341}, {-13, 304}, {-31, 240}, {-15, 138}, {-4, 188}, {31, 222}, {77, 223},
    {136, 239}, {212, 190}, {229, 125}, {251, 73}, {223, -17}, {194, -82}, {170, -143},
    {134, -215}, {83, -311},
};
// The two pips per band sit at (−1571, −2459) and (−1105, −1762) on the left, and at (1750, −2375)
// and (1548, −1570) on the right. The lower copies of the left pips turn with pairs (39, 7) and
// (85, 104) at indices 39 and 40, and kRightPip2's copy turns with (1, 1) at 96.
constexpr auto kLeftPip1 = BezierShape(20, kBlack, kWhite, Fill::Filled, {-1571, -2459}, kLeftPipPoints);
constexpr auto kLeftPip2 = BezierShape(20, kBlack, kWhite, Fill::Filled, {-1105, -1762}, kLeftPipPoints);
constexpr auto kRightPip1 = BezierShape(20, kBlack, kWhite, Fill::Filled, {1750, -2375}, kRightPipPoints);
constexpr auto kRightPip2 = BezierShape(20, kBlack, kWhite, Fill::Filled, {1548, -1570}, kRightPipPoints);
// The lower bands' stripes stop short of the turned ones, or lie a little off them.
constexpr auto kLowerRightBandStripe1 =
    Reversed(WithPointMoved(WithPointMoved(Turned(kLeftBandStripe1, {14, 3}, {0, 0}), 0, {1, 0}), 1, {1, 26}));
// Here the turn uses (0, 0) and the moves are larger, (145, 164) and (91, 72), which is what sets
// this stripe off the plain turned line.
constexpr auto kLowerRightBandStripe2 =
    Reversed(WithPointMoved(WithPointMoved(Turned(kLeftBandStripe2, {0, 0}, {0, 0}), 0, {145, 164}), 1, {91, 72}));
constexpr auto kLowerLeftBandOuter =
    Reversed(WithPointMoved(Turned(kRightBandOuter, {0, 0}, {0, 0}), 1, {-52, 370}));
// Built the same way as kLowerLeftBandOuter, but turned with the pair (1, 1) and with its second
// point moved by (−66, 146).
constexpr auto kLowerLeftBandInner =
    Reversed(WithPointMoved(Turned(kRightBandInner, {1, 1}, {0, 0}), 1, {-66, 146}));

// --- the upper figure's left sleeve ----------------------------------------------------------
constexpr auto kSleeve = BezierShape(80, kBlack, kRed, Fill::Filled, {0, 0},
    {{-3342, -2546}, {-3342, -1797}, {-3342, -1049}, {-3342, -300}, {-3100, 250}, {-2400, 1000}, {-1500, 1370},
     {-1200, 1370}, {-994, 1250}, {-994, 1000}, {-994, -200}, {-1500, -1700}, {-2450, -2546}});
// A black panel from (−2724, −2042) round to (−2200, −2042), with its lower tip near (−969, 650),
// inside the sleeve's span of x −3342 to −994.
constexpr auto kSleevePanel = BezierShape(30, kBlack, kBlack, Fill::Filled, {0, 0},
    {{-2724, -2042}, {-2700, -700}, {-2100, 450}, {-1300, 708}, {-1100, 708}, {-969, 650}, {-1000, 450},
     {-1200, -300}, {-1680, -1450}, {-2200, -2042}});
// Lies about 150 outside the panel's outer side: it starts at (−2875, −1924) against the panel's
// (−2724, −2042) and ends at (−1108, 634), near the panel's tip.
constexpr auto kSleeveEdge = BezierStroke(100, kWhite, {0, 0},
    {{-2875, -1924}, {-2850, -600}, {-2250, 550}, {-1108, 634}});
// Sixteen points wander through the panel from (−2686, −1769) to (−1107, 439), and the five
// kSleeveDash strokes lie beside the line.
constexpr auto kMeander = BezierStroke(80, kYellow, {0, 0},
    {{-2686, -1769}, {-2647, -1704}, {-2430, -1433}, {-2396, -1285}, {-2362, -1136}, {-2489, -792}, {-2431, -657},
     {-2373, -521}, {-2058, -393}, {-1962, -266}, {-1866, -140}, {-1826, 197}, {-1712, 291}, {-1598, 385},
     {-1188, 419}, {-1107, 439}});
constexpr auto kSleeveDash1 = PolyStroke(100, kYellow, {0, 0}, {{-2128, -1058}, {-1850, -1130}});
constexpr auto kSleeveDash2 = PolyStroke(100, kYellow, {0, 0}, {{-1938, -584}, {-1574, -696}});
constexpr auto kSleeveDash3 = PolyStroke(100, kYellow, {0, 0}, {{-1631, -113}, {-1379, -291}});
// kSleeveDash4 and kSleeveDash5 are short, about 118 and 165 long, and sit near the meander's two
// ends.
constexpr auto kSleeveDash4 = PolyStroke(100, kYellow, {0, 0}, {{-2273, -1508}, {-2167, -1560}});
constexpr auto kSleeveDash5 = PolyStroke(100, kYellow, {0, 0}, {{-1306, 273}, {-1180, 167}});
// Nineteen points run from (−3260, −2227), near the sleeve's top-left corner, down to (−1124,
// 1092), near its tip. Its lower copy turns with (2, 2), like kSleeve.
constexpr auto kScallopLine = BezierStroke(100, kWhite, {0, 0},
    {{-3260, -2227}, {-3108, -2197}, {-3086, -1874}, {-3233, -1824}, {-3222, -1686}, {-3212, -1548}, {-3201, -1410},
     {-3005, -1346}, {-3030, -928}, {-3233, -888}, {-3183, -738}, {-3132, -587}, {-3082, -437}, {-2906, -165},
     {-2729, 106}, {-2553, 378}, {-2250, 700}, {-1700, 1092}, {-1124, 1092}});
// kChevron1 to kChevron3 each start or end on points of kScallopLine. That is (−2553, 378) here,
// (−3233, −888) and (−3082, −437) for kChevron2, and (−3233, −1824) and (−3201, −1410) for
// kChevron3. Those scallop points and chevron points have to move together.
constexpr auto kChevron1 = PolyStroke(100, kWhite, {0, 0}, {{-2834, -45}, {-2531, 50}, {-2553, 378}});
constexpr auto kChevron2 = PolyStroke(100, kWhite, {0, 0}, {{-3233, -888}, {-2936, -774}, {-3082, -437}});
constexpr auto kChevron3 = PolyStroke(100, kWhite, {0, 0}, {{-3233, -1824}, {-2978, -1626}, {-3201, -1410}});
constexpr auto kChevron4 = PolyStroke(100, kWhite, {0, 0}, {{-2148, 707}, {-1858, 705}, {-1834, 933}});
// Only the upper sleeve has the stroke at its tip.
constexpr auto kTipStroke = PolyStroke(100, kWhite, {0, 0}, {{-1359, 1171}, {-1113, 1080}});

// --- the forearm: the upper cuff, and the lower forearm's trims and beads -------------------
constexpr auto kCuff = BezierShape(30, kBlack, kRed, Fill::Filled, {0, 0},
    {{2265, -1850}, {2700, -2000}, {3200, -2150}, {3349, -2489}, {3349, -2200}, {3349, -1900}, {3349, -1600},
     {3100, -1299}, {2600, -1350}, {2265, -1600}, {2265, -1680}, {2265, -1770}, {2265, -1850}});
// Dark red and 200 wide, from (3228, −2202), near the cuff's top right, to (2412, −1750), near its
// left end at x 2265.
constexpr auto kCuffStroke = BezierStroke(200, kDarkRed, {0, 0},
    {{3228, -2202}, {2900, -1900}, {2600, -1668}, {2412, -1750}});
// Starts on the card's left side at x −3313 and ends in a hook, running down to (−2100, 1506) and
// back up to (−2100, 1250). The upper forearm's copy is its TurnedCopy at index 90.
constexpr auto kLowerHookedLine = BezierStroke(100, kYellow, {0, 0},
    {{-3313, 104}, {-2800, 400}, {-2400, 900}, {-2200, 1300}, {-2100, 1506}, {-2017, 1400}, {-2100, 1250}});
constexpr auto kLowerArc = BezierStroke(100, kYellow, {0, 0},
    {{-2599, 1798}, {-3000, 1700}, {-3287, 1300}, {-3287, 739}});
// Dashes 1 and 2 turn plainly into the upper ones at 82 and 83. Dash 3 is turned apart as
// kUpperForearmDash3.
constexpr auto kLowerForearmDash1 = PolyStroke(100, kYellow, {0, 0}, {{-3159, 1343}, {-2895, 1343}});
constexpr auto kLowerForearmDash2 = PolyStroke(100, kYellow, {0, 0}, {{-3154, 1136}, {-3076, 1030}});
constexpr auto kLowerForearmDash3 = PolyStroke(100, kYellow, {0, 0}, {{-3001, 1581}, {-2683, 1713}});
// The five beads follow this line's course from (−2334, 1903) to (−3313, 342), from kLowerBead1 at
// (−2373, 1718) down to kLowerBead5 at (−3123, 488).
constexpr auto kLowerBeadString = BezierStroke(100, kWhite, {0, 0},
    {{-2334, 1903}, {-2400, 1400}, {-2700, 800}, {-3313, 342}});
// A 200 by 200 box shared by the five forearm beads and the belt dots.
constexpr DesignBox kBeadBox = {-100, -100, 100, 100};
constexpr auto kLowerBead1 = EllipseShape(100, kWhite, kWhite, {-2373, 1718}, kBeadBox);
constexpr auto kLowerBead2 = EllipseShape(100, kWhite, kWhite, {-2493, 1358}, kBeadBox);
constexpr auto kLowerBead3 = EllipseShape(100, kWhite, kWhite, {-2633, 1038}, kBeadBox);
constexpr auto kLowerBead4 = EllipseShape(100, kWhite, kWhite, {-2863, 748}, kBeadBox);
constexpr auto kLowerBead5 = EllipseShape(100, kWhite, kWhite, {-3123, 488}, kBeadBox);
// Turns kLowerForearmDash3 with (0, 0), moves point 0 by (−4, 44) and point 1 by (50, 18), and
// reverses the pair. It is the last entry, at index 179.
constexpr auto kUpperForearmDash3 =
    Reversed(WithPointMoved(WithPointMoved(Turned(kLowerForearmDash3, {0, 0}, {0, 0}), 0, {-4, 44}), 1, {50, 18}));

// --- the upper belt: wavy lines, double arches opening towards the centre, two lines ------------
constexpr auto kWave1 = BezierStroke(100, kWhite, {0, 0},
    {{-1810, -1340}, {-1450, -1429}, {-1450, -1250}, {-1089, -1340}, {-729, -1429}, {-729, -1250}, {-368, -1340},
     {-7, -1429}, {-7, -1250}, {353, -1340}, {714, -1429}, {714, -1250}, {1074, -1340}});
// Both waves repeat one bump every 721 in x, from −1810 to 1074. Each swings about 90 either way
// about its centre line, at y −1340 and −1065, which lie 275 apart.
constexpr auto kWave2 = BezierStroke(100, kWhite, {0, 0},
    {{-1810, -1065}, {-1450, -1155}, {-1450, -975}, {-1089, -1065}, {-729, -1155}, {-729, -975}, {-368, -1065},
     {-7, -1155}, {-7, -975}, {353, -1065}, {714, -1155}, {714, -975}, {1074, -1065}});
// The points are relative to the offset, so the white line spans x −1254 to 1048 at y −404. The
// red line, with offset (−51, −304) and half-width 1203, spans x −1254 to 1152 at y −304, so both
// start at the same x.
constexpr auto kBeltWhiteLine = PolyStroke(100, kWhite, {-103, -404}, {{-1151, 0}, {1151, 0}});
constexpr auto kBeltRedLine = PolyStroke(100, kRed, {-51, -304}, {{-1203, 0}, {1203, 0}});
// Both arch shapes are offsets from each arch's foot. The outer one spans 0 to 500 across and
// rises to about −482; the inner one about half that, 0 to 252 and −242. Each inner arch is placed
// 130 right of and 20 above its outer one, so its middle, near 256, sits over the outer's middle
// at 250.
constexpr Point kArchOuter[] = {{0, 0}, {-50, -482}, {550, -466}, {500, 0}};
constexpr Point kArchInner[] = {{0, 0}, {-24, -242}, {276, -234}, {252, 0}};
// The outer arches stand at x −990, −190 and 510, 800 and then 700 apart. The first spans x −990
// to −490, and its inner arch spans −860 to −608.
constexpr auto kArchOuter1 = BezierStroke(100, kYellow, {-990, -556}, kArchOuter);
constexpr auto kArchInner1 = BezierStroke(100, kYellow, {-860, -576}, kArchInner);
constexpr auto kArchOuter2 = BezierStroke(100, kYellow, {-190, -556}, kArchOuter);
constexpr auto kArchInner2 = BezierStroke(100, kYellow, {-60, -576}, kArchInner);
constexpr auto kArchOuter3 = BezierStroke(100, kYellow, {510, -556}, kArchOuter);
constexpr auto kArchInner3 = BezierStroke(100, kYellow, {640, -576}, kArchInner);
// A half arch whose inner partner has the same 130 and 20 shift. It starts part-way up, at (169,
// −260) from (−1690, −556), and comes down to the usual foot point (500, 0), which lands at x
// −1190.
constexpr auto kHalfArchOuter = BezierStroke(100, kYellow, {-1690, -556},
    {{169, -260}, {369, -455}, {602, -219}, {500, 0}});
constexpr auto kHalfArchInner = BezierStroke(100, kYellow, {-1560, -576},
    {{130, -156}, {198, -229}, {315, -104}, {252, 0}});
// The middle dot lies on the card centre.
constexpr auto kBeltDot1 = EllipseShape(100, kWhite, kWhite, {0, 0}, kBeadBox);
// The dots step by 500 on either side of kBeltDot1 at the centre, all on y 0.
constexpr auto kBeltDot2 = EllipseShape(100, kWhite, kWhite, {500, 0}, kBeadBox);
constexpr auto kBeltDot3 = EllipseShape(100, kWhite, kWhite, {-500, 0}, kBeadBox);
constexpr auto kBeltDot4 = EllipseShape(100, kWhite, kWhite, {-1000, 0}, kBeadBox);
constexpr auto kBeltDot5 = EllipseShape(100, kWhite, kWhite, {1000, 0}, kBeadBox);

// --- the staff: the end link, and the link next to the hand turned about (2872, -4111) --------
constexpr auto kEndLink = BezierShape(60, kBlack, kYellow, Fill::Filled, {2902, -4076},
    {{0, -110}, {-141, -312}, {-336, -455}, {-339, -774}, {-225, -1317}, {317, -1248}, {359, -775},
     {348, -496}, {275, -368}, {79, -265}, {149, -186}, {220, -107}, {291, -27}, {212, 43},
     {132, 114}, {52, 185}, {8, 132}, {-36, 79}, {-114, -8}});
// An oval 400 wide and 600 tall centred at (2911, −4766), 9 right of and 690 above kEndLink's
// offset (2902, −4076).
constexpr auto kEndStone = EllipseShape(60, kBlack, kRed, {2911, -4766}, {-200, -300, 200, 300});
// Twice the centre named above: 2 × 2872 = 5744 and 2 × −4111 = −8222. A half turn about (2872,
// −4111) sends (x, y) to (5744 − x, −8222 − y), so kEndStone's centre (2911, −4766) goes to (2833,
// −3456).
constexpr Point kAboutStaffMiddle = {5744, -8222};
// Both hand-side shapes are turned from the end shapes with the same constant, so editing kEndLink
// or kEndStone moves both links of the upper staff. The lower staff is the four TurnedCopy entries
// at 174 to 177.
constexpr auto kHandLink = Turned(kEndLink, kAboutStaffMiddle);
constexpr auto kHandStone = Turned(kEndStone, kAboutStaffMiddle);

// The spade mark sits at (−2256, −4493). Its lower copy is TurnedCopy<kMark, 14, 3> at index 38,
// using the same pair as the lower cap's first drawing.
constexpr auto kMark = suit_marks::SpadeMark({-2256, -4493});

// The index notes count the entries: 6, 13, 3, 19, 26, 13, 12, 20, 22, 28, 8 and 10. Upper and
// lower shapes mix within sections; for example, the lower forearm's trims and beads sit at 50 to
// 55 and 62 to 66, among the upper sleeve's shapes.
constexpr CardShape kJackOfSpades[] = {
    // 0: the card, the lower fist and both doublets
    Entry(kCard), Entry(kLowerFistBack), Entry(kLowerFingers), Entry(kLowerThumb), Entry(kLowerDoublet),
    Entry(TurnedCopy<kLowerDoublet, 0, 0>),
    // 6: the upper tunic front and head
    Entry(kTunicFront), Entry(kTunicBorder), Entry(kFace), Entry(kCrown), Entry(kOrnament1), Entry(kOrnament2),
    Entry(kOrnament3), Entry(kMoustache), Entry(kMouth), Entry(kNostril), Entry(kEye), Entry(kEyebrow), Entry(kPupil),
    // 19: the upper fist
    Entry(TurnedCopy<kLowerFistBack, 0, 0>), Entry(TurnedCopy<kLowerFingers, 0, 0>),
    Entry(TurnedCopy<kLowerThumb, 0, 0>),
    // 22: the upper bands and mark, the first drawing of the lower cap, the lower right band and mark
    Entry(kLeftBandStripe1), Entry(kLeftBandStripe2), Entry(kMark), Entry(kLeftPip1), Entry(kLeftPip2),
    Entry(kRightBandOuter), Entry(kRightPip1), Entry(kRightPip2), Entry(kRightBandInner),
    Entry(TurnedCopy<kCrown, 14, 3>), Entry(TurnedCopy<kCapBand, 14, 3>), Entry(TurnedCopy<kOrnament1, 12, 0>),
    Entry(TurnedCopy<kOrnament2, 14, 3>), Entry(TurnedCopy<kOrnament3, 14, 3>), Entry(kLowerRightBandStripe1),
    Entry(kLowerRightBandStripe2), Entry(TurnedCopy<kMark, 14, 3>), Entry(TurnedCopy<kLeftPip1, 39, 7>),
    Entry(TurnedCopy<kLeftPip2, 85, 104>),
    // 41: the upper sleeve with the lower forearm's trims and beads among its shapes
    Entry(kSleeve), Entry(kSleevePanel), Entry(kSleeveEdge), Entry(kMeander), Entry(kSleeveDash1),
    Entry(kSleeveDash2), Entry(kSleeveDash3), Entry(kSleeveDash4), Entry(kSleeveDash5), Entry(kLowerHookedLine),
    Entry(kLowerArc), Entry(kLowerForearmDash1), Entry(kLowerForearmDash2), Entry(kLowerForearmDash3),
    Entry(kLowerBeadString), Entry(kScallopLine), Entry(kChevron1), Entry(kChevron2), Entry(kChevron3),
    Entry(kChevron4), Entry(kTipStroke), Entry(kLowerBead1), Entry(kLowerBead2), Entry(kLowerBead3),
    Entry(kLowerBead4), Entry(kLowerBead5),
    // 67: the upper ruff, neckline, hair and cap band
    Entry(kPleat1), Entry(kPleat2), Entry(kPleat3), Entry(kPleat4), Entry(kNeckline), Entry(kHairMass), Entry(kLock1),
    Entry(kLock2), Entry(kLock3), Entry(kLock4), Entry(kLock5), Entry(kLock6), Entry(kCapBand),
    // 80: the upper forearm
    Entry(kCuff), Entry(TurnedCopy<kLowerArc, 0, 0>), Entry(TurnedCopy<kLowerForearmDash1, 0, 0>),
    Entry(TurnedCopy<kLowerForearmDash2, 0, 0>), Entry(kCuffStroke), Entry(TurnedCopy<kLowerBead1, 0, 0>),
    Entry(TurnedCopy<kLowerBead2, 0, 0>), Entry(TurnedCopy<kLowerBead3, 0, 0>), Entry(TurnedCopy<kLowerBead4, 0, 0>),
    Entry(TurnedCopy<kLowerBead5, 0, 0>), Entry(TurnedCopy<kLowerHookedLine, 0, 0>),
    Entry(TurnedCopy<kLowerBeadString, 0, 0>),
    // 92: the lower cuff, left band and sleeve
    Entry(TurnedCopy<kCuff, 0, 0>), Entry(TurnedCopy<kCuffStroke, 0, 0>), Entry(kLowerLeftBandOuter),
    Entry(TurnedCopy<kRightPip1, 0, 0>), Entry(TurnedCopy<kRightPip2, 1, 1>), Entry(kLowerLeftBandInner),
    Entry(TurnedCopy<kSleeve, 2, 2>), Entry(TurnedCopy<kSleevePanel, 2, 2>), Entry(TurnedCopy<kSleeveEdge, 1, 1>),
    Entry(TurnedCopy<kMeander, 2, 2>), Entry(TurnedCopy<kSleeveDash1, 1, 1>), Entry(TurnedCopy<kSleeveDash2, 1, 1>),
    Entry(TurnedCopy<kSleeveDash3, 1, 1>), Entry(TurnedCopy<kSleeveDash4, 1, 1>),
    Entry(TurnedCopy<kSleeveDash5, 1, 1>), Entry(TurnedCopy<kScallopLine, 2, 2>), Entry(TurnedCopy<kChevron1, 0, 0>),
    Entry(TurnedCopy<kChevron2, 1, 1>), Entry(TurnedCopy<kChevron3, 1, 1>), Entry(TurnedCopy<kChevron4, 0, 0>),
    // 112: the lower head, its cap drawn again
    Entry(TurnedCopy<kFace, 0, 0>), Entry(TurnedCopy<kCrown, 0, 0>), Entry(TurnedCopy<kOrnament1, 0, 0>),
    Entry(TurnedCopy<kOrnament2, 0, 0>), Entry(TurnedCopy<kOrnament3, 0, 0>), Entry(TurnedCopy<kMouth, 0, 0>),
    Entry(TurnedCopy<kNostril, 0, 0>), Entry(TurnedCopy<kEye, 0, 0>), Entry(TurnedCopy<kPupil, 0, 0>),
    Entry(TurnedCopy<kPleat1, 0, 0>), Entry(TurnedCopy<kPleat2, 0, 0>), Entry(TurnedCopy<kHairMass, 0, 0>),
    Entry(TurnedCopy<kLock1, 0, 0>), Entry(TurnedCopy<kLock2, 0, 0>), Entry(TurnedCopy<kLock3, 0, 0>),
    Entry(TurnedCopy<kLock4, 0, 0>), Entry(TurnedCopy<kLock5, 0, 0>), Entry(TurnedCopy<kLock6, 0, 0>),
    Entry(TurnedCopy<kCapBand, 0, 0>), Entry(TurnedCopy<kPleat3, 0, 0>), Entry(TurnedCopy<kPleat4, 0, 0>),
    Entry(TurnedCopy<kEyebrow, 0, 0>),
    // 134: the belt and the tunic fronts' lower parts
    Entry(kWave1), Entry(kWave2), Entry(kBeltWhiteLine), Entry(kBeltRedLine), Entry(kArchOuter1), Entry(kArchInner1),
    Entry(kArchOuter2), Entry(kArchInner2), Entry(kArchOuter3), Entry(kArchInner3), Entry(kHalfArchOuter),
    Entry(kHalfArchInner), Entry(kSmallBorder), Entry(TurnedCopy<kTunicFront, 0, 0>),
    Entry(TurnedCopy<kTunicBorder, 0, 0>), Entry(TurnedCopy<kWave1, 0, 0>), Entry(TurnedCopy<kWave2, 0, 0>),
    Entry(TurnedCopy<kBeltWhiteLine, 0, 0>), Entry(TurnedCopy<kBeltRedLine, 0, 0>),
    Entry(TurnedCopy<kArchOuter1, 0, 0>), Entry(TurnedCopy<kArchInner1, 0, 0>), Entry(TurnedCopy<kArchOuter2, 0, 0>),
    Entry(TurnedCopy<kArchInner2, 0, 0>), Entry(TurnedCopy<kArchOuter3, 0, 0>),
    Entry(TurnedCopy<kHalfArchOuter, 0, 0>), Entry(TurnedCopy<kHalfArchInner, 0, 0>),
    Entry(TurnedCopy<kSmallBorder, 0, 0>), Entry(TurnedCopy<kNeckline, 0, 0>),
    // 162: the bands' red strips, the belt's dots and the last arc
    Entry(kRedStrip), Entry(TurnedCopy<kRedStrip, 0, 0>), Entry(kBeltDot1), Entry(kBeltDot2),
    Entry(TurnedCopy<kBeltDot2, 0, 0>), Entry(kBeltDot4), Entry(TurnedCopy<kBeltDot4, 0, 0>),
    Entry(TurnedCopy<kArchInner3, 0, 0>),
    // 170: the two staffs, the lower moustache and the upper forearm's last dash
    Entry(kEndLink), Entry(kEndStone), Entry(kHandLink), Entry(kHandStone), Entry(TurnedCopy<kEndLink, 0, 0>),
    Entry(TurnedCopy<kEndStone, 0, 0>), Entry(TurnedCopy<kHandLink, 0, 0>), Entry(TurnedCopy<kHandStone, 0, 0>),
    Entry(TurnedCopy<kMoustache, 0, 0>), Entry(kUpperForearmDash3),
};

// 6 + 13 + 3 + 19 + 26 + 13 + 12 + 20 + 22 + 28 + 8 + 10 = 180. Adding or dropping an entry fails
// the build here until this count and the index notes agree.
static_assert(std::size(kJackOfSpades) == 180);

}  // namespace

// The array has static storage, so the span stays valid for the whole run and shows the entries
// read-only in list order.
std::span<const CardShape> JackOfSpadesShapes() { return kJackOfSpades; }

// Passes the whole list to DrawCourtCardFace, with target as the rectangle on the canvas to draw
// into.
void DrawJackOfSpades(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kJackOfSpades); }

}  // namespace brelio
