#pragma once

// Readable test failures for the card lists' points and boxes.

#include <ostream>

#include "cards/card_shape.h"

namespace brelio {

inline void PrintTo(const Point& point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }

inline void PrintTo(const DesignBox& box, std::ostream* out) {
  *out << "(" << box.left << ", " << box.top << ", " << box.right << ", " << box.bottom << ")";
}

}  // namespace brelio
