#include "platform/cairo_figure_pictures.h"

#include <cairo.h>

namespace brelio {

namespace {

// Room for the pictures of four different full-height cards on a 1920×1080 board;
// the picture used last is kept whatever its size.
constexpr std::size_t kKeptBytesLimit = 16u << 20;

std::size_t BytesOf(cairo_surface_t* picture) {
  return static_cast<std::size_t>(cairo_image_surface_get_stride(picture)) *
         static_cast<std::size_t>(cairo_image_surface_get_height(picture));
}

cairo_surface_t* PaintPicture(const FigureQueue& figures, const Rect& box) {
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.Width(), box.Height());
  if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(picture);
    return nullptr;
  }
  cairo_t* cr = cairo_create(picture);
  SetUpFigureDrawing(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
  // Whole pixels: the layer's pixels see the figures exactly where the surface would.
  cairo_translate(cr, -box.left, -box.top);
  figures.PaintOnto(cr);
  cairo_destroy(cr);
  cairo_surface_flush(picture);
  return picture;
}

}  // namespace

FigurePictures::~FigurePictures() {
  while (!kept_.empty()) Forget(kept_.begin());
}

void FigurePictures::Forget(std::list<Kept>::iterator kept) {
  keptBytes_ -= BytesOf(kept->picture);
  cairo_surface_destroy(kept->picture);
  kept_.erase(kept);
}

cairo_surface_t* FigurePictures::PictureOf(FigureQueue& figures, const Rect& box) {
  for (auto kept = kept_.begin(); kept != kept_.end(); ++kept) {
    if (kept->box == box && kept->figures.SameFiguresAs(figures)) {
      kept_.splice(kept_.begin(), kept_, kept);
      figures.Clear();
      return kept_.front().picture;
    }
  }
  cairo_surface_t* picture = PaintPicture(figures, box);
  if (picture == nullptr) return nullptr;
  kept_.push_front({std::move(figures), box, picture});
  figures.Clear();
  keptBytes_ += BytesOf(picture);
  while (keptBytes_ > kKeptBytesLimit && kept_.size() > 1) Forget(std::prev(kept_.end()));
  return picture;
}

}  // namespace brelio
