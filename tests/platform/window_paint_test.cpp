#include <gtest/gtest.h>

#include <cairo.h>

#include <functional>

#include "platform/cairo_canvas.h"
#include "platform/window_paint.h"

namespace brelio {
namespace {

constexpr Colour kGrey = Rgb(212, 208, 200);
constexpr Colour kWhite = Rgb(255, 255, 255);

// A small card: a black frame round a blue field with a red mark.
void DrawCard(CairoCanvas& image, int left, int top) {
  image.FillRect({left, top, left + 20, top + 26}, Rgb(0, 0, 0));
  image.FillRect({left + 1, top + 1, left + 19, top + 25}, Rgb(0, 0, 255));
  image.FillRect({left + 5, top + 7, left + 9, top + 10}, Rgb(255, 0, 0));
}

TEST(WindowPaint, TheWindowShowsTheImagePixelForPixelInsideItsClip) {
  struct Scene {
    const char* name;
    Size size;
    Size clip;  // from the top left corner
    std::function<void(CairoCanvas&)> draw;
  };
  const Scene scenes[] = {
      // A board in small: the background with a one-pixel border, a picture across
      // several blocks, a lone pixel, and a pixel one unit off the background colour.
      {"pictures and single pixels", {100, 70}, {95, 63},
       [](CairoCanvas& image) {
         image.FillRect({0, 0, 100, 1}, Rgb(0, 0, 0));
         image.FillRect({0, 0, 1, 70}, Rgb(0, 0, 0));
         image.FillRect({20, 20, 53, 41}, Rgb(0, 0, 255));
         image.FillRect({77, 9, 78, 10}, Rgb(255, 0, 0));
         image.FillRect({90, 60, 91, 61}, Rgb(212, 208, 201));
       }},
      // Cards alike, apart from each other and at different places within the blocks,
      // one of them a pixel off the others, and one cut by the edge of the clip.
      {"cards alike", {160, 100}, {150, 90},
       [](CairoCanvas& image) {
         for (int left : {3, 50, 100}) DrawCard(image, left, 2);
         for (int left : {7, 60}) DrawCard(image, left, 55);
         image.FillRect({67, 71, 68, 72}, Rgb(0, 0, 254));
         DrawCard(image, 135, 70);
       }},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.name);
    CairoCanvas image(scene.size, kGrey);
    scene.draw(image);

    CairoCanvas window(scene.size, kWhite);
    cairo_t* cr = cairo_create(window.Surface());
    cairo_rectangle(cr, 0, 0, scene.clip.width, scene.clip.height);
    cairo_clip(cr);
    PaintImageOnWindow(cr, image.Surface(), kGrey);
    cairo_destroy(cr);

    for (int y = 0; y < scene.size.height; ++y) {
      for (int x = 0; x < scene.size.width; ++x) {
        const bool shown = x < scene.clip.width && y < scene.clip.height;
        ASSERT_EQ(window.PixelAt(x, y), shown ? image.PixelAt(x, y) : kWhite) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace brelio
