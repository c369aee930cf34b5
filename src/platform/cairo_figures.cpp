#include "platform/cairo_figures.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace brelio {

namespace {

// How far a one-pixel pen's mitred corner may reach beyond its points (the miter limit
// of ten times half the width), and the antialiased pixel around every edge.
constexpr double kMiterReach = 5.0;
constexpr double kEdgeMargin = 2.0;

// A pen at least this wide covers, in full, every pixel that the edge of the fill under
// it crosses: such a pixel lies within 1.5 pixels of the flattened edge, which lies within
// half a pixel of the true outline, and the pen reaches 2.5 pixels each side of it less
// half a pixel of its own flattening. The fill's antialiasing would be painted over, so
// the fill is painted without it, which is quicker. (Only at the very tip of a sharp
// spike, where cairo's stroke leaves a notch, may a pixel show the fill's colour whole
// rather than in part.)
constexpr int kPenHidingFillEdge = 5;

void SetSource(cairo_t* cr, Colour colour) {
  cairo_set_source_rgb(cr, RedOf(colour) / 255.0, GreenOf(colour) / 255.0, BlueOf(colour) / 255.0);
}

bool SamePath(const cairo_path_t* a, const cairo_path_t* b) {
  if (a->num_data != b->num_data) return false;
  for (int i = 0; i < a->num_data; i += a->data[i].header.length) {
    const cairo_path_data_t* x = &a->data[i];
    const cairo_path_data_t* y = &b->data[i];
    if (x->header.type != y->header.type || x->header.length != y->header.length) return false;
    for (int p = 1; p < x->header.length; ++p) {
      if (x[p].point.x != y[p].point.x || x[p].point.y != y[p].point.y) return false;
    }
  }
  return true;
}

}  // namespace

void SetUpFigureDrawing(cairo_t* cr) {
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // Curves are flattened to within half a pixel: finer steps do not show on an
  // antialiased edge, and a court card's hundreds of curves cost a fifth less this way.
  cairo_set_tolerance(cr, 0.5);
}

void PaintFigure(cairo_t* cr, const FigureStyle& style) {
  const int width = std::max(style.penWidth, 1);
  if (style.filled) {
    SetSource(cr, style.brush);
    const cairo_antialias_t antialias = cairo_get_antialias(cr);
    if (width >= kPenHidingFillEdge) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_fill_preserve(cr);
    cairo_set_antialias(cr, antialias);
  }
  cairo_set_line_width(cr, width);
  // Wide pens are round at their ends and joins; a one-pixel pen stays crisp.
  cairo_set_line_cap(cr, width > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_SQUARE);
  cairo_set_line_join(cr, width > 1 ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
  SetSource(cr, style.pen);
  cairo_stroke(cr);
}

FigureQueue::~FigureQueue() { Clear(); }

FigureQueue::FigureQueue(FigureQueue&& other) noexcept : figures_(std::exchange(other.figures_, {})) {}

FigureQueue& FigureQueue::operator=(FigureQueue&& other) noexcept {
  if (this != &other) {
    Clear();
    figures_ = std::exchange(other.figures_, {});
  }
  return *this;
}

void FigureQueue::Clear() {
  for (Figure& figure : figures_) cairo_path_destroy(figure.path);
  figures_.clear();
}

void FigureQueue::Add(cairo_t* cr, const FigureStyle& style) {
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);
  if (path->status != CAIRO_STATUS_SUCCESS || path->num_data == 0) {
    cairo_path_destroy(path);
    return;
  }
  // A curve stays inside its control points, so the points bound the figure.
  double left = std::numeric_limits<double>::max(), top = left;
  double right = std::numeric_limits<double>::lowest(), bottom = right;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    for (int p = 1; p < path->data[i].header.length; ++p) {
      const auto& point = path->data[i + p].point;
      left = std::min(left, point.x);
      right = std::max(right, point.x);
      top = std::min(top, point.y);
      bottom = std::max(bottom, point.y);
    }
  }
  const double reach = (style.penWidth > 1 ? style.penWidth / 2.0 : kMiterReach) + kEdgeMargin;
  const Rect bounds = {static_cast<int>(std::floor(left - reach)), static_cast<int>(std::floor(top - reach)),
                       static_cast<int>(std::ceil(right + reach)), static_cast<int>(std::ceil(bottom + reach))};
  figures_.push_back({path, style, bounds});
}

Rect FigureQueue::Bounds() const {
  if (figures_.empty()) return {};
  Rect bounds = figures_.front().bounds;
  for (const Figure& figure : figures_) {
    bounds = {std::min(bounds.left, figure.bounds.left), std::min(bounds.top, figure.bounds.top),
              std::max(bounds.right, figure.bounds.right), std::max(bounds.bottom, figure.bounds.bottom)};
  }
  return bounds;
}

void FigureQueue::PaintOnto(cairo_t* cr) const {
  for (const Figure& figure : figures_) {
    cairo_new_path(cr);
    cairo_append_path(cr, figure.path);
    PaintFigure(cr, figure.style);
  }
}

bool FigureQueue::SameFiguresAs(const FigureQueue& other) const {
  return std::equal(figures_.begin(), figures_.end(), other.figures_.begin(), other.figures_.end(),
                    [](const Figure& a, const Figure& b) { return a.style == b.style && SamePath(a.path, b.path); });
}

}  // namespace brelio
