#include "platform/cairo_figures.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <thread>

namespace brelio {

namespace {

// More threads than this gain little for a picture of a court card's size, and would
// take cores from the rest of a busy machine.
constexpr unsigned kMaxPaintingThreads = 4;
// Bands per thread, so that a thread whose bands are quick takes over another's; each
// band sets every figure reaching into it up again, so not too many.
constexpr int kBandsPerThread = 2;
// Fewer rows than this per band, and the figures' setting-up outweighs the rows.
constexpr int kMinBandRows = 48;
// A queue this short is painted on the calling thread alone.
constexpr std::size_t kMinFiguresForThreads = 16;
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
  // A curve stays inside its control points, so the points bound the figure's rows.
  double top = std::numeric_limits<double>::max();
  double bottom = std::numeric_limits<double>::lowest();
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    for (int p = 1; p < path->data[i].header.length; ++p) {
      top = std::min(top, path->data[i + p].point.y);
      bottom = std::max(bottom, path->data[i + p].point.y);
    }
  }
  const double reach = (style.penWidth > 1 ? style.penWidth / 2.0 : kMiterReach) + kEdgeMargin;
  figures_.push_back({path, style, top - reach, bottom + reach});
}

void FigureQueue::PaintBand(unsigned char* pixels, int format, Size size, int stride, int top, int bottom,
                            int antialias) const {
  if (bottom <= top) return;
  cairo_surface_t* band = cairo_image_surface_create_for_data(pixels + static_cast<std::ptrdiff_t>(top) * stride,
                                                              static_cast<cairo_format_t>(format), size.width,
                                                              bottom - top, stride);
  cairo_t* cr = cairo_create(band);
  SetUpFigureDrawing(cr);
  cairo_set_antialias(cr, static_cast<cairo_antialias_t>(antialias));
  // Whole pixel rows: the band's pixels see the figures exactly where the surface would.
  cairo_translate(cr, 0, -top);
  for (const Figure& figure : figures_) {
    if (figure.bottom < top || figure.top >= bottom) continue;
    cairo_append_path(cr, figure.path);
    PaintFigure(cr, figure.style);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(band);
}

std::vector<int> FigureQueue::BandEdges(int height, int bands) const {
  // How many figures reach into each row: a row's painting costs about that much.
  std::vector<long> work(static_cast<std::size_t>(height) + 1, 0);
  for (const Figure& figure : figures_) {
    const int top = std::clamp(static_cast<int>(figure.top), 0, height);
    const int bottom = std::clamp(static_cast<int>(figure.bottom) + 1, 0, height);
    if (top >= bottom) continue;
    ++work[top];
    --work[bottom];
  }
  long total = 0;
  for (int y = 0; y < height; ++y) {
    work[y + 1] += work[y];
    total += work[y] + 1;  // an empty row still costs a little
  }
  // Band edges where the work so far reaches each next share of the total.
  std::vector<int> edges = {0};
  long done = 0;
  for (int y = 0; y < height && static_cast<int>(edges.size()) < bands; ++y) {
    done += work[y] + 1;
    if (done * bands >= total * static_cast<long>(edges.size()) && y + 1 > edges.back()) edges.push_back(y + 1);
  }
  while (static_cast<int>(edges.size()) <= bands) edges.push_back(height);
  edges.back() = height;
  return edges;
}

void FigureQueue::PaintOnto(cairo_surface_t* surface, int antialias) {
  if (figures_.empty()) return;
  cairo_surface_flush(surface);
  unsigned char* pixels = cairo_image_surface_get_data(surface);
  if (pixels == nullptr) {  // a surface that failed to be made has nothing to paint on
    Clear();
    return;
  }
  const int format = cairo_image_surface_get_format(surface);
  const Size size = {cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
  const int stride = cairo_image_surface_get_stride(surface);

  const unsigned threads = figures_.size() < kMinFiguresForThreads
                               ? 1
                               : std::clamp(std::thread::hardware_concurrency(), 1u, kMaxPaintingThreads);
  const int bands =
      threads == 1 ? 1 : std::clamp(size.height / kMinBandRows, 1, static_cast<int>(threads) * kBandsPerThread);
  const std::vector<int> edges = BandEdges(size.height, bands);
  std::atomic<int> nextBand{0};
  auto paintBands = [&] {
    for (int band = nextBand++; band < bands; band = nextBand++) {
      PaintBand(pixels, format, size, stride, edges[band], edges[band + 1], antialias);
    }
  };
  {
    std::vector<std::jthread> helpers;
    try {
      helpers.reserve(threads - 1);
      for (unsigned i = 1; i < threads && bands > 1; ++i) helpers.emplace_back(paintBands);
    } catch (const std::exception&) {
      // No more threads to be had: this one paints the bands that are left.
    }
    paintBands();
  }
  cairo_surface_mark_dirty(surface);
  Clear();
}

}  // namespace brelio
