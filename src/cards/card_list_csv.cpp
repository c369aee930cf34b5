/*
 * Turns a drawing list into CSV text. CardListCsv writes the header, then one line per shape,
 * built from helpers that name its kind, write its two colours as hex and join its points or box
 * corners. The helpers share no state, and each returns a new string.
 */
#include "cards/card_list_csv.h"

#include <cstdio>

namespace brelio {

namespace {

const char* KindName(ShapeKind kind) {
  switch (kind) {
    case ShapeKind::Bezier: return "Bezier";
    case ShapeKind::Poly: return "Poly";
    case ShapeKind::Rect: return "Rect";
    case ShapeKind::RoundRect: return "RoundRect";
    case ShapeKind::Ellipse: return "Ellipse";
  }
  // Reached only when the kind holds a value outside the five enumerators.
  return "?";
}

std::string RrGgBb(Colour colour) {
  // Six hex digits and the terminating null fit in eight chars.
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", RedOf(colour), GreenOf(colour), BlueOf(colour));
  return text;
}

std::string Pair(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

std::string PointsField(const CardShape& shape) {
  // Box kinds give their corners; for example, kCardBox gives "-3350 -5766;3350 5766".
  if (shape.kind != ShapeKind::Bezier && shape.kind != ShapeKind::Poly) {
    return Pair(shape.box.left, shape.box.top) + ";" + Pair(shape.box.right, shape.box.bottom);
  }
  std::string field;
  for (const Point& p : shape.points) {
    // The separator goes only between pairs, so an empty point list gives an empty field.
    if (!field.empty()) field += ';';
    field += Pair(p.x, p.y);
  }
  return field;
}

}  // namespace

std::string CardListCsv(std::span<const CardShape> shapes) {
  std::string csv = "index,kind,pen_width,pen_colour,fill_colour,filled,dx,dy,points\n";
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const CardShape& shape = shapes[i];
    // The filled column shows the entry's own flag, so a RoundRect or Ellipse marked Open shows 0
    // even though it is drawn filled. Fields hold spaces and semicolons but no commas, so none
    // needs quoting.
    csv += std::to_string(i) + ',' + KindName(shape.kind) + ',' + std::to_string(shape.penWidth) + ',' +
           RrGgBb(shape.penColor) + ',' + RrGgBb(shape.brushColor) + ',' +
           (shape.filled == Fill::Filled ? "1" : "0") + ',' + std::to_string(shape.dx) + ',' +
           std::to_string(shape.dy) + ',' + PointsField(shape) + '\n';
  }
  return csv;
}

}  // namespace brelio
