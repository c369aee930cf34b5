// The King of diamonds: a king in profile facing left, a battle-axe behind his head,
// his raised hand at the left edge, a black robe crossed by a red panel bearing a K,
// and the same picture turned by half a turn in the lower half.

#include "cards/court_card_face.h"
#include "cards/court_cards.h"
#include "cards/suit_marks.h"

#include <iterator>

namespace brelio {

namespace {

using namespace card_authoring;
using namespace card_colour;

// Sums of the turning points (twice the point the copies turn about).
constexpr Point kAboutCentre = {0, 0};

// The ground is entry 0 of kKingOfDiamonds, so every later shape is painted over it.
constexpr auto kCard = CardGround(60);

// --- the raised hand and the axe shaft ------------------------------------------------
constexpr auto kHand = BezierShape(60, kBlack, kWhite, Fill::Filled, {0, 0},
    {{-3330, -1521},
     {-3360, -1900}, {-3360, -2250}, {-3340, -2480},   // outer side
     {-3345, -2860}, {-3120, -2880}, {-3115, -2560},   // little finger
     {-3120, -3010}, {-2885, -3010}, {-2890, -2580},   // ring finger
     {-2895, -3064}, {-2660, -3064}, {-2665, -2580},   // middle finger
     {-2670, -2980}, {-2440, -2980}, {-2445, -2540},   // index finger
     {-2440, -2500}, {-2400, -2480}, {-2330, -2520},   // down to the thumb
     {-2250, -2600}, {-2143, -2700}, {-2180, -2560},   // thumb
     {-2220, -2420}, {-2280, -2300}, {-2300, -2150},
     {-2330, -1900}, {-2340, -1700}, {-2340, -1521},   // wrist
     {-2700, -1530}, {-3000, -1530}, {-3330, -1521}});
// The top corner sits at (3350, -5272) and the shaft runs 3200 down to y -2072. It is 340 wide (x
// 3010 to 3350), and its top is cut on a slant by the (-340, 240) point. The turned copy about (0,
// 0) lands at x -3350 to -3010, y 2072 to 5272, behind the lower head.
constexpr auto kShaft = PolyShape(20, kBlack, kGold, Fill::Filled, {3350, -5272},
                                  {{0, 0}, {-340, 240}, {-340, 3200}, {0, 3200}});
// Shares the shaft's origin but is only 250 wide and starts 100 lower. Drawn after the shaft, it
// covers the right part (x 3100 to 3350) and leaves a 90-wide gold strip showing on the left.
constexpr auto kShaftStripe = PolyShape(20, kBlack, kCrimson, Fill::Filled, {3350, -5272},
                                        {{0, 100}, {-250, 300}, {-250, 3200}, {0, 3200}});

// --- the black robe, each half reaching a little past the centre ---------------------
constexpr auto kRobe = PolyShape(30, kBlack, kBlack, Fill::Filled, {2444, -3184},
    {{900, 800}, {900, 4200}, {-547, 4200}, {-5756, 4200}, {-5777, 1238}, {-4225, 638}, {-1976, 297},
     {-711, 316}, {900, 800}});
// Written out point by point rather than made with TurnedCopy, so edits to kRobe do not reach it.
// Its points sit within a few units of the upper robe's turned about (0, 0): upper (900, 800) +
// (2444, -3184) = (3344, -2384) against lower (-5778, 5580) + (2439, -3190) = (-3339, 2390). The
// upper robe reaches down to y -3184 + 4200 = 1016 and this one starts at -3190 + 2180 = -1010, so
// the halves overlap across the centre.
constexpr auto kLowerRobe = PolyShape(30, kBlack, kBlack, Fill::Filled, {2439, -3190},
    {{-5778, 5580}, {-5778, 2180}, {-4331, 2180}, {878, 2180}, {899, 5142}, {-653, 5742}, {-2902, 6083},
     {-4167, 6064}, {-5778, 5580}});

// --- the head --------------------------------------------------------------------------
constexpr auto kFace = BezierShape(60, kBlack, kWhite, Fill::Filled, {0, 0},
    {{-700, -4874},
     {-1000, -4850}, {-1240, -4620}, {-1290, -4260},   // forehead to the brow
     {-1380, -4000}, {-1900, -3720}, {-1700, -3590},   // nose
     {-1640, -3520}, {-1560, -3540}, {-1600, -3420},   // upper lip
     {-2045, -3100}, {-1900, -2600}, {-1620, -2370},   // front of the beard
     {-1200, -2500}, {-700, -2700}, {-300, -2900},     // its lower edge
     {100, -3100}, {330, -3400}, {300, -3800},         // jaw
     {250, -4400}, {-200, -4874}, {-700, -4874}});     // back of the head
// Closed, starting and ending at (-400, -4850); five cubic segments of three points each follow
// the start. It comes right after kFace in the table, so where the two overlap the hair covers the
// face.
constexpr auto kHair = BezierShape(60, kBlack, kWhite, Fill::Filled, {0, 0},
    {{-400, -4850},
     {600, -4874}, {1500, -4874}, {1800, -4200},
     {1950, -3700}, {2153, -3200}, {2000, -2800},
     {1850, -2550}, {1300, -2600}, {1000, -2800},
     {700, -3000}, {500, -3400}, {350, -3900},
     {200, -4400}, {-100, -4800}, {-400, -4850}});

// --- the axe head ---------------------------------------------------------------------
constexpr auto kBlade = BezierShape(60, kBlack, kSilver, Fill::Filled, {0, 0},
    {{3004, -4700},
     {2800, -4800}, {2600, -5100}, {2450, -5236},
     {2150, -5000}, {1972, -4650}, {1972, -4300},
     {1972, -3950}, {2150, -3600}, {2450, -3376},
     {2600, -3500}, {2800, -3800}, {3004, -3900},
     {3004, -4100}, {3004, -4500}, {3004, -4700}});
// Lies just inside kBlade: its left side is at x 2000 against the blade's 1972, and its top is at
// -5200 against -5236. That leaves a silver rim showing around it. The return path through x 2250
// forms its inner side.
constexpr auto kBladeEdge = BezierShape(20, kBlack, kWhite, Fill::Filled, {0, 0},
    {{2450, -5200},
     {2170, -4980}, {2000, -4650}, {2000, -4300},
     {2000, -3950}, {2170, -3620}, {2450, -3410},
     {2250, -3800}, {2250, -4800}, {2450, -5200}});
// The five ribs are upright strokes centred on y -4300, near the middle of the blade's height
// (-5236 to -3376). They step 110 to the right from x 2450 and shorten from 1300 to 700 units,
// following the blade as it narrows toward x 3004.
constexpr auto kRib1 = PolyStroke(40, kBlack, {2450, -4300}, {{0, -650}, {0, 650}});
constexpr auto kRib2 = PolyStroke(40, kBlack, {2560, -4300}, {{0, -600}, {0, 600}});
constexpr auto kRib3 = PolyStroke(40, kBlack, {2670, -4300}, {{0, -520}, {0, 520}});
constexpr auto kRib4 = PolyStroke(50, kBlack, {2780, -4300}, {{0, -430}, {0, 430}});
constexpr auto kRib5 = PolyStroke(40, kBlack, {2890, -4300}, {{0, -350}, {0, 350}});
// A four-pointed star: tips 230 from the centre on each axis, with waist points at (±60, ±60),
// closed by repeating the first tip. It is entered after the pupil, so it paints over the blade
// and ribs.
constexpr auto kStar = PolyShape(60, kBlack, kYellow, Fill::Filled, {2720, -4690},
    {{0, -230}, {60, -60}, {230, 0}, {60, 60}, {0, 230}, {-60, 60}, {-230, 0}, {-60, -60}, {0, -230}});

// --- the crown ----------------------------------------------------------------------
constexpr auto kCrown = BezierShape(60, kBlack, kYellow, Fill::Filled, {0, 0},
    {{-1250, -4620},
     {-1450, -4900}, {-1705, -5300}, {-1650, -5650},   // front
     {-500, -5758}, {1200, -5758}, {2350, -5650},      // top
     {2521, -5300}, {2400, -4800}, {2250, -4314},      // back
     {1200, -4420}, {0, -4560}, {-1250, -4620}});      // lower rim
// A single cubic segment of four points. It and the black band are entered right after kCrown, so
// they lie over its fill. At the front the red band runs 200 above the black one (y -4880 against
// -4680), and at the back 220 above (-4640 against -4420).
constexpr auto kCrownRedBand = BezierStroke(300, kRed, {0, 0},
    {{-1330, -4880}, {-200, -4820}, {1000, -4720}, {2330, -4640}});
// A 200 pen against the red band's 300, running below it.
constexpr auto kCrownBlackBand = BezierStroke(200, kBlack, {0, 0},
    {{-1230, -4680}, {-100, -4600}, {1100, -4500}, {2280, -4420}});

// --- lines of the hair, beard and crown -------------------------------------------------
constexpr auto kHairStrand1 = BezierStroke(60, kBlack, {0, 0},
    {{200, -4600}, {700, -4500}, {1100, -4300}, {1300, -4000}, {1500, -3700}, {1700, -3300}, {1750, -2900}});
// Like every hair and beard strand of seven points, this is two cubic segments joined at the
// fourth point.
constexpr auto kHairStrand2 = BezierStroke(60, kBlack, {0, 0},
    {{400, -4300}, {700, -4100}, {900, -3900}, {1000, -3600}, {1100, -3300}, {1300, -3000}, {1450, -2750}});
constexpr auto kHairStrand3 = BezierStroke(60, kBlack, {0, 0},
    {{700, -4540}, {1200, -4500}, {1550, -4300}, {1650, -3900}, {1750, -3500}, {1950, -3200}, {1950, -2900}});
constexpr auto kHairStrand4 = BezierStroke(60, kBlack, {0, 0},
    {{550, -3800}, {700, -3600}, {750, -3350}, {850, -3150}, {950, -2950}, {1100, -2850}, {1200, -2750}});
constexpr auto kHairStrand5 = BezierStroke(60, kBlack, {0, 0},
    {{1100, -4000}, {1200, -3800}, {1250, -3600}, {1350, -3400}, {1450, -3200}, {1600, -3000}, {1650, -2750}});
constexpr auto kHairStrand6 = BezierStroke(60, kBlack, {0, 0},
    {{-100, -4600}, {100, -4470}, {200, -4300}, {300, -4100}, {380, -3900}, {450, -3700}, {500, -3550}});
// Ten points make three segments that wind inward, ending inside the curl at (-1280, -2700).
constexpr auto kBeardCurl = BezierStroke(60, kBlack, {0, 0},
    {{-1500, -2650}, {-1350, -2550}, {-1150, -2600}, {-1150, -2750}, {-1150, -2900}, {-1350, -2900},
     {-1400, -2800}, {-1450, -2700}, {-1350, -2650}, {-1280, -2700}});
constexpr auto kBeardStrand = BezierStroke(60, kBlack, {0, 0},
    {{-1550, -3300}, {-1450, -3100}, {-1200, -3000}, {-1000, -3000}, {-800, -3000}, {-600, -2900}, {-450, -2850}});
// Thirteen points, four segments. The line swings between about y -5200 and -4800 to make the wavy
// rim above the crown's bands.
constexpr auto kCrownRim = BezierStroke(160, kBlack, {0, 0},
    {{-1400, -5060},
     {-1100, -5200}, {-800, -5200}, {-500, -5050},
     {-200, -4900}, {100, -5150}, {400, -5000},
     {700, -4850}, {1000, -5100}, {1300, -4950},
     {1600, -4800}, {1950, -5000}, {2330, -4900}});
// Three ornaments of three strokes each above the rim: an upright and two slanting.
constexpr auto kOrnament1Upright = PolyStroke(160, kBlack, {-780, -5430}, {{0, -150}, {0, 150}});
// The slanting strokes run corner to corner over a 180 square. Their centres sit 90 either side of
// the upright and 20 lower in y (-5410 against -5430). Ornaments 2 and 3 repeat the pattern 1180
// and 2360 to the right.
constexpr auto kOrnament1Left = PolyStroke(160, kBlack, {-870, -5410}, {{-90, 90}, {90, -90}});
constexpr auto kOrnament1Right = PolyStroke(160, kBlack, {-690, -5410}, {{-90, -90}, {90, 90}});
constexpr auto kOrnament2Upright = PolyStroke(160, kBlack, {400, -5400}, {{0, -150}, {0, 150}});
constexpr auto kOrnament2Left = PolyStroke(160, kBlack, {310, -5380}, {{-90, 90}, {90, -90}});
constexpr auto kOrnament2Right = PolyStroke(160, kBlack, {490, -5380}, {{-90, -90}, {90, 90}});
constexpr auto kOrnament3Upright = PolyStroke(160, kBlack, {1580, -5350}, {{0, -150}, {0, 150}});
constexpr auto kOrnament3Left = PolyStroke(160, kBlack, {1490, -5330}, {{-90, 90}, {90, -90}});
constexpr auto kOrnament3Right = PolyStroke(160, kBlack, {1670, -5330}, {{-90, -90}, {90, 90}});

// --- the features ----------------------------------------------------------------------
constexpr auto kMoustache = BezierStroke(60, kBlack, {0, 0},
    {{-1600, -3440}, {-1450, -3500}, {-1250, -3480}, {-1150, -3350}, {-1080, -3250}, {-1150, -3150},
     {-1230, -3200}, {-1300, -3250}, {-1250, -3320}, {-1180, -3290}});
// Three points form a polyline, not a Bezier, with a 100 pen.
constexpr auto kMouth = PolyStroke(100, kBlack, {0, 0}, {{-1620, -3330}, {-1450, -3300}, {-1350, -3330}});
// Seven points make two segments that close into a small loop.
constexpr auto kCheekCurl = BezierStroke(60, kBlack, {0, 0},
    {{-900, -3700}, {-750, -3600}, {-750, -3400}, {-900, -3400}, {-1000, -3400}, {-1000, -3550}, {-900, -3550}});
// Shares both ends, (-1420, -3960) and (-1020, -3960), with kEyeLower, so the two lines together
// outline the eye.
constexpr auto kEyeUpper = BezierStroke(60, kBlack, {0, 0},
    {{-1420, -3960}, {-1380, -4030}, {-1300, -4070}, {-1200, -4060}, {-1130, -4050}, {-1060, -4010}, {-1020, -3960}});
constexpr auto kEyeLower = BezierStroke(60, kBlack, {0, 0},
    {{-1420, -3960}, {-1370, -3910}, {-1300, -3890}, {-1220, -3900}, {-1140, -3910}, {-1070, -3930}, {-1020, -3960}});
// Each half is one cubic segment with its control points 80 out, which bulges 3·80/4 = 60 at
// mid-curve. The pupil is therefore about 120 wide and 120 tall, centred at (-1320, -3975),
// between the eye lines.
constexpr auto kPupil = BezierShape(50, kBlack, kBlack, Fill::Filled, {-1320, -3975},
    {{0, -60}, {80, -60}, {80, 60}, {0, 60}, {-80, 60}, {-80, -60}, {0, -60}});
constexpr auto kBrow = PolyStroke(60, kBlack, {0, 0}, {{-1450, -4150}, {-1350, -4230}, {-1150, -4250}, {-1000, -4180}});
constexpr auto kHairStrand7 = BezierStroke(60, kBlack, {0, 0},
    {{900, -4500}, {1300, -4400}, {1500, -4150}, {1550, -3850}, {1600, -3550}, {1800, -3300}, {1850, -3050}});
constexpr auto kBeardStrand2 = BezierStroke(60, kBlack, {0, 0},
    {{-1700, -3000}, {-1600, -2800}, {-1500, -2600}, {-1300, -2500}, {-1100, -2450}, {-900, -2550}, {-750, -2650}});
constexpr auto kBeardStrand3 = BezierStroke(60, kBlack, {0, 0},
    {{-1000, -3200}, {-850, -3100}, {-650, -3100}, {-500, -3050}, {-350, -3000}, {-250, -3150}, {-150, -3250}});
// Silver, unlike the other features. It is entered near the end (index 189), after the centre
// panels, together with its turned copy.
constexpr auto kEyelid = BezierStroke(60, kSilver, {0, 0}, {{-1400, -4060}, {-1330, -4140}, {-1150, -4150}, {-1040, -4070}});

// --- the robe's yellow outlines ----------------------------------------------------------
constexpr auto kCollar = BezierStroke(100, kYellow, {0, 0}, {{-1149, -2450}, {-500, -2680}, {200, -2680}, {800, -2620}});
// Starts at (800, -2620), where kCollar ends, so the two read as one line. Ten points make three
// segments, reaching down past the centre to (1150, 2506).
constexpr auto kFrontEdge = BezierStroke(100, kYellow, {0, 0},
    {{800, -2620},
     {1500, -2550}, {1850, -2200}, {1850, -1500},
     {1850, -900}, {1450, -600}, {1420, 0},
     {1400, 800}, {1300, 1900}, {1150, 2506}});
constexpr auto kShoulder = BezierStroke(100, kYellow, {0, 0}, {{1850, -2250}, {2300, -2500}, {2900, -2600}, {3374, -2300}});

// --- robe details of the upper half --------------------------------------------------------
constexpr auto kShoulderStroke = PolyStroke(100, kWhite, {0, 0}, {{2684, -1608}, {2850, -2050}, {3080, -2280}, {3277, -2328}});
// Each finger line starts at the base point of one finger in kHand: (-3115, -2560), (-2890, -2580)
// and (-2665, -2580). Each runs about 230 down toward the palm. Their TurnedCopy entries about (0,
// 0) follow the turned hand, which uses the same sum.
constexpr auto kFingerLine1 = BezierStroke(60, kBlack, {0, 0}, {{-3115, -2560}, {-3130, -2480}, {-3120, -2400}, {-3100, -2330}});
constexpr auto kFingerLine2 = BezierStroke(60, kBlack, {0, 0}, {{-2890, -2580}, {-2905, -2500}, {-2895, -2420}, {-2875, -2350}});
constexpr auto kFingerLine3 = BezierStroke(60, kBlack, {0, 0}, {{-2665, -2580}, {-2680, -2500}, {-2670, -2420}, {-2650, -2350}});
// Both points are the same, so the stroke has no length. By the round-end rule noted below, it
// paints only a dot 30 across.
constexpr auto kSleeveDot = PolyStroke(30, kBlack, {-3267, -1505}, {{0, 0}, {0, 0}});
// The sleeve details end far enough inside the card that neither they nor their lower
// copies, which turn 24 units to the right of the exact half turn, paint past its
// edges: a round pen end reaches half the pen beyond its point.
constexpr auto kSleeveStripe = BezierStroke(150, kRed, {0, 0}, {{-1550, -2300}, {-2200, -2050}, {-2800, -1700}, {-3250, -1325}});
// Ten points, three segments, running from (-3311, -1200) to (-3311, -780); both ends lie on the
// same x.
constexpr auto kCuff = BezierShape(30, kBlack, kRed, Fill::Filled, {0, 0},
    {{-3311, -1200}, {-3050, -1330}, {-2750, -1480}, {-2500, -1600},
     {-2420, -1450}, {-2400, -1350}, {-2380, -1250},
     {-2700, -1100}, {-3050, -900}, {-3311, -780}});
// Ends at x 3300 with a 100 pen, so it paints to 3350, like the cuff's copy.
constexpr auto kRightStripe = BezierStroke(100, kRed, {0, 0}, {{1950, -1900}, {2400, -2000}, {2900, -1950}, {3300, -1814}});
// Horizontal, from x -535 to 683 at y -740. Its turned copy is entered among the centre shapes
// (index 187), not with the other robe copies.
constexpr auto kWhiteBar = PolyStroke(100, kWhite, {74, -740}, {{-609, 0}, {609, 0}});
// Ten points, three segments, rising from (-3266, 666) to (-1480, -1400). The 120 pen carries the
// low end to x -3326.
constexpr auto kSleeveArc = BezierStroke(120, kWhite, {0, 0},
    {{-3266, 666}, {-3000, 400}, {-2700, 100}, {-2400, -150},
     {-2100, -400}, {-1800, -700}, {-1650, -950},
     {-1550, -1100}, {-1500, -1250}, {-1480, -1400}});
// Closed over four segments, spanning x 2000 to 3300. The zigzags and panel edge entered after it
// paint over its red fill.
constexpr auto kSleevePanel = BezierShape(60, kBlack, kRed, Fill::Filled, {0, 0},
    {{2000, -1650},
     {2400, -1700}, {2900, -1700}, {3300, -1600},
     {3300, -1300}, {3300, -1000}, {3300, -700},
     {2900, -800}, {2400, -800}, {2050, -750},
     {2100, -1050}, {2050, -1350}, {2000, -1650}});
// Seven points step 200 along x (the last step 150) and alternate 100 in y. That keeps the line
// between x 2100 and 3250, inside the panel's 2000 to 3300. kZigzag2 is the same shape 350 lower.
constexpr auto kZigzag1 = PolyStroke(100, kYellow, {0, 0},
    {{2100, -1400}, {2300, -1500}, {2500, -1400}, {2700, -1500}, {2900, -1400}, {3100, -1500}, {3250, -1400}});
constexpr auto kZigzag2 = PolyStroke(100, kYellow, {0, 0},
    {{2100, -1050}, {2300, -1150}, {2500, -1050}, {2700, -1150}, {2900, -1050}, {3100, -1150}, {3250, -1050}});
// One cubic segment just below the panel's lower side (about y -750), with a 100 pen.
constexpr auto kPanelEdge = BezierStroke(100, kYellow, {0, 0}, {{2050, -600}, {2450, -650}, {2900, -650}, {3300, -550}});

// The border drawn once more, turned about (12, 0): 24 units to the right.
constexpr auto kSecondBorder = RectShape(60, kBlack, kBlack, Fill::Open, {24, 0}, kCardBox);

// Lower copies of the robe outlines and sleeve details; two of them bend back a
// little at one end.
constexpr Point kAboutRobeDetails = {24, 0};
// Uses the sum (26, 6) instead of kAboutRobeDetails. By the sum rule in kAboutCentre's comment,
// its start (800, -2620) lands at (-774, 2626), where (24, 0) would give (-776, 2620).
constexpr auto kLowerFrontEdge = Turned(kFrontEdge, {26, 6});
// The moves are applied to the already-turned arc, so their offsets are in the lower picture's
// coordinates, not the upper one's. The moved points are picked by their place in the point list.
constexpr auto kLowerSleeveArc =
    WithPointMoved(WithPointMoved(Turned(kSleeveArc, kAboutRobeDetails), 7, {-60, 40}), 8, {-80, 40});
// kPanelEdge has only four points, a single segment. Both moves act on y alone (60 and 90), so the
// edge bends with no point shifting sideways.
constexpr auto kLowerPanelEdge =
    WithPointMoved(WithPointMoved(Turned(kPanelEdge, kAboutRobeDetails), 1, {0, 60}), 2, {0, 90});

// --- hook ornaments on the left sleeve ------------------------------------------------------
// Each hook is an upright with a foot bent to the left, crossed by a short bar.
constexpr Point kHookPoints[] = {{0, -175}, {0, 92}, {-122, 175}};
// The bar is 244 long, centred on its origin.
constexpr Point kHookBarPoints[] = {{-122, 0}, {122, 0}};
// The bar's origin is 82 above the hook's in y (24 against 106). That puts the crossing at the
// hook's relative y -82, within the upright's span of -175 to 92.
constexpr auto kHook1 = PolyStroke(150, kYellow, {-3140, 106}, kHookPoints);
// A 100 pen against the hook's 150.
constexpr auto kHookBar1 = PolyStroke(100, kYellow, {-3140, 24}, kHookBarPoints);
// A zero-length stroke, painted only as a dot 30 across.
constexpr auto kHookDot = PolyStroke(30, kBlack, {-2797, -715}, {{0, 0}, {0, 0}});
// Each MovedTo pair keeps the 82 gap between hook and bar that kHook1 and kHookBar1 have, so
// moving one of a pair means moving the other. Successive hooks step 596 in y and 453, 432 and 398
// in x.
constexpr auto kHook2 = MovedTo(kHook1, {-2687, -490});
constexpr auto kHookBar2 = MovedTo(kHookBar1, {-2687, -572});
constexpr auto kHook3 = MovedTo(kHook1, {-2255, -1086});
constexpr auto kHookBar3 = MovedTo(kHookBar1, {-2255, -1168});
constexpr auto kHook4 = MovedTo(kHook1, {-1857, -1682});
constexpr auto kHookBar4 = MovedTo(kHookBar1, {-1857, -1764});

// --- collar scallops around the upper panel --------------------------------------------------
constexpr auto kScallop1 = BezierStroke(80, kYellow, {0, 0}, {{-635, -1626}, {-758, -1862}, {-430, -2051}, {-271, -1835}});
// Each lining follows its scallop a little inside it, as a single cubic segment of four points.
constexpr auto kScallopLining1 = BezierStroke(80, kWhite, {0, 0}, {{-566, -1690}, {-628, -1790}, {-425, -1907}, {-362, -1807}});
// Each scallop starts where the one before ends ((-271, -1835), (93, -2044) and on), so the nine
// arcs form one unbroken line.
constexpr auto kScallop2 = BezierStroke(80, kYellow, {0, 0}, {{-271, -1835}, {-394, -2071}, {-66, -2260}, {93, -2044}});
constexpr auto kScallopLining2 = BezierStroke(80, kWhite, {0, 0}, {{-203, -1899}, {-264, -1998}, {-61, -2115}, {2, -2015}});
constexpr auto kScallop3 = BezierStroke(80, kYellow, {0, 0}, {{93, -2044}, {-30, -2280}, {298, -2468}, {457, -2253}});
constexpr auto kScallopLining3 = BezierStroke(80, kWhite, {0, 0}, {{161, -2108}, {100, -2207}, {303, -2324}, {366, -2224}});
constexpr auto kScallop4 = BezierStroke(80, kYellow, {0, 0}, {{457, -2253}, {506, -2512}, {879, -2475}, {872, -2211}});
constexpr auto kScallopLining4 = BezierStroke(80, kWhite, {0, 0}, {{551, -2264}, {563, -2380}, {795, -2357}, {783, -2241}});
constexpr auto kScallop5 = BezierStroke(80, kYellow, {0, 0}, {{872, -2211}, {935, -2469}, {1313, -2412}, {1291, -2148}});
constexpr auto kScallopLining5 = BezierStroke(80, kWhite, {0, 0}, {{967, -2218}, {986, -2333}, {1220, -2297}, {1202, -2183}});
constexpr auto kScallop6 = BezierStroke(80, kYellow, {0, 0}, {{1291, -2148}, {1487, -2332}, {1702, -2144}, {1527, -1939}});
constexpr auto kScallopLining6 = BezierStroke(80, kWhite, {0, 0}, {{1358, -2118}, {1439, -2203}, {1572, -2086}, {1490, -2000}});
constexpr auto kScallop7 = BezierStroke(80, kYellow, {0, 0}, {{1527, -1939}, {1802, -1894}, {1648, -1537}, {1497, -1532}});
constexpr auto kScallopLining7 = BezierStroke(80, kWhite, {0, 0}, {{1540, -1848}, {1693, -1823}, {1608, -1623}, {1524, -1620}});
constexpr auto kScallop8 = BezierStroke(80, kYellow, {0, 0}, {{1497, -1532}, {1733, -1484}, {1658, -1123}, {1457, -1126}});
constexpr auto kScallopLining8 = BezierStroke(80, kWhite, {0, 0}, {{1508, -1441}, {1641, -1414}, {1598, -1211}, {1486, -1213}});
constexpr auto kScallop9 = BezierStroke(80, kYellow, {0, 0}, {{1457, -1126}, {1627, -1076}, {1548, -719}, {1397, -719}});
constexpr auto kScallopLining9 = BezierStroke(80, kWhite, {0, 0}, {{1464, -1034}, {1559, -1006}, {1514, -802}, {1430, -806}});

// --- red lozenges right of the centre line ---------------------------------------------------
constexpr Point kLozengePoints[] = {{0, -280}, {200, 0}, {0, 280}, {-200, 0}, {0, -280}};
// The lozenge is 400 wide and 560 tall, centred on its origin, and closed by repeating its first
// point.
constexpr auto kLozenge1 = PolyShape(30, kBlack, kRed, Fill::Filled, {1124, -581}, kLozengePoints);
// Each lozenge is 628 lower and 35 further left than the one before. At 560 tall, that leaves a 68
// gap between them.
constexpr auto kLozenge2 = MovedTo(kLozenge1, {1089, 47});
constexpr auto kLozenge3 = MovedTo(kLozenge1, {1054, 675});
constexpr auto kLozenge4 = MovedTo(kLozenge1, {1019, 1303});
constexpr auto kLozenge5 = MovedTo(kLozenge1, {984, 1931});
// A sum of 48 turns about (24, 0), so a point (x, y) goes to (48 - x, -y). For example,
// kLozenge1's centre (1124, -581) lands at (-1076, 581).
constexpr Point kAboutCollar = {48, 0};

// --- the centre ---------------------------------------------------------------------------
constexpr DesignBox kBarBox = {-88, -217, 88, 217};
// kBarBox is 176 by 434 about its origin, so this bar spans y -248 to 186 around x 0.
constexpr auto kCentreBar = RectShape(30, kBlack, kRed, Fill::Filled, {0, -31}, kBarBox);
// The right bar is centred at x 451 and the left at -459.
constexpr auto kRightBar = RectShape(30, kBlack, kRed, Fill::Filled, {451, -31}, kBarBox);
constexpr auto kLeftBar = RectShape(30, kBlack, kRed, Fill::Filled, {-459, -31}, kBarBox);
// Sixteen points make five cubic segments, closed back at its origin (-531, -825). The panel spans
// x -548 to 1017 and y -1901 to -821. Its turned copy is entered right after it.
constexpr auto kPanel = BezierShape(30, kBlack, kRed, Fill::Filled, {-531, -825},
    {{0, 0}, {388, 0}, {776, 0}, {1267, -4}, {1309, -312}, {1400, -614}, {1548, -932}, {1340, -941},
     {1095, -981}, {892, -1076}, {605, -817}, {310, -662}, {-17, -588}, {7, -387}, {23, -175}, {0, 0}});
// Twelve points form a closed outline inside a 568 square centred on (188, -1214), which is x -96
// to 472 and y -1498 to -930. That lies within kPanel, and the K is entered after it, so it paints
// over it.
constexpr auto kLetterK = PolyShape(30, kBlack, kWhite, Fill::Filled, {188, -1214},
    {{-284, -284}, {-284, 284}, {-106, 284}, {-106, 92}, {88, 284}, {284, 284}, {-39, -36}, {248, -284},
     {56, -284}, {-106, -157}, {-106, -284}, {-284, -284}});

// --- the suit mark --------------------------------------------------------------------------
constexpr auto kMark = suit_marks::DiamondMark({-1316, -4492});
// Shares the mark's y, -4492, and is placed 961 to its left.
constexpr auto kMarkLine = suit_marks::DiamondCentreLine({-2277, -4492}, 30, kYellow);

// The order of entries is the order of painting: each entry covers those before it, as the comment
// on the last lining relies on. TurnedCopy<shape, sx, sy> turns half a turn for the sum (sx, sy),
// so (x, y) becomes (sx - x, sy - y). With 0, 0, kHand's start (-3330, -1521) goes to (3330,
// 1521). With 24, 0, kCuff's start (-3311, -1200) goes to (3335, 1200). The numbered comments
// inside are indexes into this array.
constexpr CardShape kKingOfDiamonds[] = {
    Entry(kCard),
    Entry(kHand), Entry(TurnedCopy<kHand, 0, 0>),
    Entry(kShaft), Entry(kShaftStripe), Entry(TurnedCopy<kShaft, 0, 0>), Entry(TurnedCopy<kShaftStripe, 0, 0>),
    Entry(kRobe), Entry(kLowerRobe),
    // 9: the upper head
    Entry(kFace), Entry(kHair),
    Entry(kBlade), Entry(kBladeEdge), Entry(kRib1), Entry(kRib2), Entry(kRib3), Entry(kRib4), Entry(kRib5),
    Entry(kCrown), Entry(kCrownRedBand), Entry(kCrownBlackBand),
    Entry(kHairStrand1), Entry(kHairStrand2), Entry(kHairStrand3), Entry(kHairStrand4), Entry(kHairStrand5),
    Entry(kHairStrand6), Entry(kBeardCurl), Entry(kBeardStrand),
    Entry(kCrownRim),
    Entry(kOrnament1Upright), Entry(kOrnament1Left), Entry(kOrnament1Right),
    Entry(kOrnament2Upright), Entry(kOrnament2Left), Entry(kOrnament2Right),
    Entry(kOrnament3Upright), Entry(kOrnament3Left), Entry(kOrnament3Right),
    Entry(kMoustache), Entry(kMouth), Entry(kCheekCurl), Entry(kEyeUpper), Entry(kEyeLower), Entry(kPupil),
    Entry(kStar),
    Entry(kBrow), Entry(kHairStrand7), Entry(kBeardStrand2), Entry(kBeardStrand3),
    Entry(kCollar), Entry(kFrontEdge), Entry(kShoulder),
    // 53: the lower head
    Entry(TurnedCopy<kBlade, 0, 0>), Entry(TurnedCopy<kBladeEdge, 0, 0>), Entry(TurnedCopy<kRib1, 0, 0>),
    Entry(TurnedCopy<kRib2, 0, 0>), Entry(TurnedCopy<kRib3, 0, 0>), Entry(TurnedCopy<kRib4, 0, 0>),
    Entry(TurnedCopy<kRib5, 0, 0>), Entry(TurnedCopy<kStar, 0, 0>),
    Entry(TurnedCopy<kFace, 0, 0>), Entry(TurnedCopy<kHair, 0, 0>),
    Entry(TurnedCopy<kCrown, 0, 0>), Entry(TurnedCopy<kCrownRedBand, 0, 0>), Entry(TurnedCopy<kCrownBlackBand, 0, 0>),
    Entry(TurnedCopy<kHairStrand1, 0, 0>), Entry(TurnedCopy<kHairStrand2, 0, 0>), Entry(TurnedCopy<kHairStrand3, 0, 0>),
    Entry(TurnedCopy<kHairStrand4, 0, 0>), Entry(TurnedCopy<kHairStrand5, 0, 0>), Entry(TurnedCopy<kHairStrand6, 0, 0>),
    Entry(TurnedCopy<kBeardCurl, 0, 0>), Entry(TurnedCopy<kBeardStrand, 0, 0>),
    Entry(TurnedCopy<kCrownRim, 0, 0>),
    Entry(TurnedCopy<kOrnament1Upright, 0, 0>), Entry(TurnedCopy<kOrnament1Left, 0, 0>),
    Entry(TurnedCopy<kOrnament1Right, 0, 0>), Entry(TurnedCopy<kOrnament2Upright, 0, 0>),
    Entry(TurnedCopy<kOrnament2Left, 0, 0>), Entry(TurnedCopy<kOrnament2Right, 0, 0>),
    Entry(TurnedCopy<kOrnament3Upright, 0, 0>), Entry(TurnedCopy<kOrnament3Left, 0, 0>),
    Entry(TurnedCopy<kOrnament3Right, 0, 0>),
    Entry(TurnedCopy<kMoustache, 0, 0>), Entry(TurnedCopy<kMouth, 0, 0>), Entry(TurnedCopy<kCheekCurl, 0, 0>),
    Entry(TurnedCopy<kHairStrand7, 0, 0>), Entry(TurnedCopy<kBeardStrand2, 0, 0>),
    Entry(TurnedCopy<kBeardStrand3, 0, 0>),
    // 90: robe details of the upper half
    Entry(kShoulderStroke),
    Entry(kFingerLine1), Entry(kFingerLine2), Entry(kFingerLine3),
    Entry(TurnedCopy<kFingerLine1, 0, 0>), Entry(TurnedCopy<kFingerLine2, 0, 0>), Entry(TurnedCopy<kFingerLine3, 0, 0>),
    Entry(kSleeveDot),
    Entry(kSleeveStripe), Entry(kCuff), Entry(kRightStripe),
    Entry(kWhiteBar),
    Entry(kSleeveArc),
    Entry(kSleevePanel), Entry(kZigzag1), Entry(kZigzag2), Entry(kPanelEdge),
    Entry(kSecondBorder),
    // 108: their lower copies
    Entry(TurnedCopy<kCollar, 24, 0>), Entry(kLowerFrontEdge), Entry(TurnedCopy<kShoulder, 24, 0>),
    Entry(TurnedCopy<kShoulderStroke, 24, 0>),
    Entry(TurnedCopy<kSleeveStripe, 24, 0>), Entry(TurnedCopy<kCuff, 24, 0>), Entry(TurnedCopy<kRightStripe, 24, 0>),
    Entry(kLowerSleeveArc),
    Entry(TurnedCopy<kSleevePanel, 24, 0>), Entry(TurnedCopy<kZigzag1, 24, 0>), Entry(TurnedCopy<kZigzag2, 24, 0>),
    Entry(kLowerPanelEdge),
    // 120: hook ornaments, then their copies on the other sleeve
    Entry(kHook1), Entry(kHookBar1), Entry(kHookDot), Entry(kHook2), Entry(kHookBar2), Entry(kHook3),
    Entry(kHookBar3), Entry(kHook4), Entry(kHookBar4),
    Entry(TurnedCopy<kHook1, 0, 0>), Entry(TurnedCopy<kHookBar1, 0, 0>), Entry(TurnedCopy<kHook2, 0, 0>),
    Entry(TurnedCopy<kHookBar2, 0, 0>), Entry(TurnedCopy<kHook3, 0, 0>), Entry(TurnedCopy<kHookBar3, 0, 0>),
    Entry(TurnedCopy<kHook4, 0, 0>), Entry(TurnedCopy<kHookBar4, 0, 0>),
    // 137: collar scallops and lozenges, then their copies
    Entry(kScallop1), Entry(kScallopLining1), Entry(kScallop2), Entry(kScallopLining2), Entry(kScallop3),
    Entry(kScallopLining3), Entry(kScallop4), Entry(kScallopLining4), Entry(kScallop5), Entry(kScallopLining5),
    Entry(kScallop6), Entry(kScallopLining6), Entry(kScallop7), Entry(kScallopLining7), Entry(kScallop8),
    Entry(kScallopLining8), Entry(kScallop9), Entry(kScallopLining9),
    Entry(kLozenge1), Entry(kLozenge2), Entry(kLozenge3), Entry(kLozenge4), Entry(kLozenge5),
    Entry(TurnedCopy<kScallop1, 48, 0>), Entry(TurnedCopy<kScallopLining1, 48, 0>),
    Entry(TurnedCopy<kScallop2, 48, 0>), Entry(TurnedCopy<kScallopLining2, 48, 0>),
    Entry(TurnedCopy<kScallop3, 48, 0>), Entry(TurnedCopy<kScallopLining3, 48, 0>),
    Entry(TurnedCopy<kScallop4, 48, 0>), Entry(TurnedCopy<kScallopLining4, 48, 0>),
    Entry(TurnedCopy<kScallop5, 48, 0>), Entry(TurnedCopy<kScallopLining5, 48, 0>),
    Entry(TurnedCopy<kScallop6, 48, 0>), Entry(TurnedCopy<kScallopLining6, 48, 0>),
    Entry(TurnedCopy<kScallop7, 48, 0>), Entry(TurnedCopy<kScallopLining7, 48, 0>),
    Entry(TurnedCopy<kScallop8, 48, 0>), Entry(TurnedCopy<kScallopLining8, 48, 0>),
    Entry(TurnedCopy<kScallop9, 48, 0>),
    Entry(TurnedCopy<kLozenge1, 48, 0>), Entry(TurnedCopy<kLozenge2, 48, 0>), Entry(TurnedCopy<kLozenge3, 48, 0>),
    Entry(TurnedCopy<kLozenge4, 48, 0>), Entry(TurnedCopy<kLozenge5, 48, 0>),
    // The last lining turns about the centre and is drawn over the lozenges.
    Entry(TurnedCopy<kScallopLining9, 0, 0>),
    // 183: the centre, the panels with their letters, the eyes and the suit marks
    Entry(kCentreBar), Entry(kRightBar), Entry(kLeftBar),
    Entry(kPanel), Entry(TurnedCopy<kWhiteBar, 0, 0>), Entry(TurnedCopy<kPanel, 0, 0>),
    Entry(kEyelid),
    Entry(TurnedCopy<kEyeUpper, 0, 0>), Entry(TurnedCopy<kEyeLower, 0, 0>), Entry(TurnedCopy<kPupil, 0, 0>),
    Entry(TurnedCopy<kBrow, 0, 0>),
    Entry(TurnedCopy<kEyelid, 0, 0>),
    Entry(kLetterK), Entry(TurnedCopy<kLetterK, 0, 0>),
    Entry(kMark), Entry(kMarkLine), Entry(TurnedCopy<kMark, 0, 0>), Entry(TurnedCopy<kMarkLine, 0, 0>),
};

// Pins the entry count. Adding or removing an entry stops the build until this number changes, and
// the index comments in the table must then be checked again.
static_assert(std::size(kKingOfDiamonds) == 201);

}  // namespace

// The array is a namespace-scope constant with static storage, so the returned span stays valid
// for the whole run.
std::span<const CardShape> KingOfDiamondsShapes() { return kKingOfDiamonds; }

// Hands the whole table to DrawCourtCardFace together with the target rectangle; how the design
// coordinates map into that rectangle is left to that function.
void DrawKingOfDiamonds(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kKingOfDiamonds); }

}  // namespace brelio
