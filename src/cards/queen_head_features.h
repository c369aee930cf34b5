#pragma once

// The head features that the Queens of diamonds, clubs and apples share: the curved band
// and the bars of the crown (which the Queen of diamonds wears on her headcloth), the
// nostril, brows, eyes, pupils, mouth, lower lip, chin and forehead curls. Each is one
// point list; a card places it with MovedTo(feature, offset). Apart from the bars (stored
// about their midpoints) and the pupils, the points are stored from the top-left corner
// of the feature's box, so the offset is where that corner lands on the card.
//
// Used by: queen_of_diamonds.cpp, queen_of_clubs.cpp and queen_of_apples.cpp. The Queen of
// spades wears the mouth and the wide eye too, and her nostril and right pupil, which she
// shares with the Jack of clubs, are these lists (spade_queen_face_features.h).

#include "cards/card_authoring.h"

namespace brelio::queen_head {

using card_authoring::BezierShape;
using card_authoring::BezierStroke;
using card_authoring::PolyStroke;
using card_colour::kBlack;

// The crown's curved band, running down beside the crown's front edge.
// Used by the Queens of diamonds (on her headcloth), clubs and apples.
inline constexpr auto kCrownBand = BezierStroke(150, kBlack, {0, 0},
    {{0, 0}, {60, 330}, {150, 640}, {330, 930}, {520, 1230}, {760, 1470}, {952, 1587}});

// The five bars of the crown, each one straight stroke stored symmetric about its midpoint,
// so that a turned copy keeps the two points and turns only the offset. The first is the
// longest.
// Used by the Queens of diamonds, clubs and apples (the Queen of clubs shortens the first).
inline constexpr auto kCrownBar1 = PolyStroke(100, kBlack, {0, 0}, {{106, 225}, {-106, -225}});
inline constexpr auto kCrownBar2 = PolyStroke(100, kBlack, {0, 0}, {{-106, -225}, {106, 225}});
inline constexpr auto kCrownBar3 = PolyStroke(200, kBlack, {0, 0}, {{-80, -170}, {80, 170}});
inline constexpr auto kCrownBar4 = PolyStroke(200, kBlack, {0, 0}, {{-70, -150}, {70, 150}});
inline constexpr auto kCrownBar5 = PolyStroke(200, kBlack, {0, 0}, {{-60, -128}, {60, 128}});

// The nostril, a small hook beside the tip of the nose.
// Used by all four Queens, and by the Jack of clubs through spade_queen_face_features.h.
inline constexpr auto kNostril = BezierStroke(80, kBlack, {0, 0}, {{0, 39}, {60, 196}, {280, 186}, {342, 0}});

// The brow over the eye at the right.
// Used by the Queens of diamonds, clubs and apples.
inline constexpr auto kBrow = BezierStroke(100, kBlack, {0, 0},
    {{0, 140}, {110, 40}, {250, 0}, {400, 0}, {550, 0}, {690, 40}, {796, 147}});

// The eye at the right: upper and lower lid from corner to corner.
// Used by the Queens of diamonds, clubs and apples.
inline constexpr auto kEye = BezierStroke(80, kBlack, {0, 0},
    {{0, 145}, {150, 10}, {520, 0}, {659, 125}, {520, 268}, {150, 268}, {0, 145}});

// The eye at the left, wide.
// Used by the Queens of diamonds and spades (who wears it at the right).
inline constexpr auto kWideEye = BezierStroke(80, kBlack, {0, 0},
    {{0, 152}, {130, 5}, {420, 0}, {539, 113}, {420, 237}, {130, 237}, {0, 152}});

// The eye at the left, narrow.
// Used by the Queens of clubs and apples.
inline constexpr auto kNarrowEye = BezierStroke(80, kBlack, {0, 0},
    {{0, 142}, {100, 5}, {330, 0}, {420, 113}, {330, 245}, {100, 245}, {0, 142}});

// The pupil: a black oval 242 by 123 units.
// Used by the Queens of diamonds (left), clubs and apples (both) and spades (right), and by
// the Jack of clubs through spade_queen_face_features.h.
inline constexpr auto kPupil = BezierShape(50, kBlack, kBlack, Fill::Filled, {0, 0},
    {{-2224, 11}, {-2220, -50}, {-1986, -50}, {-1982, 11}, {-1986, 73}, {-2220, 73}, {-2224, 11}});
// A flatter pupil, 244 by 100 units.
// Used by the Queen of diamonds (right).
inline constexpr auto kNarrowPupil = BezierShape(50, kBlack, kBlack, Fill::Filled, {0, 0},
    {{0, 50}, {4, 0}, {240, 0}, {244, 50}, {240, 100}, {4, 100}, {0, 50}});

// One stroke from the tip of the nose up and over the eye at the left.
// Used by the Queen of diamonds.
inline constexpr auto kBrowAndNose = BezierStroke(80, kBlack, {0, 0},
    {{679, 1071}, {640, 860}, {600, 600}, {570, 330}, {540, 60}, {380, 0}, {230, 10},
     {110, 20}, {30, 90}, {0, 170}});
// The brow over the eye at the left running down into the line of the nose.
// Used by the Queens of clubs and apples.
inline constexpr auto kBrowIntoNose = BezierStroke(80, kBlack, {0, 0},
    {{0, 160}, {60, 40}, {230, 0}, {380, 10}, {520, 20}, {560, 200}, {545, 420},
     {530, 650}, {560, 850}, {572, 979}});

// The mouth.
// Used by all four Queens.
inline constexpr auto kMouth = BezierStroke(120, kBlack, {0, 0}, {{0, 0}, {180, 79}, {420, 75}, {592, 10}});

// Forehead curls: a long one sweeping to the left and its right-hand twin, and a short one
// hanging from the top edge, turning left, with its twin. The short curls start on the
// top edge.
// Used by the Queens of diamonds and apples (all four) and clubs (those turning left).
inline constexpr auto kLongCurl = BezierStroke(60, kBlack, {0, 0}, {{527, 0}, {200, 10}, {0, 170}, {110, 396}});
inline constexpr auto kLongCurlRight = BezierStroke(60, kBlack, {0, 0}, {{0, 0}, {327, 10}, {527, 170}, {417, 396}});
inline constexpr auto kShortCurl = BezierStroke(60, kBlack, {0, 0}, {{200, 0}, {250, 130}, {150, 280}, {0, 210}});
inline constexpr auto kShortCurlRight = BezierStroke(60, kBlack, {0, 0}, {{50, 0}, {0, 130}, {100, 280}, {250, 210}});

// The lower lip and the chin, as a pair one above the other. The Queen of clubs draws them
// with pens of 50 and 60; the Queen of diamonds draws the same pair as two fine lines of
// 30, and so does the Queen of apples.
inline constexpr Point kLowerLipPoints[] = {{0, 0}, {90, 50}, {230, 50}, {317, 0}};
inline constexpr Point kChinPoints[] = {{0, 0}, {110, 74}, {280, 74}, {387, 5}};
constexpr auto LowerLip(int penWidth) { return BezierStroke(penWidth, kBlack, {0, 0}, kLowerLipPoints); }
constexpr auto Chin(int penWidth) { return BezierStroke(penWidth, kBlack, {0, 0}, kChinPoints); }

}  // namespace brelio::queen_head
