#pragma once

// Pictures of batches of figures, each painted once onto a transparent layer and kept
// for when the very same figures are painted again: a court card shown a second time at
// the same board size then costs only laying its picture down. A batch is looked up by
// its figures themselves, point for point, so a kept picture is never one of figures
// that have changed.

#include <cstddef>
#include <list>

#include "platform/cairo_figures.h"
#include "platform/geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace brelio {

class FigurePictures {
 public:
  FigurePictures() = default;
  ~FigurePictures();
  FigurePictures(const FigurePictures&) = delete;
  FigurePictures& operator=(const FigurePictures&) = delete;

  // The picture of `figures` within `box` (device pixels, not empty): what they paint,
  // in order and with cairo's faster antialiasing, over a transparent layer the size of
  // `box` whose top left pixel is `box`'s. Taken from an earlier identical batch, or
  // painted now and kept; `figures` is emptied either way. The picture stays valid until
  // the next call. Null, with `figures` left as they are, when there is no memory for a
  // new picture.
  cairo_surface_t* PictureOf(FigureQueue& figures, const Rect& box);

 private:
  struct Kept {
    FigureQueue figures;
    Rect box;
    cairo_surface_t* picture;
  };
  void Forget(std::list<Kept>::iterator kept);

  std::list<Kept> kept_;  // the most recently used first
  std::size_t keptBytes_ = 0;
};

}  // namespace brelio
