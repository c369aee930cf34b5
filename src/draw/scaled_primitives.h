#pragma once

// The five drawing primitives every vector picture of the game goes through: the
// court cards and the small board figures. A figure is given in integer design units;
// the primitive maps it to pixels with one scale, an origin and a mirror code, builds
// one path and strokes it (or strokes and fills it) with the pen and brush the caller
// has selected. The primitives create, select and delete nothing.
//
// Mapping of a design point (p, q) with offset (dx, dy):
//   X = x0 + sx * T(scale * (p + dx) + 0.5),  Y = y0 + sy * T(scale * (q + dy) + 0.5)
// where T truncates toward zero (so -1.0 lands on 0 and -2.7 on -2).

#include <array>
#include <cstddef>
#include <span>

#include "platform/canvas.h"
#include "platform/geometry.h"

namespace brelio {

// Which way a figure is mirrored about its origin. Any value outside the four named
// ones mirrors left to right by its own sign, as the mapping rule has it.
enum class MirrorCode : int {
  None = 1,        // (sx, sy) = (1, 1)
  LeftRight = -1,  // (-1, 1)
  TopBottom = 11,  // (1, -1)
  Both = -11,      // (-1, -1): a half turn
};

// Whether a figure is closed and filled before it is stroked, or only stroked (and
// left open). A type of its own, so that it cannot be swapped with the mirror code.
enum class Fill : int { Open = 0, Filled = 1 };

// A box in design units.
struct DesignBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend constexpr bool operator==(const DesignBox&, const DesignBox&) = default;
};

// The most points one figure may have.
inline constexpr int kMaxFigurePoints = 256;

// The points of one figure: at most kMaxFigurePoints of them. A figure is made from an
// array, whose length is checked when the program is built; every figure of the game is
// constant data, so none can turn out too long while the board is being painted.
class FigurePoints {
 public:
  constexpr FigurePoints() = default;
  template <std::size_t N>
    requires(N <= static_cast<std::size_t>(kMaxFigurePoints))
  constexpr FigurePoints(const Point (&points)[N]) : points_(points) {}
  template <std::size_t N>
    requires(N <= static_cast<std::size_t>(kMaxFigurePoints))
  constexpr FigurePoints(const std::array<Point, N>& points) : points_(points) {}

  constexpr const Point* data() const { return points_.data(); }
  constexpr std::size_t size() const { return points_.size(); }
  constexpr bool empty() const { return points_.empty(); }
  constexpr const Point* begin() const { return points_.data(); }
  constexpr const Point* end() const { return points_.data() + points_.size(); }
  constexpr const Point& operator[](std::size_t index) const { return points_[index]; }
  // The first `count` points, or all of them when there are fewer.
  constexpr FigurePoints first(std::size_t count) const {
    return FigurePoints(points_.first(count < points_.size() ? count : points_.size()));
  }

 private:
  explicit constexpr FigurePoints(std::span<const Point> points) : points_(points) {}

  std::span<const Point> points_;
};
// Corner of the rounded rectangle, design units, both ways.
inline constexpr int kRoundRectCorner = 240;

// A length in design units as pixels: T(scale * units + 0.5). Pen widths and the
// rounded corner use it; a result of 0 draws as one pixel.
int ScaledLength(double scale, int units);

// One coordinate of the mapping: origin + sign * T(scale * value + 0.5), where
// `value` is the design coordinate with its offset already added.
int MapDesignCoordinate(int origin, int sign, int value, double scale);

// A chain of cubic Bezier segments: a start point and three points per segment
// (3k + 1 points). A count that is not 3k + 1 draws nothing.
void ScaledPolyBezier(Canvas& canvas, FigurePoints points, int x0, int y0, Fill fill, MirrorCode mirror, int dx,
                      int dy, double scale);
// A polygon when filled, an open line when not. No points draw nothing.
void ScaledPolyline(Canvas& canvas, FigurePoints points, int x0, int y0, Fill fill, MirrorCode mirror, int dx,
                    int dy, double scale);
// The rectangle as the closed five-point line (left, top) (left, bottom) (right, bottom)
// (right, top) (left, top), drawn by ScaledPolyline.
void ScaledRectangle(Canvas& canvas, int x0, int y0, Fill fill, MirrorCode mirror, int dx, int dy,
                     int left, int top, int right, int bottom, double scale);
// A rounded rectangle with a 240-unit corner, always stroked and filled.
void ScaledRoundRect(Canvas& canvas, int x0, int y0, MirrorCode mirror, int dx, int dy, int left,
                     int top, int right, int bottom, double scale);
// The ellipse inscribed in `box`, never mirrored, always stroked and filled.
void ScaledEllipse(Canvas& canvas, const DesignBox& box, int x0, int y0, int dx, int dy, double scale);

}  // namespace brelio
