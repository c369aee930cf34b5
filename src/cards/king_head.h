#pragma once

// The head that the Kings of clubs and apples share: the crown with its bands, rim and
// ornaments, the eyes, eyebrows, nose and mouth, a cheek line and the side lock. Points
// are relative to each part's offset; each card places the parts by its own offsets.

#include "cards/card_authoring.h"

namespace brelio::king_head {

// The crown: a flat top, and sides curving in to its narrower rim over the brow.
inline constexpr Point kCrown[] = {
    {-1086, 0}, {-888, 200}, {-552, 608}, {-507, 986}, {88, 918}, {1490, 785}, {2250, 1025}, {2405, 589}, {2806, 258},
    {3043, 0}, {1514, 0}, {214, 0}, {-1086, 0}};
// The crown band, and the headband under it: a shallow arch.
inline constexpr Point kCrownBand[] = {{0, 0}, {908, -156}, {1895, -183}, {2673, -52}};
// The wavy rim across the crown, above its band.
inline constexpr Point kCrownRim[] = {
    {-1570, 60}, {-1303, -60}, {-1037, -140}, {-770, -20}, {-503, 100}, {-237, 120}, {30, 0}, {297, -120},
    {563, -160}, {830, -40}, {1100, 80}, {1370, 140}, {1640, 20}};
// A crown ornament: an upright stroke and two strokes slanting down towards its foot.
inline constexpr Point kOrnamentUpright[] = {{0, -119}, {0, 119}};
inline constexpr Point kOrnamentLeft[] = {{-73, -73}, {73, 73}};
inline constexpr Point kOrnamentRight[] = {{92, -66}, {-92, 66}};
// An eye, the upper lid and then the lower one; both eyes use it.
inline constexpr Point kEye[] = {{-180, 10}, {-105, -125}, {95, -130}, {180, 0}, {100, 95}, {-100, 100}, {-180, 10}};
// A round pupil, drawn as two half circles.
inline constexpr Point kPupil[] = {{0, -58}, {78, -58}, {78, 58}, {0, 58}, {-78, 58}, {-78, -58}, {0, -58}};
// Both eyebrows in one stroke, meeting over the nose.
inline constexpr Point kEyebrow[] = {
    {-535, 60}, {-415, -75}, {-165, -90}, {-5, 30}, {155, -90}, {415, -75}, {535, 60}};
// The nose: down its right side from between the eyes, then round its tip.
inline constexpr Point kNose[] = {
    {70, -430}, {95, -250}, {135, -60}, {145, 120}, {153, 240}, {205, 320}, {165, 370}, {130, 410}, {65, 410},
    {15, 385}};
// A small hook left of the tip of the nose.
inline constexpr Point kNostril[] = {{20, -55}, {-50, -20}, {-40, 50}, {30, 35}};
// The mouth, a short line turning down at its ends.
inline constexpr Point kMouth[] = {{-175, -25}, {-75, 20}, {65, 20}, {165, -30}};
// A short line down a cheek.
inline constexpr Point kCheekLine[] = {{0, 0}, {40, 210}};
// The lock of hair hanging along the left of the face.
inline constexpr Point kSideLock[] = {
    {110, -915}, {180, -600}, {206, -200}, {200, 300}, {194, 650}, {150, 829}, {10, 815}, {-140, 800}, {-199, 600},
    {-170, 100}, {-140, -350}, {-30, -800}, {110, -915}};

constexpr auto Crown(Point offset) {
  return card_authoring::BezierShape(60, card_colour::kBlack, card_colour::kYellow, Fill::Filled, offset, kCrown);
}
constexpr auto CrownBand(Point offset, int penWidth, Colour colour) {
  return card_authoring::BezierStroke(penWidth, colour, offset, kCrownBand);
}
constexpr auto CrownRim(Point offset) {
  return card_authoring::BezierStroke(160, card_colour::kBlack, offset, kCrownRim);
}
constexpr auto OrnamentUpright(Point offset) {
  return card_authoring::PolyStroke(160, card_colour::kBlack, offset, kOrnamentUpright);
}
constexpr auto OrnamentLeft(Point offset) {
  return card_authoring::PolyStroke(160, card_colour::kBlack, offset, kOrnamentLeft);
}
constexpr auto OrnamentRight(Point offset) {
  return card_authoring::PolyStroke(160, card_colour::kBlack, offset, kOrnamentRight);
}
constexpr auto Eye(Point offset) {
  return card_authoring::BezierStroke(80, card_colour::kBlack, offset, kEye);
}
constexpr auto Pupil(Point offset) {
  return card_authoring::BezierShape(50, card_colour::kBlack, card_colour::kBlack, Fill::Filled, offset, kPupil);
}
constexpr auto Eyebrow(Point offset) {
  return card_authoring::BezierStroke(100, card_colour::kBlack, offset, kEyebrow);
}
constexpr auto Nose(Point offset) {
  return card_authoring::BezierStroke(80, card_colour::kBlack, offset, kNose);
}
constexpr auto Nostril(Point offset) {
  return card_authoring::BezierStroke(80, card_colour::kBlack, offset, kNostril);
}
constexpr auto Mouth(Point offset) {
  return card_authoring::BezierStroke(120, card_colour::kBlack, offset, kMouth);
}
constexpr auto CheekLine(Point offset) {
  return card_authoring::PolyStroke(60, card_colour::kBlack, offset, kCheekLine);
}
constexpr auto SideLock(Point offset) {
  return card_authoring::BezierShape(60, card_colour::kBlack, card_colour::kWhite, Fill::Filled, offset, kSideLock);
}

}  // namespace brelio::king_head
