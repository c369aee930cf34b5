#pragma once

// The card-face frame in which every court card is drawn: the drawing list fitted
// and centred in the target rectangle at the largest size that keeps the card's
// proportions, each shape with a pen (and, when filled, a brush) of its own.

#include <span>

#include "cards/card_shape.h"
#include "platform/canvas.h"

namespace brelio {

// Draws `shapes` in order. The canvas keeps its own pen and brush, and nothing the
// frame makes outlives the call. An empty or inverted rectangle draws nothing.
void DrawCourtCardFace(Canvas& canvas, const Rect& target, std::span<const CardShape> shapes);

// The scale at which the card fits `target`: the smaller of width / 6700 and
// height / 11532 (the width's ratio when they are equal).
double CourtCardScale(const Rect& target);

}  // namespace brelio
