#pragma once

// Showing a picture drawn in memory on a window.

#include "platform/geometry.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace brelio {

// Paints `image` (an RGB image surface) at (0, 0) onto `window`, within the window's
// current clip, pixel for pixel. Most of a board is its plain background: blocks of the
// image that hold nothing but `background` are filled with that colour by the display
// server instead of being sent to it, which makes a large window's first paint several
// times cheaper; and pictures that come out with the same pixels several times (a deal's
// card backs) are sent once and copied by the server.
void PaintImageOnWindow(cairo_t* window, cairo_surface_t* image, Colour background);

}  // namespace brelio
