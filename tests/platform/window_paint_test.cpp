#include <gtest/gtest.h>

#include <cairo.h>

#include "platform/cairo_canvas.h"
#include "platform/window_paint.h"

namespace brelio {
namespace {

constexpr Colour kGrey = Rgb(212, 208, 200);
constexpr Colour kWhite = Rgb(255, 255, 255);

TEST(WindowPaint, TheWindowShowsTheImagePixelForPixelInsideItsClip) {
  // A board in small: the background with a one-pixel border, a picture across several
  // blocks, a lone pixel, and a pixel one unit off the background colour.
  CairoCanvas image({100, 70}, kGrey);
  image.FillRect({0, 0, 100, 1}, Rgb(0, 0, 0));
  image.FillRect({0, 0, 1, 70}, Rgb(0, 0, 0));
  image.FillRect({20, 20, 53, 41}, Rgb(0, 0, 255));
  image.FillRect({77, 9, 78, 10}, Rgb(255, 0, 0));
  image.FillRect({90, 60, 91, 61}, Rgb(212, 208, 201));

  CairoCanvas window({100, 70}, kWhite);
  cairo_t* cr = cairo_create(window.Surface());
  cairo_rectangle(cr, 0, 0, 95, 63);
  cairo_clip(cr);
  PaintImageOnWindow(cr, image.Surface(), kGrey);
  cairo_destroy(cr);

  for (int y = 0; y < 70; ++y) {
    for (int x = 0; x < 100; ++x) {
      const Colour expected = x < 95 && y < 63 ? image.PixelAt(x, y) : kWhite;
      ASSERT_EQ(window.PixelAt(x, y), expected) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace brelio
