#pragma once

// A court card's drawing list as CSV, one line per entry after a header line, so the
// list can be set beside its tables outside the program:
//
//   index,kind,pen_width,pen_colour,fill_colour,filled,dx,dy,points
//   0,Rect,60,000000,FFFFFF,1,0,0,-3350 -5766;3350 5766
//
// Colours are RRGGBB. The points are the entry's own (before the offset), as
// "x y" pairs separated by ';'; a Rect, RoundRect or Ellipse gives its box as two
// pairs, left top and right bottom.

#include <span>
#include <string>

#include "cards/card_shape.h"

namespace brelio {

std::string CardListCsv(std::span<const CardShape> shapes);

}  // namespace brelio
