#include "cards/court_card_face.h"

namespace brelio {

namespace {

void DrawShape(Canvas& canvas, const CardShape& shape, int cx, int cy, double scale) {
  const DesignBox& box = shape.box;
  switch (shape.kind) {
    case ShapeKind::Bezier:
      ScaledPolyBezier(canvas, shape.points, cx, cy, shape.filled, MirrorCode::None, shape.dx, shape.dy, scale);
      break;
    case ShapeKind::Poly:
      ScaledPolyline(canvas, shape.points, cx, cy, shape.filled, MirrorCode::None, shape.dx, shape.dy, scale);
      break;
    case ShapeKind::Rect:
      ScaledRectangle(canvas, cx, cy, shape.filled, MirrorCode::None, shape.dx, shape.dy, box.left, box.top,
                      box.right, box.bottom, scale);
      break;
    case ShapeKind::RoundRect:
      ScaledRoundRect(canvas, cx, cy, MirrorCode::None, shape.dx, shape.dy, box.left, box.top, box.right,
                      box.bottom, scale);
      break;
    case ShapeKind::Ellipse:
      ScaledEllipse(canvas, box, cx, cy, shape.dx, shape.dy, scale);
      break;
  }
}

// Rounded rectangles and ellipses are always filled, whatever the entry says.
bool IsFilled(const CardShape& shape) {
  return shape.filled == Fill::Filled || shape.kind == ShapeKind::RoundRect || shape.kind == ShapeKind::Ellipse;
}

}  // namespace

double CourtCardScale(const Rect& target) {
  const double byWidth = static_cast<double>(target.right - target.left) / CardDesignWidth;
  const double byHeight = static_cast<double>(target.bottom - target.top) / CardDesignHeight;
  return byHeight < byWidth ? byHeight : byWidth;
}

void DrawCourtCardFace(Canvas& canvas, const Rect& target, std::span<const CardShape> shapes) {
  if (target.IsEmpty()) return;
  // A card is a couple of hundred figures on a large part of the board: the surface
  // may paint them together, more quickly than one by one, and keep their picture for
  // the next time the same card is drawn at the same size.
  FigureBatch batch(canvas);

  // The frame's own black base pen and brush; the canvas's come back at the end.
  SelectedPen basePen(canvas, canvas.CreatePen(1, card_colour::kBlack));
  SelectedBrush baseBrush(canvas, canvas.CreateBrush(card_colour::kBlack));

  const int cx = (target.left + target.right) / 2;
  const int cy = (target.top + target.bottom) / 2;
  const double scale = CourtCardScale(target);

  for (const CardShape& shape : shapes) {
    SelectedPen pen(canvas, canvas.CreatePen(ScaledLength(scale, shape.penWidth), shape.penColor));
    if (IsFilled(shape)) {
      SelectedBrush brush(canvas, canvas.CreateBrush(shape.brushColor));
      DrawShape(canvas, shape, cx, cy, scale);
    } else {
      DrawShape(canvas, shape, cx, cy, scale);
    }
  }
}

}  // namespace brelio
