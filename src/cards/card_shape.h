#pragma once

// The court cards' drawing lists: every court card is a constant, ordered list of
// shapes in the card design space, drawn one over the other by the card-face frame.
// The card design space is 6700 by 11532 units with its origin at the card centre,
// x to the right and y downwards.

#include "draw/scaled_primitives.h"
#include "platform/geometry.h"

namespace brelio {

inline constexpr int CardDesignWidth = 6700;
inline constexpr int CardDesignHeight = 11532;
// The card rectangle in design units.
inline constexpr DesignBox kCardBox = {-3350, -5766, 3350, 5766};

// Which primitive draws a shape.
enum class ShapeKind {
  Bezier,     // ScaledPolyBezier
  Poly,       // ScaledPolyline: open line, or polygon when filled
  Rect,       // ScaledRectangle
  RoundRect,  // ScaledRoundRect, always filled
  Ellipse,    // ScaledEllipse, always filled
};

// One shape of a drawing list. Its points (Bezier, Poly) or box (Rect, RoundRect,
// Ellipse) are relative to its offset; only their sum with the offset is drawn.
struct CardShape {
  ShapeKind kind = ShapeKind::Poly;
  int penWidth = 0;          // design units; the pen is always solid
  Colour penColor = 0;
  Colour brushColor = 0;     // used only when filled
  Fill filled = Fill::Open;  // RoundRect and Ellipse are always filled
  int dx = 0;
  int dy = 0;
  FigurePoints points;
  DesignBox box;
};

// The colours the court cards are painted in (0x00BBGGRR).
namespace card_colour {
inline constexpr Colour kBlack = 0x00000000;
inline constexpr Colour kWhite = 0x00FFFFFF;
inline constexpr Colour kYellow = 0x0000FFFF;
inline constexpr Colour kRed = 0x000000FF;
inline constexpr Colour kDarkRed = 0x000000C8;
inline constexpr Colour kGold = 0x0005F3FF;
inline constexpr Colour kSilver = 0x00C0C0C0;
inline constexpr Colour kGrey = 0x00808080;
inline constexpr Colour kGreen = 0x0000FF00;
inline constexpr Colour kPurple = 0x00400080;
inline constexpr Colour kBrown = 0x00336C99;
inline constexpr Colour kDarkPurple = 0x00400040;
inline constexpr Colour kCrimson = 0x001614D1;
inline constexpr Colour kMaroon = 0x00000040;
inline constexpr Colour kLightYellow = 0x0080FFFF;
inline constexpr Colour kLightGrey = 0x00E4E4E4;
inline constexpr Colour kOrange = 0x000080FF;
}  // namespace card_colour

}  // namespace brelio
