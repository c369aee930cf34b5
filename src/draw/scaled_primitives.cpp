/*
 * Implements the scaled drawing primitives. Each primitive maps its design points through
 * MapPoints, which applies the mirror signs from SignsOf and MapDesignCoordinate's rounding, into
 * a fixed buffer. It then opens a path, adds the shape and hands the path to FinishPath. The pen
 * and brush come from the caller.
 */
#include "draw/scaled_primitives.h"

#include <array>

namespace brelio {

namespace {

struct MirrorSigns {
  int sx;
  int sy;
};

// None and LeftRight reach the default, which uses the code's own value as sx: 1 and -1.
MirrorSigns SignsOf(MirrorCode mirror) {
  switch (mirror) {
    case MirrorCode::TopBottom: return {1, -1};
    case MirrorCode::Both: return {-1, -1};
    default: return {static_cast<int>(mirror), 1};
  }
}

// Maps the design points into `mapped` (which holds at least as many).
void MapPoints(FigurePoints points, int x0, int y0, MirrorCode mirror, int dx, int dy, double scale,
               Point* mapped) {
  const MirrorSigns signs = SignsOf(mirror);
  // The offset is added in design units before scaling, so it grows and shrinks with the figure
  // and is mirrored with it.
  for (std::size_t i = 0; i < points.size(); ++i) {
    mapped[i] = {MapDesignCoordinate(x0, signs.sx, points[i].x + dx, scale),
                 MapDesignCoordinate(y0, signs.sy, points[i].y + dy, scale)};
  }
}

// Filled figures are both stroked and filled, so the outline pen is drawn over the brush's edge.
void FinishPath(Canvas& canvas, Fill fill) {
  canvas.EndPath();
  if (fill == Fill::Filled) canvas.StrokeAndFillPath();
  else canvas.StrokePath();
}

}  // namespace

// Example: scale 0.02 and 20 units give T(0.4 + 0.5) = 0; scale 0.1 gives T(2.5) = 2.
int ScaledLength(double scale, int units) { return static_cast<int>(scale * units + 0.5); }

int MapDesignCoordinate(int origin, int sign, int value, double scale) {
  // Truncation makes negative values round toward zero from the half. For value -3 at scale 0.5,
  // -1.5 + 0.5 = -1.0, which gives -1.
  return origin + sign * static_cast<int>(scale * static_cast<double>(value) + 0.5);
}

void ScaledPolyBezier(Canvas& canvas, FigurePoints points, int x0, int y0, Fill fill, MirrorCode mirror, int dx,
                      int dy, double scale) {
  const int count = static_cast<int>(points.size());
  // The apple's 25 body points make 8 segments and its 4 vein points make 1; a figure of 24 points
  // is skipped whole.
  if (count == 0 || (count - 1) % 3 != 0) return;
  // The buffer is fixed; FigurePoints only accepts arrays of at most kMaxFigurePoints points, so
  // the mapping cannot run past it.
  std::array<Point, kMaxFigurePoints> mapped;
  MapPoints(points, x0, y0, mirror, dx, dy, scale, mapped.data());
  canvas.BeginPath();
  canvas.PolyBezier(mapped.data(), count);
  FinishPath(canvas, fill);
}

void ScaledPolyline(Canvas& canvas, FigurePoints points, int x0, int y0, Fill fill, MirrorCode mirror, int dx,
                    int dy, double scale) {
  const int count = static_cast<int>(points.size());
  if (count == 0) return;
  std::array<Point, kMaxFigurePoints> mapped;
  MapPoints(points, x0, y0, mirror, dx, dy, scale, mapped.data());
  canvas.BeginPath();
  // A polygon closes the outline for the fill; an open figure stays a plain line.
  if (fill == Fill::Filled) canvas.Polygon(mapped.data(), count);
  else canvas.Polyline(mapped.data(), count);
  FinishPath(canvas, fill);
}

void ScaledRectangle(Canvas& canvas, int x0, int y0, Fill fill, MirrorCode mirror, int dx, int dy,
                     int left, int top, int right, int bottom, double scale) {
  // The first corner is repeated, so the line closes even when drawn open.
  const Point corners[5] = {{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}};
  ScaledPolyline(canvas, corners, x0, y0, fill, mirror, dx, dy, scale);
}

void ScaledRoundRect(Canvas& canvas, int x0, int y0, MirrorCode mirror, int dx, int dy, int left,
                     int top, int right, int bottom, double scale) {
  // Only the two opposite corners are mapped, and their mapped coordinates become the rectangle.
  const Point corners[2] = {{left, top}, {right, bottom}};
  Point mapped[2];
  MapPoints(corners, x0, y0, mirror, dx, dy, scale, mapped);
  // Both corner radii use the same scaled 240 units.
  const int corner = ScaledLength(scale, kRoundRectCorner);
  canvas.BeginPath();
  canvas.RoundRect({mapped[0].x, mapped[0].y, mapped[1].x, mapped[1].y}, corner, corner);
  FinishPath(canvas, Fill::Filled);
}

void ScaledEllipse(Canvas& canvas, const DesignBox& box, int x0, int y0, int dx, int dy, double scale) {
  const Point corners[2] = {{box.left, box.top}, {box.right, box.bottom}};
  Point mapped[2];
  // The mirror is fixed at None, so only the offset, scale and origin move the box.
  MapPoints(corners, x0, y0, MirrorCode::None, dx, dy, scale, mapped);
  canvas.BeginPath();
  canvas.Ellipse({mapped[0].x, mapped[0].y, mapped[1].x, mapped[1].y});
  FinishPath(canvas, Fill::Filled);
}

}  // namespace brelio
