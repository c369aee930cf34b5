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

const std::uint32_t* RowOf(const unsigned char* data, int stride, int y) {
  return reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
}

// An RGB image leaves the top byte of each pixel undefined.
constexpr std::uint32_t ColourOf(std::uint32_t pixel) { return pixel & 0x00FFFFFFu; }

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
      const std::uint32_t* row = RowOf(data, stride, y);
      for (int i = x; i < end; ++i) {
        if (ColourOf(row[i]) != pixel) {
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

// The smallest rectangle of `area` that holds every pixel of it that is not `pixel`; an
// area that is not plain has at least one.
Area TightBox(const unsigned char* data, int stride, const Area& area, std::uint32_t pixel) {
  auto rowIsPlain = [&](int y) {
    const std::uint32_t* row = RowOf(data, stride, y);
    return std::all_of(row + area.left, row + area.right, [&](std::uint32_t p) { return ColourOf(p) == pixel; });
  };
  Area box = area;
  while (box.top < box.bottom - 1 && rowIsPlain(box.top)) ++box.top;
  while (box.bottom > box.top + 1 && rowIsPlain(box.bottom - 1)) --box.bottom;
  int left = area.right, right = area.left;
  for (int y = box.top; y < box.bottom; ++y) {
    const std::uint32_t* row = RowOf(data, stride, y);
    for (int x = area.left; x < area.right; ++x) {
      if (ColourOf(row[x]) == pixel) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
    }
  }
  if (left < right) {
    box.left = left;
    box.right = right;
  }
  return box;
}

// Whether two boxes of the image hold the same pixels.
bool SamePixels(const unsigned char* data, int stride, const Area& a, const Area& b) {
  if (a.right - a.left != b.right - b.left || a.bottom - a.top != b.bottom - b.top) return false;
  for (int dy = 0; dy < a.bottom - a.top; ++dy) {
    const std::uint32_t* rowA = RowOf(data, stride, a.top + dy) + a.left;
    const std::uint32_t* rowB = RowOf(data, stride, b.top + dy) + b.left;
    for (int i = 0; i < a.right - a.left; ++i) {
      if (ColourOf(rowA[i]) != ColourOf(rowB[i])) return false;
    }
  }
  return true;
}

// The picture boxes of the image, those with the same pixels in one group.
std::vector<std::vector<Area>> GroupsOfSamePixels(const unsigned char* data, int stride, const std::vector<Area>& boxes) {
  std::vector<std::vector<Area>> groups;
  for (const Area& box : boxes) {
    auto same = std::find_if(groups.begin(), groups.end(),
                             [&](const std::vector<Area>& group) { return SamePixels(data, stride, group.front(), box); });
    if (same != groups.end()) same->push_back(box);
    else groups.push_back({box});
  }
  return groups;
}

// The pixels of `box` of `image` copied to where `window` is: on the display server for a
// window on the screen, so that they are sent there once however often they are shown.
// Null when no such copy can be made.
cairo_surface_t* CopyWhereWindowIs(cairo_t* window, cairo_surface_t* image, const Area& box) {
  cairo_surface_t* copy = cairo_surface_create_similar(cairo_get_target(window), CAIRO_CONTENT_COLOR,
                                                       box.right - box.left, box.bottom - box.top);
  if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(copy);
    return nullptr;
  }
  cairo_t* cr = cairo_create(copy);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, image, -box.left, -box.top);
  cairo_paint(cr);
  cairo_destroy(cr);
  return copy;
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

  // Each block area of pictures shrinks to the box its pictures fill: a board's cards
  // then come out as boxes of the same pixels, and each picture is sent to the display
  // server once and copied there.
  std::vector<Area> boxes;
  for (const Area& area : areas) {
    if (!area.plain) boxes.push_back(TightBox(data, stride, area, pixel));
  }

  cairo_save(window);
  cairo_new_path(window);
  cairo_set_fill_rule(window, CAIRO_FILL_RULE_EVEN_ODD);
  for (const Area& area : areas) cairo_rectangle(window, area.left, area.top, area.right - area.left, area.bottom - area.top);
  // Inside a block area of pictures, only the ring around its box is background.
  for (const Area& box : boxes) cairo_rectangle(window, box.left, box.top, box.right - box.left, box.bottom - box.top);
  cairo_set_source_rgb(window, RedOf(background) / 255.0, GreenOf(background) / 255.0, BlueOf(background) / 255.0);
  cairo_fill(window);
  for (const std::vector<Area>& group : GroupsOfSamePixels(data, stride, boxes)) {
    cairo_surface_t* copy = group.size() > 1 ? CopyWhereWindowIs(window, image, group.front()) : nullptr;
    // Each box is sent on its own: one paint over all of them would send everything
    // between them too.
    for (const Area& box : group) {
      cairo_new_path(window);
      cairo_rectangle(window, box.left, box.top, box.right - box.left, box.bottom - box.top);
      if (copy != nullptr) cairo_set_source_surface(window, copy, box.left, box.top);
      else cairo_set_source_surface(window, image, 0, 0);
      cairo_fill(window);
    }
    if (copy != nullptr) cairo_surface_destroy(copy);
  }
  cairo_restore(window);
}

}  // namespace brelio
