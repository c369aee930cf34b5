#pragma once

// Pictures of batches of figures that come back: a batch painted a second time is
// painted once more onto a transparent layer, and that picture is kept for when the very
// same figures come again. A court card shown again at the same board size then costs
// only laying its picture down, while its first showing pays for no layer. A batch is
// looked up by its figures themselves, point for point, so a kept picture is never one
// of figures that have changed.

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

  // The picture of `figures` within `box` (device pixels, not empty) when the same
  // figures within the same box came before: what they paint, in order and with cairo's
  // faster antialiasing, over a transparent layer the size of `box` whose top left pixel
  // is `box`'s. The picture stays valid until the next call. Null when they are new (or
  // there is no memory for a picture): the caller paints them itself and hands them to
  // `Remember`.
  cairo_surface_t* PictureOf(const FigureQueue& figures, const Rect& box);
  // Keeps new figures, without a picture yet, for when they come again.
  void Remember(FigureQueue&& figures, const Rect& box);

 private:
  struct Kept {
    FigureQueue figures;
    Rect box;
    cairo_surface_t* picture;  // null until the figures came a second time
  };
  void Forget(std::list<Kept>::iterator kept);
  void ForgetBeyondLimits();

  std::list<Kept> kept_;  // the most recently used first
  std::size_t keptBytes_ = 0;
};

}  // namespace brelio
