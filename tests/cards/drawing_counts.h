#pragma once

// Draws a court card on a recording canvas and checks what every card owes the
// canvas: one primitive call and one pen for each shape, one brush for each filled
// shape (besides the frame's own pen and brush), and the canvas's pen and brush
// selected again at the end with nothing left alive.

#include "platform/canvas.h"

namespace brelio::testing {

using CardFunction = void (*)(Canvas& canvas, const Rect& target);

void ExpectOnePenPerShape(CardFunction draw, int shapes, int filledShapes);

}  // namespace brelio::testing
