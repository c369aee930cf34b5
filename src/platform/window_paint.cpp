#include "platform/window_paint.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace brelio {

namespace {

// Small enough that the board's one-pixel border and the margins around the cards cost
// little to send, large enough that a board has only a few thousand blocks.
constexpr int kBlock = 16;

struct Span {
  int left;
  int right;
  bool plain;  // only the background colour
};

struct Area {
  int left, top, right, bottom;
  bool plain;
};

// The image's pixels in rows `top`..`bottom` - 1 cut into spans of blocks that are all
// background or all not, from `left` to `right`.
std::vector<Span> SpansOfRow(const unsigned char* data, int stride, int top, int bottom, int left, int right,
                             std::uint32_t pixel) {
  std::vector<Span> spans;
  for (int x = left; x < right; x += kBlock) {
    const int end = std::min(x + kBlock, right);
    bool plain = true;
    for (int y = top; y < bottom && plain; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      // An RGB image leaves the top byte of each pixel undefined.
      for (int i = x; i < end; ++i) {
        if ((row[i] & 0x00FFFFFFu) != pixel) {
          plain = false;
          break;
        }
      }
    }
    if (!spans.empty() && spans.back().plain == plain) spans.back().right = end;
    else spans.push_back({x, end, plain});
  }
  return spans;
}

}  // namespace

void PaintImageOnWindow(cairo_t* window, cairo_surface_t* image, Colour background) {
  cairo_surface_flush(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  double x1, y1, x2, y2;
  cairo_clip_extents(window, &x1, &y1, &x2, &y2);
  const int left = std::max(0, static_cast<int>(std::floor(x1)));
  const int top = std::max(0, static_cast<int>(std::floor(y1)));
  const int right = std::min(width, static_cast<int>(std::ceil(x2)));
  const int bottom = std::min(height, static_cast<int>(std::ceil(y2)));
  if (data == nullptr || cairo_image_surface_get_format(image) != CAIRO_FORMAT_RGB24) {
    cairo_save(window);
    cairo_set_source_surface(window, image, 0, 0);
    cairo_paint(window);
    cairo_restore(window);
    return;
  }
  const std::uint32_t pixel = (static_cast<std::uint32_t>(RedOf(background)) << 16) |
                              (static_cast<std::uint32_t>(GreenOf(background)) << 8) | BlueOf(background);

  // Rows of blocks, each cut into spans; a span that continues the same span of the row
  // above grows that area downwards.
  std::vector<Area> areas;
  std::vector<std::size_t> open;  // areas that reach the row above, by position
  for (int y = top; y < bottom; y += kBlock) {
    const int end = std::min(y + kBlock, bottom);
    std::vector<std::size_t> next;
    for (const Span& span : SpansOfRow(data, stride, y, end, left, right, pixel)) {
      auto continued = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
        return areas[i].left == span.left && areas[i].right == span.right && areas[i].plain == span.plain;
      });
      if (continued != open.end()) {
        areas[*continued].bottom = end;
        next.push_back(*continued);
      } else {
        areas.push_back({span.left, y, span.right, end, span.plain});
        next.push_back(areas.size() - 1);
      }
    }
    open = std::move(next);
  }

  cairo_save(window);
  cairo_new_path(window);
  for (const Area& area : areas) {
    if (area.plain) cairo_rectangle(window, area.left, area.top, area.right - area.left, area.bottom - area.top);
  }
  cairo_set_source_rgb(window, RedOf(background) / 255.0, GreenOf(background) / 255.0, BlueOf(background) / 255.0);
  cairo_fill(window);
  // Each area of pictures is sent on its own: one paint over all of them would send
  // everything between them too.
  for (const Area& area : areas) {
    if (area.plain) continue;
    cairo_save(window);
    cairo_rectangle(window, area.left, area.top, area.right - area.left, area.bottom - area.top);
    cairo_clip(window);
    cairo_set_source_surface(window, image, 0, 0);
    cairo_paint(window);
    cairo_restore(window);
  }
  cairo_restore(window);
}

}  // namespace brelio
