// The King of apples: a crowned king seen full face, with a short curled beard, a side
// lock at the left and long hair at the right, raising a sword behind his head. His
// fist grips the hilt in the upper-right corner above a yellow cuff, and the blade runs
// leftwards behind the crown. A white stole with black dots crosses the black robe from
// his shoulder to the other king's head, held by his hand; arcs, zigzags and a sawtooth
// of red triangles trim the robe, and a red bar between two yellow strokes marks the
// middle. The lower half repeats the picture turned by half a turn.

#include "cards/court_card_face.h"
#include "cards/court_cards.h"
#include "cards/king_head.h"
#include "cards/suit_marks.h"

#include <iterator>

namespace brelio {

namespace {

using namespace card_authoring;
using namespace card_colour;

// Sums of the turning points (twice the point the copies turn about).
constexpr Point kAboutCentre = {0, 0};

// The card ground is the first entry of kKingOfApples; the black robe and every other shape are
// listed after it.
constexpr auto kCard = CardGround(60);

// --- the black robe: the upper ground rises at the right into the arm that holds the sword -------
constexpr auto kRobe = PolyShape(30, kBlack, kBlack, Fill::Filled, {2434, -3890},
    {{0, 0}, {546, 0}, {900, 1199}, {900, 4200}, {-547, 4200}, {-5756, 4200}, {-5738, 1796}, {-3952, 859},
     {-438, 1058}, {0, 0}});
// The lower robe is the upper one turned, but its straight upper edge lies below the
// middle of the card instead of above it, so the two grounds overlap only a little.
constexpr auto kLowerRobe = WithPointMoved(
    WithPointMoved(WithPointMoved(Turned(kRobe, kAboutCentre, kRobe.offset), 3, {0, 420}), 4, {0, 420}), 5, {0, 420});

// --- the apple mark ------------------------------------------------------------------------------
constexpr auto kMarkBody = suit_marks::AppleMarkBody({-2366, -5124});
// The stem, leaf and vein have offsets of their own, not offsets relative to the body at (-2366,
// -5124). The stem sits 236 left of it and 334 above, so moving the mark means moving all four
// offsets by the same amount.
constexpr auto kMarkStem = suit_marks::AppleMarkStem({-2602, -5458});
// The leaf lies 536 right of the body's offset and 320 above it.
constexpr auto kMarkLeaf = suit_marks::AppleMarkLeaf({-1830, -5444});
// The vein lies 103 left of the body's offset and 348 above it.
constexpr auto kMarkVein = suit_marks::AppleMarkVein({-2469, -5472});

// --- the sword raised behind the head, the fist on its hilt and the cuff below it ----------------
constexpr auto kBlade = PolyShape(60, kBlack, kWhite, Fill::Filled, {2474, -4844},
    {{0, 0}, {-141, 529}, {-1870, -35}, {-1658, -511}, {0, 53}});
// Each blade stroke lists two points that are negatives of each other, so its offset is its
// midpoint. Stroke 1 runs from (2405, -4604) to (1333, -4948), along the blade between its two
// long edges.
constexpr auto kBladeStroke1 = PolyStroke(60, kBlack, {1869, -4776}, {{536, 172}, {-536, -172}});
// Stroke 2 lies about 90 units below stroke 1 (y grows downwards on this card, as the crown at
// -5764 is above the robe at -3890).
constexpr auto kBladeStroke2 = PolyStroke(60, kBlack, {1836, -4690}, {{569, 185}, {-569, -185}});
// Stroke 3 lies lowest of the three; its ends (±595, ±178) are a little longer than those of the
// other two.
constexpr auto kBladeStroke3 = PolyStroke(60, kBlack, {1800, -4583}, {{595, 178}, {-595, -178}});
// The outline closes on its first point (-228, 77). It has 28 points, one more than a multiple of
// three (1 + 3 × 9), as every Bezier list in this file has.
constexpr auto kHilt = BezierShape(60, kBlack, kYellow, Fill::Filled, {2540, -4660},
    {{-228, 77}, {-106, -292}, {-22, -675}, {19, -866}, {50, -988}, {325, -925}, {264, -771}, {169, -515},
     {72, -239}, {-5, 12}, {165, 74}, {335, 136}, {508, 190}, {602, 34}, {806, 137}, {730, 369}, {653, 600},
     {425, 571}, {441, 392}, {268, 340}, {92, 296}, {-85, 253}, {-216, 650}, {-378, 947}, {-815, 987}, {-614, 733},
     {-335, 400}, {-228, 77}});
// The fist has a maroon outline, unlike the black of the other shapes. Its flat bottom edge is at
// relative y 577, which is absolute -4400 + 577 = -3823, just above the first cuff band at -3726.
constexpr auto kFist = BezierShape(60, kMaroon, kWhite, Fill::Filled, {2670, -4400},
    {{-194, 577}, {-262, 411}, {-330, 253}, {-396, 104}, {-476, -15}, {-476, -193}, {-369, -292}, {-301, -372},
     {-281, -491}, {-223, -535}, {-174, -570}, {-106, -565}, {-67, -520}, {-28, -570}, {50, -565}, {88, -496},
     {127, -550}, {205, -545}, {244, -471}, {293, -520}, {380, -501}, {419, -392}, {468, -243}, {458, -45},
     {380, 74}, {322, 203}, {312, 402}, {312, 577}, {127, 577}, {-28, 577}, {-194, 577}});
// This is an open stroke, because its first and last points differ. It curls round the left of the
// fist.
constexpr auto kThumbLine = BezierStroke(60, kBlack, {2400, -4460},
    {{-110, -240}, {-40, -190}, {40, -120}, {80, -20}, {110, 60}, {100, 130}, {50, 180}, {20, 220}, {-20, 230},
     {-70, 210}});
// Knuckles 2 and 3 are MovedTo copies of this stroke, so editing its four points reshapes all
// three knuckles.
constexpr auto kKnuckle1 = PolyStroke(60, kBlack, {2536, -4911}, {{0, 0}, {158, 159}, {150, 565}, {0, 547}});
// This copy sits 150 right of knuckle 1 and 30 lower.
constexpr auto kKnuckle2 = MovedTo(kKnuckle1, {2686, -4881});
// This copy sits 160 right of knuckle 2 and 30 lower again.
constexpr auto kKnuckle3 = MovedTo(kKnuckle1, {2846, -4851});
// The band is centred on its offset and spans x 2450..2962 at y -3726.
constexpr auto kCuffBand1 = PolyStroke(100, kYellow, {2706, -3726}, {{-256, 0}, {256, 0}});
// The lower band is wider, spanning x 2356..3062 at y -3556, so the cuff flares downwards.
constexpr auto kCuffBand2 = PolyStroke(100, kYellow, {2709, -3556}, {{-353, 0}, {353, 0}});
// The three cuff zigzags are open five-point polylines. This one is the lowest, at y -2816.
constexpr auto kCuffZigzag1 = PolyStroke(100, kYellow, {2202, -2816},
    {{-15, -34}, {363, -222}, {582, 17}, {785, -150}, {1009, 6}});
// This zigzag is the middle one of the three, at y -3084.
constexpr auto kCuffZigzag2 = PolyStroke(100, kYellow, {2333, -3084},
    {{-54, 18}, {229, -141}, {468, 80}, {639, -96}, {797, 58}});
// This zigzag is the highest of the three, at y -3264, just below the second band.
constexpr auto kCuffZigzag3 = PolyStroke(100, kYellow, {2317, -3264},
    {{0, 0}, {229, -141}, {446, 31}, {627, -133}, {829, 71}});

// --- the head ------------------------------------------------------------------------------------
constexpr auto kBeard = BezierShape(60, kBlack, kWhite, Fill::Filled, {-620, -2820},
    {{-710, -190}, {-480, -310}, {-180, -376}, {155, -376}, {520, -376}, {920, -330}, {1104, -140}, {1104, 40},
     {1000, 220}, {820, 260}, {680, 378}, {370, 378}, {200, 300}, {0, 378}, {-330, 378}, {-480, 260}, {-680, 320},
     {-1101, 180}, {-1101, -80}, {-1101, -230}, {-880, -200}, {-710, -190}});
// The long hair at the right of the face spans absolute x -397..2147, from its offset 880 plus its
// extreme points -1277 and 1267.
constexpr auto kHair = BezierShape(60, kBlack, kWhite, Fill::Filled, {880, -3720},
    {{-1277, -1109}, {-580, -1144}, {420, -1144}, {880, -809}, {1200, -573}, {1267, -159}, {1240, 234}, {1210, 677},
     {1200, 1022}, {920, 1143}, {520, 1071}, {20, 1130}, {-490, 1081}, {-440, 234}, {-460, -799}, {-1277, -1109}});
// The shared head parts from king_head take only an offset here. Their shapes, pens and colours
// are fixed in that header, so changing one there also changes the other king.
constexpr auto kCrown = king_head::Crown({-722, -5764});
constexpr auto kNostril = king_head::Nostril({-560, -3650});
// The eyebrow is placed at x -465, midway between the eyes at -765 and -165, so that its dip at
// relative (-5, 30) falls over the nose. Its ends at relative ±535 reach absolute -1000 and 70.
constexpr auto kEyebrow = king_head::Eyebrow({-465, -4500});
// Each pupil sits 10 right of its eye's offset and 12 above it: (-755, -4302) against (-765,
// -4290).
constexpr auto kLeftPupil = king_head::Pupil({-755, -4302});
constexpr auto kMouth = king_head::Mouth({-465, -3320});
// The nose, eyebrow and mouth share x -465, the middle line of the face that the mirrored pairs
// below are built around.
constexpr auto kNose = king_head::Nose({-465, -4000});
// The eyes are 600 apart. With points from -180 to 180, the left eye spans x -945..-585.
constexpr auto kLeftEye = king_head::Eye({-765, -4290});
// The right pupil has the same 10-right, 12-up shift from its eye as the left pupil.
constexpr auto kRightPupil = king_head::Pupil({-155, -4302});
// The right eye spans x -345..15.
constexpr auto kRightEye = king_head::Eye({-165, -4290});
// The same arch is used twice. This call gives the wide red crown band, with pen 300.
constexpr auto kCrownBand = king_head::CrownBand({-1172, -4848}, 300, kRed);
// The black headband is the same arch 100 lower, with the narrower pen 200, drawn after the red
// band.
constexpr auto kHeadband = king_head::CrownBand({-1172, -4748}, 200, kBlack);
// The longest hair strand is an open 16-point stroke (1 + 3 × 5) running down through the hair.
constexpr auto kHairStrand1 = BezierStroke(60, kBlack, {790, -3690},
    {{-590, -1010}, {-407, -877}, {-182, -760}, {-40, -610}, {102, -460}, {185, -277}, {260, -110}, {335, 57},
     {377, 248}, {410, 390}, {443, 532}, {430, 637}, {460, 740}, {490, 843}, {547, 920}, {590, 1010}});
// The hair strands are open strokes with seven points each, placed by offset only.
constexpr auto kHairStrand2 = BezierStroke(60, kBlack, {1150, -4240},
    {{-450, -540}, {-233, -397}, {50, -290}, {200, -110}, {350, 70}, {367, 323}, {450, 540}});
// This strand has the same shape pattern as the others but a different offset.
constexpr auto kHairStrand3 = BezierStroke(60, kBlack, {1710, -3900},
    {{-210, -600}, {-93, -433}, {73, -300}, {140, -100}, {207, 100}, {173, 367}, {190, 600}});
// This strand follows the same seven-point pattern.
constexpr auto kHairStrand4 = BezierStroke(60, kBlack, {650, -3500},
    {{-150, -700}, {-83, -500}, {0, -333}, {50, -100}, {100, 133}, {117, 433}, {150, 700}});
// This strand also follows the same seven-point pattern.
constexpr auto kHairStrand5 = BezierStroke(60, kBlack, {1600, -3150},
    {{-100, -450}, {-50, -283}, {17, -100}, {50, 50}, {83, 200}, {83, 317}, {100, 450}});
// All seven points lie on the line x = y / 6, so this strand is straight even though it is drawn
// as a Bezier stroke.
constexpr auto kHairStrand6 = BezierStroke(60, kBlack, {1000, -3000},
    {{-50, -300}, {-33, -200}, {-17, -100}, {0, 0}, {17, 100}, {33, 200}, {50, 300}});
// The left cheek line uses king_head's line, which runs to (40, 210).
constexpr auto kLeftCheekLine = king_head::CheekLine({-900, -4000});
// This is the mirror of king_head's cheek line, running to (-40, 210). Its offset x -30 and the
// left line's -900 average to -465, the middle line of the face.
constexpr auto kRightCheekLine = PolyStroke(60, kBlack, {-30, -4000}, {{0, 0}, {-40, 210}});
// The side lock is the shared filled shape, white inside a black outline.
constexpr auto kSideLock = king_head::SideLock({-1300, -3800});
// The line inside the lock sits 40 right of the lock's offset and 10 above it. It is an open
// stroke that ends in a small hook.
constexpr auto kSideLockLine = BezierStroke(60, kBlack, {-1260, -3810},
    {{0, -750}, {-30, -290}, {-40, 110}, {-60, 460}, {-80, 710}, {-40, 750}, {30, 720}, {80, 690}, {60, 590},
     {0, 610}});
// A broad white stroke, with pen 200, lies 160 below the mouth at y -3160. Its x of -460 is 5
// right of the mouth's -465.
constexpr auto kLipStroke = BezierStroke(200, kWhite, {-460, -3160},
    {{-240, -20}, {-162, -10}, {-83, 10}, {-5, 10}, {73, 10}, {152, -10}, {230, -20}});
// The two curls mirror each other. Curl 2's points are curl 1's with x negated, and the offsets
// -700 and -230 average to -465, so editing one curl means mirroring the change in the other.
constexpr auto kMoustacheCurl1 = BezierStroke(60, kBlack, {-700, -3330},
    {{230, -150}, {140, -90}, {20, -100}, {-80, -60}, {-180, -20}, {-230, 50}, {-180, 100}, {-140, 140}, {-80, 110},
     {-100, 60}});
// This is the mirror of curl 1; see the note on curl 1.
constexpr auto kMoustacheCurl2 = BezierStroke(60, kBlack, {-230, -3330},
    {{-230, -150}, {-140, -90}, {-20, -100}, {80, -60}, {180, -20}, {230, 50}, {180, 100}, {140, 140}, {80, 110},
     {100, 60}});
// The two moustache strokes are mirrored in the same way, with offsets -610 and -320 averaging to
// -465.
constexpr auto kMoustacheStroke1 = BezierStroke(60, kBlack, {-610, -3380},
    {{110, -40}, {50, 0}, {-30, 20}, {-110, 30}});
// This is the mirror of stroke 1.
constexpr auto kMoustacheStroke2 = BezierStroke(60, kBlack, {-320, -3380},
    {{-110, -40}, {-50, 0}, {30, 20}, {110, 30}});
// The wavy rim is placed at x 150, over the crown whose own offset is -722.
constexpr auto kCrownRim = king_head::CrownRim({150, -5250});
// Each ornament is three strokes. The left arm sits 218 left of the upright and 39 lower, and the
// right arm sits 227 right and 52 lower. All three ornaments keep these gaps, so an ornament must
// be moved by shifting all three of its offsets together.
constexpr auto kOrnament1Upright = king_head::OrnamentUpright({-741, -5541});
constexpr auto kOrnament1Left = king_head::OrnamentLeft({-959, -5502});
constexpr auto kOrnament1Right = king_head::OrnamentRight({-514, -5489});
// Ornament 2 is 1030 right of ornament 1 and 10 higher (-5551 against -5541).
constexpr auto kOrnament2Upright = king_head::OrnamentUpright({289, -5551});
constexpr auto kOrnament2Left = king_head::OrnamentLeft({71, -5512});
constexpr auto kOrnament2Right = king_head::OrnamentRight({516, -5499});
// Ornament 3 is exactly 1000 right of ornament 2, at the same height.
constexpr auto kOrnament3Upright = king_head::OrnamentUpright({1289, -5551});
constexpr auto kOrnament3Left = king_head::OrnamentLeft({1071, -5512});
constexpr auto kOrnament3Right = king_head::OrnamentRight({1516, -5499});

// --- the collar, the stole and the hand holding it -----------------------------------------------
constexpr auto kCollar = BezierShape(60, kBlack, kRed, Fill::Filled, {-1460, -1700},
    {{-1169, -573}, {-440, -613}, {560, -662}, {1159, -644}, {1140, -386}, {1040, -188}, {900, -50}, {560, 256},
     {260, 502}, {-40, 660}, {-440, 403}, {-740, 206}, {-940, -40}, {-1090, -238}, {-1169, -386}, {-1169, -573}});
// The two yellow edges of the collar opening are straight lines centred on their offsets, running
// from upper right to lower left.
constexpr auto kOpeningEdge1 = PolyStroke(100, kYellow, {-560, -1468}, {{400, -947}, {-400, 948}});
// This edge lies 540 right of the other edge's offset and 118 lower, so the opening widens
// slightly downwards.
constexpr auto kOpeningEdge2 = PolyStroke(100, kYellow, {-20, -1350}, {{410, -970}, {-409, 971}});
// The white highlight along the collar has no turned copy in kKingOfApples, so it appears in the
// upper half only.
constexpr auto kCollarHighlight = BezierStroke(100, kWhite, {-1518, -2124},
    {{0, 0}, {247, 104}, {572, 53}, {820, -80}, {890, -36}, {960, 8}, {1031, 53}});
// The sleeve is edged with two yellow stripes of pen 100.
constexpr auto kSleeveStripe1 = PolyStroke(100, kYellow, {-2833, -2089}, {{459, -300}, {-459, 300}});
// The second yellow stripe is placed 200 right of the first and 225 lower.
constexpr auto kSleeveStripe2 = PolyStroke(100, kYellow, {-2633, -1864}, {{559, -375}, {-559, 375}});
// The wider white stripe (160) lies between the yellow ones. Its offset (-2733, -1976) is the
// midpoint of theirs, with -1976.5 dropped to a whole number.
constexpr auto kSleeveStripe3 = PolyStroke(160, kWhite, {-2733, -1976}, {{509, -338}, {-509, 337}});

// --- trimmings of the robe on the left -----------------------------------------------------------
constexpr auto kBorderArc1 = BezierStroke(100, kYellow, {-1520, 600},
    {{420, -1481}, {-413, -900}, {-413, 900}, {320, 1483}});
// The three border arcs share a y of 600 and step 130 apart in x. Their control points shift by a
// few units from arc to arc.
constexpr auto kBorderArc2 = BezierStroke(100, kYellow, {-1390, 600},
    {{417, -1481}, {-416, -900}, {-416, 900}, {317, 1483}});
// The innermost arc is red where the other two are yellow.
constexpr auto kBorderArc3 = BezierStroke(100, kRed, {-1260, 600},
    {{413, -1481}, {-420, -900}, {-420, 900}, {313, 1483}});
// The red shoulder bar, with pen 200, spans x 1869..3269 at y -2561. Like the collar highlight and
// the yellow piece, it has no turned copy.
constexpr auto kShoulderBar = PolyStroke(200, kRed, {2569, -2561}, {{-700, 0}, {700, 0}});
// The yellow piece has three parts. This triangle spans y 48..312.
constexpr auto kYellowPieceTop = PolyShape(30, kBlack, kYellow, Fill::Filled, {-846, 48},
    {{0, 0}, {-344, 264}, {53, 264}, {0, 0}});
// The lower triangle is the top one flipped upside down, using the same x values, and it sits 1000
// lower at y 1048..1312.
constexpr auto kYellowPieceBottom = PolyShape(30, kBlack, kYellow, Fill::Filled, {-846, 1048},
    {{0, 264}, {-344, 0}, {53, 0}, {0, 264}});
// The bar fills the gap between the two triangles, spanning y 372..982, from 422 - 50 to 422 +
// 560.
constexpr auto kYellowPieceBar = BezierShape(30, kBlack, kYellow, Fill::Filled, {-1120, 422},
    {{-70, -50}, {70, -50}, {141, -50}, {310, -50}, {310, 167}, {310, 361}, {310, 560}, {186, 560}, {107, 560},
     {-70, 560}, {68, 388}, {66, 162}, {-70, -50}});

// --- the stole with its hand, and the trimmings beside it ----------------------------------------
constexpr auto kStole = BezierShape(60, kBlack, kWhite, Fill::Filled, {-1420, -60},
    {{420, 2751}, {410, 1560}, {400, 360}, {380, -320}, {220, -1240}, {-480, -1840}, {-1182, -2390}, {-980, -2580},
     {-780, -2700}, {-580, -2750}, {1183, -1740}, {980, -340}, {960, 2751}});
// The hand clasping the stole is a closed 46-point outline (1 + 3 × 15), ending on its first point
// (-716, 111).
constexpr auto kHand = BezierShape(60, kBlack, kWhite, Fill::Filled, {-1090, -1060},
    {{-716, 111}, {-511, 190}, {-311, 268}, {-62, 288}, {187, 347}, {486, 406}, {605, 357}, {685, 318}, {605, 219},
     {207, 229}, {386, 200}, {665, 249}, {695, 170}, {715, 91}, {486, 82}, {227, 91}, {436, 52}, {705, 91},
     {720, 13}, {725, -56}, {466, -56}, {227, -46}, {386, -95}, {645, -66}, {655, -135}, {665, -194}, {386, -204},
     {107, -174}, {187, -243}, {326, -292}, {466, -341}, {566, -380}, {526, -407}, {386, -400}, {187, -390},
     {-12, -361}, {-212, -331}, {-411, -302}, {-561, -262}, {-716, -204}, {-716, -105}, {-716, -7}, {-716, 52},
     {-716, 72}, {-716, 91}, {-716, 111}});
// The two yellow wrist strokes are 70 apart, with mirrored ends. They do get turned copies, unlike
// the shoulder bar.
constexpr auto kWristStroke1 = PolyStroke(100, kYellow, {-1990, -1053}, {{-31, -212}, {30, 212}});
constexpr auto kWristStroke2 = PolyStroke(100, kYellow, {-1920, -1053}, {{-30, -212}, {31, 212}});
// Zigzags 1 and 2 use identical points, with their offsets 200 apart.
constexpr auto kSleeveZigzag1 = PolyStroke(100, kYellow, {-2700, -1080},
    {{-103, -566}, {97, -350}, {-103, -70}, {97, 280}, {-93, 570}});
// This zigzag is the same polyline as zigzag 1, moved 200 right.
constexpr auto kSleeveZigzag2 = PolyStroke(100, kYellow, {-2500, -1080},
    {{-103, -566}, {97, -350}, {-103, -70}, {97, 280}, {-93, 570}});
// Every x here is 5 more than in zigzags 1 and 2, so this is their polyline placed at x -2305,
// that is, 195 right of zigzag 2.
constexpr auto kSleeveZigzag3 = PolyStroke(100, kYellow, {-2310, -1080},
    {{-98, -566}, {102, -350}, {-98, -70}, {102, 280}, {-88, 570}});
// The wedge is a red closed shape whose left edge is the straight line at relative x -243.
constexpr auto kWedge = BezierShape(60, kBlack, kRed, Fill::Filled, {-100, 1020},
    {{-243, -445}, {-100, -420}, {100, -380}, {233, -320}, {160, -20}, {-50, 230}, {-243, 435}, {-243, 80},
     {-243, -220}, {-243, -445}});
// The white stroke down the wedge runs from y 720 to 1200, centred on its offset.
constexpr auto kWedgeStroke = PolyStroke(100, kWhite, {-250, 960}, {{0, -240}, {0, 240}});
// This straight white line is 2142 long, at x -2706 from y -563 to 1579.
constexpr auto kLeftStroke = PolyStroke(100, kWhite, {-2706, 508}, {{0, -1071}, {0, 1071}});
// Two zigzags down the left edge, one yellow and one white beside it.
constexpr Point kEdgeZigzag[] = {{0, 0}, {238, 350}, {0, 700}, {192, 1050}, {0, 1400}, {265, 1750}};
// The two edge zigzags share one point list, so a change to kEdgeZigzag moves both of them.
constexpr auto kEdgeZigzagYellow = PolyStroke(100, kYellow, {-3102, -508}, kEdgeZigzag);
// The white zigzag is the yellow one moved 160 to the left.
constexpr auto kEdgeZigzagWhite = PolyStroke(100, kWhite, {-3262, -508}, kEdgeZigzag);
// The outer arc has the same four-point form as the border arcs, but it is wider.
constexpr auto kOuterArc = BezierStroke(100, kYellow, {-2000, 920},
    {{496, -1706}, {-492, -1020}, {-492, 880}, {200, 1705}});
// The crescent is filled with the same red as its outline, so no outline shows against it.
constexpr auto kCrescent = BezierShape(60, kRed, kRed, Fill::Filled, {-2400, 720},
    {{213, -1056}, {-100, -720}, {-206, -120}, {-160, 380}, {-120, 730}, {0, 930}, {150, 1053}, {-20, 680},
     {-50, 180}, {0, -220}, {40, -570}, {120, -870}, {213, -1056}});
// Each sawtooth is a closed red triangle, with its first point repeated last.
constexpr auto kSawtooth1 = PolyShape(30, kRed, kRed, Fill::Filled, {-1852, 324},
    {{0, 0}, {-342, 206}, {0, 400}, {0, 0}});
// Unlike the others, this tooth starts at a point away from its offset, at (-96, 517).
constexpr auto kSawtooth2 = PolyShape(30, kRed, kRed, Fill::Filled, {-1592, -696},
    {{-96, 517}, {97, 168}, {-296, 171}, {-96, 517}});
constexpr auto kSawtooth3 = PolyShape(30, kRed, kRed, Fill::Filled, {-1722, -126},
    {{0, 0}, {-375, 137}, {-77, 393}, {0, 0}});
constexpr auto kSawtooth4 = PolyShape(30, kRed, kRed, Fill::Filled, {-1852, 824},
    {{0, 0}, {-306, 257}, {63, 395}, {0, 0}});
constexpr auto kSawtooth5 = PolyShape(30, kRed, kRed, Fill::Filled, {-1722, 1324},
    {{0, 0}, {-277, 288}, {104, 386}, {0, 0}});
constexpr auto kSawtooth6 = PolyShape(30, kRed, kRed, Fill::Filled, {-1552, 1754},
    {{0, 0}, {-229, 328}, {163, 366}, {0, 0}});
// The long yellow stroke is centred on its offset, with ends at (-3237, 2719) and (-1703, 1317).
constexpr auto kLowerLeftStroke = PolyStroke(100, kYellow, {-2470, 2018}, {{-767, 701}, {767, -701}});

// --- dots on the stole ---------------------------------------------------------------------------
constexpr auto kDot1 = EllipseShape(100, kBlack, kBlack, {-964, 1970}, {-75, -75, 75, 75});
// All fifteen dots share the same box, from -75 to 75, and pen 100, so they differ only by offset.
// Each of them has a turned copy.
constexpr auto kDot2 = EllipseShape(100, kBlack, kBlack, {-594, 1970}, {-75, -75, 75, 75});
constexpr auto kDot3 = EllipseShape(100, kBlack, kBlack, {-834, 2380}, {-75, -75, 75, 75});
// Dots 4 to 6 form a triangle like dots 1 to 3, and dots 7 to 9 form a third one higher up the
// stole.
constexpr auto kDot4 = EllipseShape(100, kBlack, kBlack, {-864, 1020}, {-75, -75, 75, 75});
constexpr auto kDot5 = EllipseShape(100, kBlack, kBlack, {-554, 1020}, {-75, -75, 75, 75});
constexpr auto kDot6 = EllipseShape(100, kBlack, kBlack, {-734, 1480}, {-75, -75, 75, 75});
constexpr auto kDot7 = EllipseShape(100, kBlack, kBlack, {-864, 120}, {-75, -75, 75, 75});
constexpr auto kDot8 = EllipseShape(100, kBlack, kBlack, {-604, 110}, {-75, -75, 75, 75});
constexpr auto kDot9 = EllipseShape(100, kBlack, kBlack, {-734, 580}, {-75, -75, 75, 75});
// Dots 10 to 14 lie higher, near the collar and sleeve, rather than on the lower stole.
constexpr auto kDot10 = EllipseShape(100, kBlack, kBlack, {-2164, -2380}, {-75, -75, 75, 75});
constexpr auto kDot11 = EllipseShape(100, kBlack, kBlack, {-1794, -2540}, {-75, -75, 75, 75});
constexpr auto kDot12 = EllipseShape(100, kBlack, kBlack, {-1734, -2110}, {-75, -75, 75, 75});
constexpr auto kDot13 = EllipseShape(100, kBlack, kBlack, {-1564, -1680}, {-75, -75, 75, 75});
constexpr auto kDot14 = EllipseShape(100, kBlack, kBlack, {-1294, -1820}, {-75, -75, 75, 75});
constexpr auto kDot15 = EllipseShape(100, kBlack, kBlack, {-834, -290}, {-75, -75, 75, 75});

// --- more trimmings ------------------------------------------------------------------------------
constexpr auto kOpeningZigzag1 = PolyStroke(100, kYellow, {-130, -1790},
    {{137, -510}, {352, -254}, {-105, 1}, {110, 257}, {-347, 512}});
// Both opening zigzags are open five-point polylines, centred near their offsets and 120 apart in
// x.
constexpr auto kOpeningZigzag2 = PolyStroke(100, kYellow, {-10, -1790},
    {{353, -510}, {-104, -254}, {111, 1}, {-346, 257}, {-131, 512}});
// The two red edge triangles have black outlines, unlike the sawtooth, which is outlined in its
// own red.
constexpr auto kEdgeTriangle1 = PolyShape(30, kBlack, kRed, Fill::Filled, {-3318, -624},
    {{0, 0}, {185, -185}, {582, 0}, {0, 0}});
constexpr auto kEdgeTriangle2 = PolyShape(30, kBlack, kRed, Fill::Filled, {-3358, 1876},
    {{100, 100}, {100, -417}, {582, 100}, {100, 100}});
// A short yellow stroke, 300 long, lies at y 1912 next to the second edge triangle.
constexpr auto kEdgeStroke = PolyStroke(100, kYellow, {-3046, 1912}, {{-150, 0}, {150, 0}});

// --- the middle of the card ----------------------------------------------------------------------
constexpr auto kMiddleStrokeAbove = PolyStroke(100, kYellow, {0, -164}, {{-383, 0}, {383, 0}});
// The stroke below the bar is the one above it turned about (0, 2), its ends listed the other way.
constexpr auto kMiddleStrokeBelow = Reversed(Turned(kMiddleStrokeAbove, {0, 4}));
// The red bar, with pen 200 and 740 long, lies at y 7. This is between the stroke above, at -164,
// and the stroke below, which the half turn about (0, 2) puts at 4 - (-164) = 168.
constexpr auto kMiddleBar = PolyStroke(200, kRed, {0, 7}, {{-370, 0}, {370, 0}});

// The list has 225 entries, and the index notes inside it count them: 2, 57 head shapes, the lower
// robe at 59, their 57 turned copies in the same order, 55 robe shapes and 50 copies, then the
// middle 3. The eyebrow's copy passes 10 instead of 0, so the point at its offset lands at (475,
// 4500) rather than (465, 4500). The lower robe's bottom edge at y 310 turns to -310, and moving
// points 3 to 5 by 420 puts it at 110, so the two grounds overlap over y 110..310.
constexpr CardShape kKingOfApples[] = {
    Entry(kCard), Entry(kRobe),
    // 2: the apple mark, the sword with its fist and cuff, the upper head
    Entry(kMarkBody), Entry(kMarkStem), Entry(kMarkLeaf), Entry(kMarkVein), Entry(kBlade), Entry(kBladeStroke1),
    Entry(kBladeStroke2), Entry(kBladeStroke3), Entry(kHilt), Entry(kFist), Entry(kThumbLine), Entry(kKnuckle1),
    Entry(kKnuckle2), Entry(kKnuckle3), Entry(kCuffBand1), Entry(kCuffBand2), Entry(kCuffZigzag1),
    Entry(kCuffZigzag2), Entry(kCuffZigzag3),
    Entry(kBeard), Entry(kHair), Entry(kCrown), Entry(kNostril), Entry(kEyebrow), Entry(kLeftPupil), Entry(kMouth),
    Entry(kNose), Entry(kLeftEye), Entry(kRightPupil), Entry(kRightEye), Entry(kCrownBand), Entry(kHeadband),
    Entry(kHairStrand1), Entry(kHairStrand2), Entry(kHairStrand3), Entry(kHairStrand4), Entry(kHairStrand5),
    Entry(kHairStrand6), Entry(kLeftCheekLine), Entry(kRightCheekLine), Entry(kSideLock), Entry(kSideLockLine),
    Entry(kLipStroke), Entry(kMoustacheCurl1), Entry(kMoustacheCurl2), Entry(kMoustacheStroke1),
    Entry(kMoustacheStroke2), Entry(kCrownRim), Entry(kOrnament1Upright), Entry(kOrnament1Left),
    Entry(kOrnament1Right), Entry(kOrnament2Upright), Entry(kOrnament2Left), Entry(kOrnament2Right),
    Entry(kOrnament3Upright), Entry(kOrnament3Left), Entry(kOrnament3Right),
    // 59: the lower robe, then the lower half of all that
    Entry(kLowerRobe), Entry(TurnedCopy<kMarkBody, 0, 0>), Entry(TurnedCopy<kMarkStem, 0, 0>),
    Entry(TurnedCopy<kMarkLeaf, 0, 0>), Entry(TurnedCopy<kMarkVein, 0, 0>), Entry(TurnedCopy<kBlade, 0, 0>),
    Entry(TurnedCopy<kBladeStroke1, 0, 0>), Entry(TurnedCopy<kBladeStroke2, 0, 0>),
    Entry(TurnedCopy<kBladeStroke3, 0, 0>), Entry(TurnedCopy<kHilt, 0, 0>), Entry(TurnedCopy<kFist, 0, 0>),
    Entry(TurnedCopy<kThumbLine, 0, 0>), Entry(TurnedCopy<kKnuckle1, 0, 0>), Entry(TurnedCopy<kKnuckle2, 0, 0>),
    Entry(TurnedCopy<kKnuckle3, 0, 0>), Entry(TurnedCopy<kCuffBand1, 0, 0>), Entry(TurnedCopy<kCuffBand2, 0, 0>),
    Entry(TurnedCopy<kCuffZigzag1, 0, 0>), Entry(TurnedCopy<kCuffZigzag2, 0, 0>),
    Entry(TurnedCopy<kCuffZigzag3, 0, 0>), Entry(TurnedCopy<kBeard, 0, 0>), Entry(TurnedCopy<kHair, 0, 0>),
    Entry(TurnedCopy<kCrown, 0, 0>), Entry(TurnedCopy<kNostril, 0, 0>), Entry(TurnedCopy<kEyebrow, 10, 0>),
    Entry(TurnedCopy<kLeftPupil, 0, 0>), Entry(TurnedCopy<kMouth, 0, 0>), Entry(TurnedCopy<kNose, 0, 0>),
    Entry(TurnedCopy<kLeftEye, 0, 0>), Entry(TurnedCopy<kRightPupil, 0, 0>), Entry(TurnedCopy<kRightEye, 0, 0>),
    Entry(TurnedCopy<kCrownBand, 0, 0>), Entry(TurnedCopy<kHeadband, 0, 0>), Entry(TurnedCopy<kHairStrand1, 0, 0>),
    Entry(TurnedCopy<kHairStrand2, 0, 0>), Entry(TurnedCopy<kHairStrand3, 0, 0>),
    Entry(TurnedCopy<kHairStrand4, 0, 0>), Entry(TurnedCopy<kHairStrand5, 0, 0>),
    Entry(TurnedCopy<kHairStrand6, 0, 0>), Entry(TurnedCopy<kLeftCheekLine, 0, 0>),
    Entry(TurnedCopy<kRightCheekLine, 0, 0>), Entry(TurnedCopy<kSideLock, 0, 0>),
    Entry(TurnedCopy<kSideLockLine, 0, 0>), Entry(TurnedCopy<kLipStroke, 0, 0>),
    Entry(TurnedCopy<kMoustacheCurl1, 0, 0>), Entry(TurnedCopy<kMoustacheCurl2, 0, 0>),
    Entry(TurnedCopy<kMoustacheStroke1, 0, 0>), Entry(TurnedCopy<kMoustacheStroke2, 0, 0>),
    Entry(TurnedCopy<kCrownRim, 0, 0>), Entry(TurnedCopy<kOrnament1Upright, 0, 0>),
    Entry(TurnedCopy<kOrnament1Left, 0, 0>), Entry(TurnedCopy<kOrnament1Right, 0, 0>),
    Entry(TurnedCopy<kOrnament2Upright, 0, 0>), Entry(TurnedCopy<kOrnament2Left, 0, 0>),
    Entry(TurnedCopy<kOrnament2Right, 0, 0>), Entry(TurnedCopy<kOrnament3Upright, 0, 0>),
    Entry(TurnedCopy<kOrnament3Left, 0, 0>), Entry(TurnedCopy<kOrnament3Right, 0, 0>),
    // 117: the robe of the upper king, trimmings and stole
    Entry(kCollar), Entry(kOpeningEdge1), Entry(kOpeningEdge2), Entry(kCollarHighlight), Entry(kSleeveStripe1),
    Entry(kSleeveStripe2), Entry(kSleeveStripe3), Entry(kBorderArc1), Entry(kBorderArc2), Entry(kBorderArc3),
    Entry(kShoulderBar), Entry(kYellowPieceTop), Entry(kYellowPieceBottom), Entry(kYellowPieceBar), Entry(kStole),
    Entry(kHand), Entry(kWristStroke1), Entry(kWristStroke2), Entry(kSleeveZigzag1), Entry(kSleeveZigzag2),
    Entry(kSleeveZigzag3), Entry(kWedge), Entry(kWedgeStroke), Entry(kLeftStroke), Entry(kEdgeZigzagYellow),
    Entry(kEdgeZigzagWhite), Entry(kOuterArc), Entry(kCrescent), Entry(kSawtooth1), Entry(kSawtooth2),
    Entry(kSawtooth3), Entry(kSawtooth4), Entry(kSawtooth5), Entry(kSawtooth6), Entry(kLowerLeftStroke), Entry(kDot1),
    Entry(kDot2), Entry(kDot3), Entry(kDot4), Entry(kDot5), Entry(kDot6), Entry(kDot7), Entry(kDot8), Entry(kDot9),
    Entry(kDot10), Entry(kDot11), Entry(kDot12), Entry(kDot13), Entry(kDot14), Entry(kDot15), Entry(kOpeningZigzag1),
    Entry(kOpeningZigzag2), Entry(kEdgeTriangle1), Entry(kEdgeTriangle2), Entry(kEdgeStroke),
    // 172: their copies (the collar highlight, the shoulder bar and the yellow piece are drawn once)
    Entry(TurnedCopy<kCollar, 0, 0>), Entry(TurnedCopy<kOpeningEdge1, 0, 0>), Entry(TurnedCopy<kOpeningEdge2, 0, 0>),
    Entry(TurnedCopy<kSleeveStripe1, 0, 0>), Entry(TurnedCopy<kSleeveStripe2, 0, 0>),
    Entry(TurnedCopy<kSleeveStripe3, 0, 0>), Entry(TurnedCopy<kBorderArc1, 0, 0>),
    Entry(TurnedCopy<kBorderArc2, 0, 0>), Entry(TurnedCopy<kBorderArc3, 0, 0>), Entry(TurnedCopy<kStole, 0, 0>),
    Entry(TurnedCopy<kHand, 0, 0>), Entry(TurnedCopy<kSleeveZigzag1, 0, 0>), Entry(TurnedCopy<kSleeveZigzag2, 0, 0>),
    Entry(TurnedCopy<kSleeveZigzag3, 0, 0>), Entry(TurnedCopy<kWedge, 0, 0>), Entry(TurnedCopy<kWedgeStroke, 0, 0>),
    Entry(TurnedCopy<kLeftStroke, 0, 0>), Entry(TurnedCopy<kEdgeZigzagYellow, 0, 0>),
    Entry(TurnedCopy<kEdgeZigzagWhite, 0, 0>), Entry(TurnedCopy<kOuterArc, 0, 0>), Entry(TurnedCopy<kCrescent, 0, 0>),
    Entry(TurnedCopy<kSawtooth1, 0, 0>), Entry(TurnedCopy<kSawtooth2, 0, 0>), Entry(TurnedCopy<kSawtooth3, 0, 0>),
    Entry(TurnedCopy<kSawtooth4, 0, 0>), Entry(TurnedCopy<kSawtooth5, 0, 0>), Entry(TurnedCopy<kSawtooth6, 0, 0>),
    Entry(TurnedCopy<kLowerLeftStroke, 0, 0>), Entry(TurnedCopy<kDot10, 0, 0>),
    Entry(TurnedCopy<kOpeningZigzag1, 0, 0>), Entry(TurnedCopy<kOpeningZigzag2, 0, 0>),
    Entry(TurnedCopy<kEdgeTriangle1, 0, 0>), Entry(TurnedCopy<kEdgeTriangle2, 0, 0>),
    Entry(TurnedCopy<kEdgeStroke, 0, 0>), Entry(TurnedCopy<kDot1, 0, 0>), Entry(TurnedCopy<kDot2, 0, 0>),
    Entry(TurnedCopy<kDot3, 0, 0>), Entry(TurnedCopy<kDot4, 0, 0>), Entry(TurnedCopy<kDot5, 0, 0>),
    Entry(TurnedCopy<kDot7, 0, 0>), Entry(TurnedCopy<kDot8, 0, 0>), Entry(TurnedCopy<kDot11, 0, 0>),
    Entry(TurnedCopy<kDot12, 0, 0>), Entry(TurnedCopy<kDot13, 0, 0>), Entry(TurnedCopy<kDot14, 0, 0>),
    Entry(TurnedCopy<kDot15, 0, 0>), Entry(TurnedCopy<kWristStroke1, 0, 0>), Entry(TurnedCopy<kWristStroke2, 0, 0>),
    Entry(TurnedCopy<kDot6, 0, 0>), Entry(TurnedCopy<kDot9, 0, 0>),
    // 222: the middle of the card
    Entry(kMiddleStrokeAbove), Entry(kMiddleStrokeBelow), Entry(kMiddleBar),
};

// The count is 2 + 57 + 1 + 57 + 55 + 50 + 3 = 225. Adding or removing an entry needs this number
// and the index notes in the list changed with it.
static_assert(std::size(kKingOfApples) == 225);

}  // namespace

// The span views the static array itself, so it stays valid for the whole run of the program.
std::span<const CardShape> KingOfApplesShapes() { return kKingOfApples; }

// Drawing passes the same array that KingOfApplesShapes returns, so both always see the same
// shapes in the same order.
void DrawKingOfApples(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kKingOfApples); }

}  // namespace brelio
