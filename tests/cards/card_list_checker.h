#pragma once

// Checks a court card's drawing list against what its description fixes: point
// counts the primitives accept, the card's totals, its pens and fills, the half-turn
// copies of the lower half, the extents of shapes and groups, the entries given point
// for point, and which strokes may paint past the card's edge. Every card's test uses it.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cards/card_list_tallies.h"
#include "cards/card_shape.h"
#include "platform/canvas.h"

namespace brelio::testing {

enum class PointOrder { Same, Reversed };

// Entry `copy` is the half turn of entry `source` about sums / 2: every absolute
// point (x, y) of the source lands at (sums.x - x, sums.y - y).
struct TurnedPair {
  int copy = 0;
  int source = 0;
  Point sums;
  PointOrder order = PointOrder::Same;
  // Points of the copy (counted from 0) that may lie away from the turned point, and
  // how far at most (in either coordinate).
  std::vector<int> movedPoints = {};
  int movedLimit = 0;
};

struct CardTotals {
  int shapes = 0;
  int bezier = 0;
  int bezierPoints = 0;
  int poly = 0;
  int polyPoints = 0;
  int rect = 0;
  int roundRect = 0;
  int ellipse = 0;
  int filled = 0;
};

// The absolute points (or boxes) of entries first..last, Bezier control points
// included, have exactly `box` as their bounding box: inside it and touching all
// four sides.
struct Extent {
  int first = 0;
  int last = 0;
  DesignBox box;
};

// An entry whose offset and points (or box) the card's description gives exactly.
struct GivenEntry {
  int index = 0;
  Point offset;
  std::vector<Point> points = {};  // Bezier and Poly
  DesignBox box = {};              // Rect, RoundRect and Ellipse
};

// Entries first..last, whose strokes paint past the card's edge where the description
// has them do so: it says so, gives their points, or gives them a box that reaches the
// edge, or they are the turned copies of such strokes.
struct Overhang {
  int first = 0;
  int last = 0;
};

struct CardListRules {
  CardTotals totals;
  std::vector<TurnedPair> pairs;
  // Entries that have no partner in the other half.
  std::vector<int> singles;
  std::vector<Extent> extents;
  std::vector<GivenEntry> given = {};
  // The pens and fills, where the description counts them or only names them.
  std::optional<CardListTallies> tallies = std::nullopt;
  std::optional<CardListPalette> palette = std::nullopt;
  std::vector<Overhang> overhangs = {};
};

// Pairs of consecutive runs: entries copyFirst.. are the copies of sourceFirst.., all
// about the same point and in the same order.
std::vector<TurnedPair> TurnedRun(int copyFirst, int sourceFirst, int count, Point sums);

// Every rule the list breaks, one line each; empty when the list is sound.
std::vector<std::string> CheckCardList(std::span<const CardShape> list, const CardListRules& rules);

// How far the stroke of `shape` reaches past the card's edges, in design units, as a
// round-capped, round-joined pen draws it: the figure itself (a Bezier's curve, not its
// control points) widened by half the pen on every side. Zero or less: on the card.
double ReachPastCard(const CardShape& shape);

// Every entry whose stroke reaches past the card where no overhang lists it, and every
// listed one that stays on the card, one line each.
std::vector<std::string> CheckStrokesOnCard(std::span<const CardShape> list, const std::vector<Overhang>& overhangs);

// Draws a card on a recording canvas and reports where it does not make one figure
// and one pen per entry and one brush per filled entry (besides the frame's own pen
// and brush), or does not leave the canvas's pen and brush as it found them.
std::vector<std::string> CheckCardDrawing(void (*draw)(Canvas& canvas, const Rect& target),
                                          const CardTotals& totals);

}  // namespace brelio::testing
