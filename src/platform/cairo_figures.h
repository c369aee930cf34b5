#pragma once

// Filling and stroking one path with cairo, and a queue of such figures that is painted
// later in one go. A large picture of many figures (a court card has two hundred) spends
// nearly all its time turning paths into pixels, row by row; the queue splits the
// surface into horizontal bands and paints them on several threads at once. Every band
// paints every figure that reaches into it, in the figures' order, so each pixel ends
// up as if the figures had been painted one after the other.

#include <vector>

#include "platform/geometry.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct cairo_path cairo_path_t;

namespace brelio {

// How one path is painted: filled first when `filled`, then stroked with a solid pen.
struct FigureStyle {
  bool filled = false;
  Colour brush = 0;
  int penWidth = 1;  // pixels; 0 and 1 both draw one pixel
  Colour pen = 0;
};

// The settings every figure of a surface is drawn with: the odd-even fill rule and
// curves flattened to within half a pixel.
void SetUpFigureDrawing(cairo_t* cr);

// Fills (when the style says so) and strokes the current path of `cr`, then clears it.
void PaintFigure(cairo_t* cr, const FigureStyle& style);

class FigureQueue {
 public:
  FigureQueue() = default;
  ~FigureQueue();
  FigureQueue(const FigureQueue&) = delete;
  FigureQueue& operator=(const FigureQueue&) = delete;

  // Takes the current path of `cr` (in device pixels) with its style and clears it.
  void Add(cairo_t* cr, const FigureStyle& style);
  bool Empty() const { return figures_.empty(); }
  // Paints every queued figure in order onto `surface`, an image surface, with the
  // given antialiasing, and empties the queue.
  void PaintOnto(cairo_surface_t* surface, int antialias);
  // Forgets the queued figures without painting them.
  void Clear();

 private:
  struct Figure {
    cairo_path_t* path;
    FigureStyle style;
    // The rows the figure may touch, outline and antialiased edge included.
    double top;
    double bottom;
  };
  // The rows where `bands` bands of about equal work begin, and the height after them.
  std::vector<int> BandEdges(int height, int bands) const;
  void PaintBand(unsigned char* pixels, int format, Size size, int stride, int top, int bottom,
                 int antialias) const;

  std::vector<Figure> figures_;
};

}  // namespace brelio
