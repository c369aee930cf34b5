#pragma once

// Points of a drawing-list entry as they land on the card, for tests that check a
// copy's moved points one by one.

#include "cards/card_list_checker.h"

namespace brelio::testing {

// Point k (from 0) of `shape` with its offset added.
inline Point AbsolutePoint(const CardShape& shape, int k) {
  return {shape.points[k].x + shape.dx, shape.points[k].y + shape.dy};
}

// Where point k of a half-turn copy of `source` lands: the matching source point,
// counted from the end for a copy in reversed order, turned with `sums`.
inline Point TurnedPoint(const CardShape& source, int k, Point sums, PointOrder order) {
  const int count = static_cast<int>(source.points.size());
  const Point p = AbsolutePoint(source, order == PointOrder::Same ? k : count - 1 - k);
  return {sums.x - p.x, sums.y - p.y};
}

}  // namespace brelio::testing
