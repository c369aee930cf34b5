#pragma once

// Filling and stroking one path with cairo, and a queue of such figures that is painted
// later in one go, in order, so that each pixel ends up as if the figures had been
// painted one after the other.

#include <vector>

#include "platform/geometry.h"

typedef struct _cairo cairo_t;
typedef struct cairo_path cairo_path_t;

namespace brelio {

// How one path is painted: filled first when `filled`, then stroked with a solid pen.
struct FigureStyle {
  bool filled = false;
  Colour brush = 0;
  int penWidth = 1;  // pixels; 0 and 1 both draw one pixel
  Colour pen = 0;
  friend bool operator==(const FigureStyle&, const FigureStyle&) = default;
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
  FigureQueue(FigureQueue&& other) noexcept;
  FigureQueue& operator=(FigureQueue&& other) noexcept;
  FigureQueue(const FigureQueue&) = delete;
  FigureQueue& operator=(const FigureQueue&) = delete;

  // Takes the current path of `cr` (in device pixels) with its style and clears it.
  void Add(cairo_t* cr, const FigureStyle& style);
  bool Empty() const { return figures_.empty(); }
  // The pixels the figures may touch, outlines and antialiased edges included.
  Rect Bounds() const;
  // Paints every queued figure in order onto `cr`, with the antialiasing it has.
  void PaintOnto(cairo_t* cr) const;
  // Forgets the queued figures.
  void Clear();
  // The same figures, point for point, in the same styles and order.
  bool SameFiguresAs(const FigureQueue& other) const;

 private:
  struct Figure {
    cairo_path_t* path;
    FigureStyle style;
    Rect bounds;
  };

  std::vector<Figure> figures_;
};

}  // namespace brelio
