#pragma once

// Helpers for writing a court card's drawing list as constant data. A card is
// authored from source shapes; the lower half of the double-ended picture is made of
// turned copies, computed here at compile time from the source shape and the doubled
// turning point (the sums), so half-unit turning points stay exact. The list a card
// draws is then a plain constant array of CardShape entries that point at these
// figures' points.
//
//   constexpr auto kFace = BezierShape(60, kBlack, kWhite, Fill::Filled, {136, -5093}, {{...}, ...});
//   constexpr auto kLowerFace = Turned(kFace, {0, 0});
//   constexpr CardShape kList[] = {Entry(kFace), Entry(kLowerFace)};

#include <array>
#include <cstddef>

#include "cards/card_shape.h"

namespace brelio::card_authoring {

// A Bezier or Poly shape with its points held by value.
template <std::size_t N>
struct PointFigure {
  static_assert(N <= static_cast<std::size_t>(kMaxFigurePoints), "a figure has at most 256 points");
  ShapeKind kind = ShapeKind::Poly;
  int penWidth = 0;
  Colour penColor = 0;
  Colour brushColor = 0;
  Fill filled = Fill::Open;
  Point offset;
  std::array<Point, N> points{};
};

// A Rect, RoundRect or Ellipse shape.
struct BoxFigure {
  ShapeKind kind = ShapeKind::Rect;
  int penWidth = 0;
  Colour penColor = 0;
  Colour brushColor = 0;
  Fill filled = Fill::Open;
  Point offset;
  DesignBox box;
};

template <std::size_t N>
constexpr PointFigure<N> MakeFigure(ShapeKind kind, int penWidth, Colour penColor, Colour brushColor, Fill filled,
                                    Point offset, const Point (&points)[N]) {
  PointFigure<N> figure{kind, penWidth, penColor, brushColor, filled, offset, {}};
  for (std::size_t i = 0; i < N; ++i) figure.points[i] = points[i];
  return figure;
}

template <std::size_t N>
constexpr PointFigure<N> BezierShape(int penWidth, Colour penColor, Colour brushColor, Fill filled, Point offset,
                                     const Point (&points)[N]) {
  static_assert(N % 3 == 1, "a Bezier chain has a start point and three points per segment");
  return MakeFigure(ShapeKind::Bezier, penWidth, penColor, brushColor, filled, offset, points);
}

template <std::size_t N>
constexpr PointFigure<N> PolyShape(int penWidth, Colour penColor, Colour brushColor, Fill filled, Point offset,
                                   const Point (&points)[N]) {
  return MakeFigure(ShapeKind::Poly, penWidth, penColor, brushColor, filled, offset, points);
}

// An open stroke: a Bezier or polyline that is only drawn with the pen.
template <std::size_t N>
constexpr PointFigure<N> BezierStroke(int penWidth, Colour penColor, Point offset, const Point (&points)[N]) {
  return BezierShape(penWidth, penColor, penColor, Fill::Open, offset, points);
}

template <std::size_t N>
constexpr PointFigure<N> PolyStroke(int penWidth, Colour penColor, Point offset, const Point (&points)[N]) {
  return PolyShape(penWidth, penColor, penColor, Fill::Open, offset, points);
}

constexpr BoxFigure RectShape(int penWidth, Colour penColor, Colour brushColor, Fill filled, Point offset,
                              DesignBox box) {
  return {ShapeKind::Rect, penWidth, penColor, brushColor, filled, offset, box};
}

// The white card itself, edged in black: the first figure of every court card.
constexpr BoxFigure CardGround(int penWidth) {
  return RectShape(penWidth, card_colour::kBlack, card_colour::kWhite, Fill::Filled, {0, 0}, kCardBox);
}

constexpr BoxFigure EllipseShape(int penWidth, Colour penColor, Colour brushColor, Point offset, DesignBox box) {
  return {ShapeKind::Ellipse, penWidth, penColor, brushColor, Fill::Filled, offset, box};
}

constexpr BoxFigure RoundRectShape(int penWidth, Colour penColor, Colour brushColor, Point offset, DesignBox box) {
  return {ShapeKind::RoundRect, penWidth, penColor, brushColor, Fill::Filled, offset, box};
}

// The half-turn copy of `source` about the point sums / 2: every absolute point
// (x, y) becomes (sums.x - x, sums.y - y). The copy is stored at `offset`.
template <std::size_t N>
constexpr PointFigure<N> Turned(const PointFigure<N>& source, Point sums, Point offset) {
  PointFigure<N> copy = source;
  copy.offset = offset;
  for (std::size_t i = 0; i < N; ++i) {
    const Point& p = source.points[i];
    copy.points[i] = {sums.x - (p.x + source.offset.x) - offset.x, sums.y - (p.y + source.offset.y) - offset.y};
  }
  return copy;
}

// The same, stored with the points negated and the offset turned.
template <std::size_t N>
constexpr PointFigure<N> Turned(const PointFigure<N>& source, Point sums) {
  return Turned(source, sums, {sums.x - source.offset.x, sums.y - source.offset.y});
}

constexpr BoxFigure Turned(const BoxFigure& source, Point sums) {
  BoxFigure copy = source;
  copy.offset = {sums.x - source.offset.x, sums.y - source.offset.y};
  copy.box = {-source.box.right, -source.box.bottom, -source.box.left, -source.box.top};
  return copy;
}

// The figure with its points in the opposite order.
template <std::size_t N>
constexpr PointFigure<N> Reversed(PointFigure<N> figure) {
  for (std::size_t i = 0; i < N / 2; ++i) {
    const Point kept = figure.points[i];
    figure.points[i] = figure.points[N - 1 - i];
    figure.points[N - 1 - i] = kept;
  }
  return figure;
}

// The figure with its point `index` (from 0) moved by `by`.
template <std::size_t N>
constexpr PointFigure<N> WithPointMoved(PointFigure<N> figure, std::size_t index, Point by) {
  figure.points[index] = {figure.points[index].x + by.x, figure.points[index].y + by.y};
  return figure;
}

// The figure with its point `index` (from 0) placed at `at` on the card, offset included.
template <std::size_t N>
constexpr PointFigure<N> WithPointAt(PointFigure<N> figure, std::size_t index, Point at) {
  figure.points[index] = {at.x - figure.offset.x, at.y - figure.offset.y};
  return figure;
}

// The figure with its point `index` (from 0) stored as `point`, before the offset.
template <std::size_t N>
constexpr PointFigure<N> WithStoredPoint(PointFigure<N> figure, std::size_t index, Point point) {
  figure.points[index] = point;
  return figure;
}

// The same figure at another place: same points, new offset.
template <std::size_t N>
constexpr PointFigure<N> MovedTo(PointFigure<N> figure, Point offset) {
  figure.offset = offset;
  return figure;
}

// A list entry for a figure. The entry points at the figure's own points, so the
// figure must be a constant that lives as long as the program.
template <std::size_t N>
constexpr CardShape Entry(const PointFigure<N>& f) {
  return {f.kind, f.penWidth, f.penColor, f.brushColor, f.filled, f.offset.x, f.offset.y, f.points, {}};
}

constexpr CardShape Entry(const BoxFigure& f) {
  return {f.kind, f.penWidth, f.penColor, f.brushColor, f.filled, f.offset.x, f.offset.y, {}, f.box};
}

// The plain half-turn copy of a named figure, as a constant of its own, for copies
// that need no name: Entry(TurnedCopy<kFace, 0, 0>).
template <const auto& Source, int SumX, int SumY>
inline constexpr auto TurnedCopy = Turned(Source, Point{SumX, SumY});

// The same with the points in the opposite order. A straight stroke stored about its
// midpoint as (a, b), (-a, -b) keeps its two stored points this way; only the offset turns.
template <const auto& Source, int SumX, int SumY>
inline constexpr auto TurnedReversedCopy = Reversed(Turned(Source, Point{SumX, SumY}));

}  // namespace brelio::card_authoring
