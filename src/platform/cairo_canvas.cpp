/*
 * Draws the game's canvas operations onto a cairo RGB24 image surface, with text laid out by Pango
 * and shipped pictures decoded from PNG once and cached. Pens, brushes and fonts are only specs
 * kept in the pens_, brushes_ and fonts_ tables, and each drawing call reads the selected one.
 * Shapes build a path on cr_ and are painted at once, or, between BeginPath and EndPath, join a
 * path that StrokePath or StrokeAndFillPath paints. Between BeginFigureBatch and EndFigureBatch
 * figures are held and painted together; Line, FillRect, DrawText, DrawPicture, the copies and
 * Surface first paint what is held, so the drawing order is kept.
 */
#include "platform/cairo_canvas.h"

#include <cairo.h>
#include <pango/pangocairo.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/font_faces.h"
#include "platform/picture_data.h"
#include "platform/text_codec.h"

namespace brelio {

namespace {

// Where the baseline of a character cell lies, as a share of the cell height, in the
// fixed-pitch Japanese faces the game was designed with.
constexpr double kCellAscent = 0.86;

// Colour channels are 0–255 and cairo takes 0–1, so 255 becomes 1.0; alpha defaults to opaque.
void SetColour(cairo_t* cr, Colour colour, double alpha = 1.0) {
  cairo_set_source_rgba(cr, RedOf(colour) / 255.0, GreenOf(colour) / 255.0, BlueOf(colour) / 255.0, alpha);
}

// Pixel centres: a one-pixel line through (x, y) covers exactly that pixel.
double Px(int v) { return v + 0.5; }

// The caller owns the returned description and must free it with pango_font_description_free, as
// MeasureText and DrawText do.
PangoFontDescription* MakeFontDescription(const FontSpec& spec) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, WideToUtf8(InstalledFaceFor(spec.faceName)).c_str());
  // Pango absolute sizes are in Pango units, hence the multiplication by PANGO_SCALE.
  pango_font_description_set_absolute_size(description, EmSizeForCellHeight(spec.height) * PANGO_SCALE);
  // A weight of 0 means normal (400); others are clamped to Pango's 100–1000, so 700 stays 700 and
  // 1200 becomes 1000.
  int weight = std::clamp(spec.weight == 0 ? 400 : spec.weight, 100, 1000);
  pango_font_description_set_weight(description, static_cast<PangoWeight>(weight));
  pango_font_description_set_style(description, spec.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return description;
}

// Decodes PNG bytes held in memory through cairo's stream reader; returns nullptr on any failure,
// otherwise a surface the caller owns.
cairo_surface_t* DecodePng(std::string_view png) {
  struct Reader {
    std::string_view data;
    std::size_t offset = 0;
  } reader{png};
  auto read = [](void* closure, unsigned char* out, unsigned int length) -> cairo_status_t {
    auto* r = static_cast<Reader*>(closure);
    // A read past the end of the data reports an error, so truncated PNG data yields a failed
    // surface instead of reading beyond the buffer.
    if (r->offset + length > r->data.size()) return CAIRO_STATUS_READ_ERROR;
    std::copy_n(r->data.data() + r->offset, length, out);
    r->offset += length;
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(read, &reader);
  // cairo returns an error surface rather than null on failure; it still has to be destroyed.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  return surface;
}

struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

// A shipped picture, decoded when it is first drawn.
cairo_surface_t* PictureSurface(Picture picture) {
  // Decoded once; the surfaces go with the cache when the program ends.
  static std::map<Picture, std::unique_ptr<cairo_surface_t, SurfaceRelease>> cache;
  // A picture whose data is empty or fails to decode is cached as nullptr too, so it is not
  // decoded again and every later call returns nullptr.
  auto it = cache.find(picture);
  if (it != cache.end()) return it->second.get();
  std::string_view png = PicturePng(picture);
  cairo_surface_t* surface = png.empty() ? nullptr : DecodePng(png);
  cache[picture].reset(surface);
  return surface;
}

// A shipped picture stretched to one size. All the card backs of a board have the same
// size: the picture is scaled once for it with the good filter and then only copied.
// Each picture keeps the one size it was last drawn at, until the program ends.
cairo_surface_t* ScaledPictureSurface(Picture picture, Size size) {
  struct Scaled {
    Size size;
    std::unique_ptr<cairo_surface_t, SurfaceRelease> surface;
  };
  static std::map<Picture, Scaled> cache;
  // The first use of a picture creates an empty entry; it stays empty while the picture cannot be
  // decoded.
  Scaled& scaled = cache[picture];
  if (scaled.surface != nullptr && scaled.size == size) return scaled.surface.get();
  cairo_surface_t* image = PictureSurface(picture);
  if (image == nullptr) return nullptr;
  scaled.size = size;
  // The new surface replaces, and so destroys, the one scaled for the previous size; it keeps the
  // source's pixel format.
  scaled.surface.reset(cairo_image_surface_create(cairo_image_surface_get_format(image), size.width, size.height));
  cairo_t* cr = cairo_create(scaled.surface.get());
  // Scale factors map the whole picture onto the target, e.g. a 200×100 picture drawn at 100×150
  // is scaled by 0.5 and 1.5.
  cairo_scale(cr, static_cast<double>(size.width) / cairo_image_surface_get_width(image),
              static_cast<double>(size.height) / cairo_image_surface_get_height(image));
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  // Padding repeats the edge pixels, so filtering near the border does not blend in transparency
  // from outside the picture.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  // SOURCE copies the picture's pixels, transparency included, instead of blending them over the
  // blank surface.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  return scaled.surface.get();
}

// A surface as large as a board is made of memory in huge pages where the system offers
// them: the first paint of a full-screen board then takes a few hundred page faults
// instead of thousands, which on a busy machine is most of its cost.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Keeps the whole mapped range, not the aligned start handed to cairo, so that Unmap can release
// all of it.
struct Mapping {
  void* address;
  std::size_t length;
};

// Called by cairo when the surface is destroyed; it releases the mapping and the record describing
// it.
void Unmap(void* data) {
  auto* mapping = static_cast<Mapping*>(data);
  munmap(mapping->address, mapping->length);
  delete mapping;
}

// Surfaces smaller than one huge page, or whose width cairo cannot give a stride for (stride -1),
// come from cairo's ordinary allocation.
cairo_surface_t* CreateImageSurface(int width, int height) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
  const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
  if (stride <= 0 || bytes < kHugePage) return cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  // One extra huge page of slack lets the start be rounded up to a 2 MiB boundary while `bytes`
  // still fit after it.
  const std::size_t length = bytes + kHugePage;
  void* address = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (address == MAP_FAILED) return cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  // Rounds the address up to the next 2 MiB boundary: an address 1 MiB past a boundary moves up by
  // 1 MiB, which the extra page absorbs.
  auto* data = reinterpret_cast<unsigned char*>((reinterpret_cast<std::uintptr_t>(address) + kHugePage - 1) &
                                                ~static_cast<std::uintptr_t>(kHugePage - 1));
  // Only a hint; its result is not checked, so the surface works the same where huge pages are not
  // granted.
  madvise(data, bytes, MADV_HUGEPAGE);
  // cairo does not own memory it is given, so the mapping is tied to the surface as user data
  // below.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_RGB24, width, height, stride);
  // The memory goes with the surface.
  static const cairo_user_data_key_t kMappingKey{};
  auto* mapping = new Mapping{address, length};
  // If the surface or the user data fails, the surface is destroyed, the memory released here
  // (cairo will not call Unmap), and an ordinary surface is made instead.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(surface, &kMappingKey, mapping, Unmap) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    Unmap(mapping);
    return cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  }
  return surface;
}

}  // namespace

// A zero or negative size still gets a 1×1 surface, while size_ keeps the requested size for
// PixelAt and the held-figure clipping.
CairoCanvas::CairoCanvas(Size size, Colour background) : size_(size) {
  surface_ = CreateImageSurface(std::max(size.width, 1), std::max(size.height, 1));
  cr_ = cairo_create(surface_);
  SetUpFigureDrawing(cr_);
  SetColour(cr_, background);
  cairo_paint(cr_);
}

// The context refers to the surface, so it is destroyed first.
CairoCanvas::~CairoCanvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

// Creating pens, brushes and fonts only records their specs; nothing reaches cairo until a drawing
// call reads the selected one.
PenHandle CairoCanvas::CreatePen(int width, Colour colour) { return pens_.Add({width, colour}); }
BrushHandle CairoCanvas::CreateBrush(Colour colour) { return brushes_.Add({false, colour}); }
// A hollow brush makes PaintPath leave figures unfilled; its colour is never used.
BrushHandle CairoCanvas::CreateHollowBrush() { return brushes_.Add({true, 0}); }
FontHandle CairoCanvas::CreateFont(const FontSpec& spec) { return fonts_.Add(spec); }
PenHandle CairoCanvas::SelectPen(PenHandle pen) { return pens_.Select(pen); }
BrushHandle CairoCanvas::SelectBrush(BrushHandle brush) { return brushes_.Select(brush); }
FontHandle CairoCanvas::SelectFont(FontHandle font) { return fonts_.Select(font); }
void CairoCanvas::DeletePen(PenHandle pen) { pens_.Delete(pen); }
void CairoCanvas::DeleteBrush(BrushHandle brush) { brushes_.Delete(brush); }
void CairoCanvas::DeleteFont(FontHandle font) { fonts_.Delete(font); }

// Figures drawn from here on add to one path instead of being painted, until EndPath.
void CairoCanvas::BeginPath() {
  cairo_new_path(cr_);
  inPath_ = true;
  pathEnded_ = false;
}

// The built path is kept for StrokePath or StrokeAndFillPath; a figure drawn after EndPath starts
// a fresh path and is painted at once.
void CairoCanvas::EndPath() { pathEnded_ = true; }

// Batches nest: only the outermost EndFigureBatch paints the held figures.
void CairoCanvas::BeginFigureBatch() { ++batchDepth_; }

void CairoCanvas::EndFigureBatch() {
  // An EndFigureBatch without a matching begin is ignored, so the depth cannot wrap below zero.
  if (batchDepth_ == 0) return;
  if (--batchDepth_ == 0) PaintHeldFigures();
}

void CairoCanvas::PaintHeldFigures() {
  if (heldFigures_.Empty()) return;
  // The held figures' reach is clipped to the canvas, e.g. reach (-10, 5, 50, 40) on a 30×30
  // canvas gives the box (0, 5, 30, 30).
  const Rect reach = heldFigures_.Bounds();
  const Rect box = {std::max(reach.left, 0), std::max(reach.top, 0), std::min(reach.right, size_.width),
                    std::min(reach.bottom, size_.height)};
  // Nothing of the batch would be visible, so it is dropped without painting.
  if (box.IsEmpty()) {
    heldFigures_.Clear();
    return;
  }
  // The canvas's own path is left alone: a read may come while a path is being built.
  if (cairo_surface_t* picture = heldPictures_.PictureOf(heldFigures_, box)) {
    cairo_save(cr_);
    cairo_set_source_surface(cr_, picture, box.left, box.top);
    cairo_paint(cr_);
    cairo_restore(cr_);
    heldFigures_.Clear();
    return;
  }
  // A separate context paints the batch, leaving cr_'s path, colour and line settings untouched.
  cairo_t* cr = cairo_create(surface_);
  SetUpFigureDrawing(cr);
  // Overrides, for this batch only, the antialiasing that SetUpFigureDrawing chose.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
  heldFigures_.PaintOnto(cr);
  cairo_destroy(cr);
  // The painted figures and their box are handed to heldPictures_, so the same batch drawn again
  // can be copied from its picture; Clear leaves heldFigures_ empty after the move.
  heldPictures_.Remember(std::move(heldFigures_), box);
  heldFigures_.Clear();
}

// The fill is used only for FillAndStroke with a non-hollow brush; the outline takes the selected
// pen's width and colour.
void CairoCanvas::PaintPath(FigureMode mode) {
  const PenData& pen = pens_.Selected();
  const BrushData& brush = brushes_.Selected();
  const FigureStyle style = {mode == FigureMode::FillAndStroke && !brush.hollow, brush.colour, pen.width, pen.colour};
  // Inside a batch the figure, with cr_'s current path, is held for PaintHeldFigures; otherwise it
  // is painted now.
  if (batchDepth_ > 0) heldFigures_.Add(cr_, style);
  else PaintFigure(cr_, style);
}

// Does nothing without BeginPath, and ends the path so that later figures are painted at once.
void CairoCanvas::StrokePath() {
  if (!inPath_) return;
  PaintPath(FigureMode::Stroke);
  inPath_ = false;
}

void CairoCanvas::StrokeAndFillPath() {
  if (!inPath_) return;
  // Filling closes every open figure of the path, and the closing lines are stroked too.
  cairo_path_t* path = cairo_copy_path(cr_);
  cairo_new_path(cr_);
  bool open = false;
  // Each path element spans header.length entries: its header, then its points.
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_t* data = &path->data[i];
    switch (data->header.type) {
      case CAIRO_PATH_MOVE_TO:
        // A new figure while one is still open closes that one first, so two open triangles are
        // both closed.
        if (open) cairo_close_path(cr_);
        cairo_move_to(cr_, data[1].point.x, data[1].point.y);
        open = true;
        break;
      case CAIRO_PATH_LINE_TO:
        cairo_line_to(cr_, data[1].point.x, data[1].point.y);
        break;
      case CAIRO_PATH_CURVE_TO:
        cairo_curve_to(cr_, data[1].point.x, data[1].point.y, data[2].point.x, data[2].point.y, data[3].point.x,
                       data[3].point.y);
        break;
      case CAIRO_PATH_CLOSE_PATH:
        cairo_close_path(cr_);
        open = false;
        break;
    }
  }
  // The last figure, if still open, is closed too.
  if (open) cairo_close_path(cr_);
  cairo_path_destroy(path);
  PaintPath(FigureMode::FillAndStroke);
  inPath_ = false;
}

// Outside a path a figure is drawn at once; inside one it only adds to the path.
void CairoCanvas::FinishImmediate(FigureMode mode) {
  if (inPath_ && !pathEnded_) return;
  PaintPath(mode);
}

// Expects count ≥ 1, which its callers check; Px places each vertex on a pixel centre.
void CairoCanvas::AppendPolyline(const Point* points, int count) {
  cairo_move_to(cr_, Px(points[0].x), Px(points[0].y));
  for (int i = 1; i < count; ++i) cairo_line_to(cr_, Px(points[i].x), Px(points[i].y));
}

void CairoCanvas::PolyBezier(const Point* points, int count) {
  // Only 1 + 3n points (4, 7, 10 …) make whole Bézier segments; any other count draws nothing.
  if (count <= 0 || (count - 1) % 3 != 0) return;
  // Outside a path, or after EndPath, the figure starts a fresh path; inside a path it is added as
  // another figure.
  if (!inPath_ || pathEnded_) cairo_new_path(cr_);
  cairo_move_to(cr_, Px(points[0].x), Px(points[0].y));
  for (int i = 1; i + 2 < count; i += 3) {
    cairo_curve_to(cr_, Px(points[i].x), Px(points[i].y), Px(points[i + 1].x), Px(points[i + 1].y),
                   Px(points[i + 2].x), Px(points[i + 2].y));
  }
  FinishImmediate(FigureMode::Stroke);
}

void CairoCanvas::Polyline(const Point* points, int count) {
  if (count <= 0) return;
  if (!inPath_ || pathEnded_) cairo_new_path(cr_);
  AppendPolyline(points, count);
  FinishImmediate(FigureMode::Stroke);
}

void CairoCanvas::Polygon(const Point* points, int count) {
  if (count <= 0) return;
  if (!inPath_ || pathEnded_) cairo_new_path(cr_);
  AppendPolyline(points, count);
  cairo_close_path(cr_);
  FinishImmediate(FigureMode::FillAndStroke);
}

// right and bottom are exclusive, so the outline runs through the last pixels inside: (0, 0, 10,
// 5) gives corners (0, 0), (9, 0), (9, 4) and (0, 4).
void CairoCanvas::Rectangle(const Rect& rect) {
  if (!inPath_ || pathEnded_) cairo_new_path(cr_);
  Point corners[] = {{rect.left, rect.top}, {rect.right - 1, rect.top}, {rect.right - 1, rect.bottom - 1},
                     {rect.left, rect.bottom - 1}};
  AppendPolyline(corners, 4);
  cairo_close_path(cr_);
  FinishImmediate(FigureMode::FillAndStroke);
}

void CairoCanvas::RoundRect(const Rect& rect, int cornerWidth, int cornerHeight) {
  if (!inPath_ || pathEnded_) cairo_new_path(cr_);
  double left = Px(rect.left), top = Px(rect.top), right = Px(rect.right - 1), bottom = Px(rect.bottom - 1);
  // Swapping lets a rectangle given right-to-left or bottom-to-top draw the same shape.
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  // The corner radii are half the given corner sizes, capped at half the rectangle: (0, 0, 21, 11)
  // with corners 8×4 gives rx 4 and ry 2.
  double rx = std::min(std::abs(cornerWidth) / 2.0, (right - left) / 2.0);
  double ry = std::min(std::abs(cornerHeight) / 2.0, (bottom - top) / 2.0);
  cairo_new_sub_path(cr_);
  // A zero corner size gives a plain rectangle.
  if (rx <= 0 || ry <= 0) {
    cairo_rectangle(cr_, left, top, right - left, bottom - top);
  } else {
    // Each corner is a quarter of the unit circle scaled into an ellipse; save and restore keep
    // cr_'s transformation unchanged for later drawing.
    auto corner = [this, rx, ry](double cx, double cy, double from, double to) {
      cairo_save(cr_);
      cairo_translate(cr_, cx, cy);
      cairo_scale(cr_, rx, ry);
      cairo_arc(cr_, 0, 0, 1, from, to);
      cairo_restore(cr_);
    };
    constexpr double pi = std::numbers::pi;
    // The quarters run clockwise on screen from the top-right; cairo_arc joins each to the
    // previous point with a straight side.
    corner(right - rx, top + ry, -pi / 2, 0);
    corner(right - rx, bottom - ry, 0, pi / 2);
    corner(left + rx, bottom - ry, pi / 2, pi);
    corner(left + rx, top + ry, pi, 3 * pi / 2);
    cairo_close_path(cr_);
  }
  FinishImmediate(FigureMode::FillAndStroke);
}

void CairoCanvas::Ellipse(const Rect& rect) {
  if (!inPath_ || pathEnded_) cairo_new_path(cr_);
  // Centre and radii come from the inclusive pixel box: (0, 0, 11, 7) gives centre (5.5, 3.5), rx
  // 5 and ry 3.
  double cx = (Px(rect.left) + Px(rect.right - 1)) / 2, cy = (Px(rect.top) + Px(rect.bottom - 1)) / 2;
  double rx = std::abs(rect.right - 1 - rect.left) / 2.0, ry = std::abs(rect.bottom - 1 - rect.top) / 2.0;
  cairo_new_sub_path(cr_);
  // A zero-width or zero-height ellipse adds nothing to the path.
  if (rx > 0 && ry > 0) {
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr_);
    cairo_close_path(cr_);
  }
  FinishImmediate(FigureMode::FillAndStroke);
}

void CairoCanvas::Pie(const Rect& rect, Point start, Point end) {
  if (!inPath_ || pathEnded_) cairo_new_path(cr_);
  double cx = (Px(rect.left) + Px(rect.right - 1)) / 2, cy = (Px(rect.top) + Px(rect.bottom - 1)) / 2;
  double rx = std::abs(rect.right - 1 - rect.left) / 2.0, ry = std::abs(rect.bottom - 1 - rect.top) / 2.0;
  if (rx > 0 && ry > 0) {
    // Angles in the ellipse's own unit circle; counterclockwise on the screen is
    // decreasing angle when y points down.
    double a0 = std::atan2((Px(start.y) - cy) / ry, (Px(start.x) - cx) / rx);
    double a1 = std::atan2((Px(end.y) - cy) / ry, (Px(end.x) - cx) / rx);
    // Ensures the end angle is below the start, so the sweep goes counterclockwise on screen:
    // start at the right (0) and end at the bottom (π/2) become 0 to −3π/2, three quarters through
    // the top; equal points give the whole ellipse.
    if (a1 >= a0) a1 -= 2 * std::numbers::pi;
    cairo_new_sub_path(cr_);
    cairo_move_to(cr_, cx, cy);
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_arc_negative(cr_, 0, 0, 1, a0, a1);
    cairo_restore(cr_);
    cairo_close_path(cr_);
  }
  FinishImmediate(FigureMode::FillAndStroke);
}

void CairoCanvas::Line(Point from, Point to) {
  // Held figures are painted first so the line lands above them.
  PaintHeldFigures();
  // A line is not part of a path: it replaces cr_'s current path.
  cairo_new_path(cr_);
  cairo_move_to(cr_, Px(from.x), Px(from.y));
  cairo_line_to(cr_, Px(to.x), Px(to.y));
  const PenData& pen = pens_.Selected();
  // Widths below 1 draw one pixel; thicker lines get round caps.
  int width = std::max(pen.width, 1);
  cairo_set_line_width(cr_, width);
  cairo_set_line_cap(cr_, width > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  SetColour(cr_, pen.colour);
  cairo_stroke(cr_);
}

// Fills whole pixels from left/top up to right/bottom exclusive, without the half-pixel offset
// that outlines use.
void CairoCanvas::FillRect(const Rect& rect, Colour colour) {
  PaintHeldFigures();
  if (rect.IsEmpty()) return;
  cairo_save(cr_);
  cairo_new_path(cr_);
  cairo_rectangle(cr_, rect.left, rect.top, rect.Width(), rect.Height());
  SetColour(cr_, colour);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

// The width comes from Pango's logical extents, but the height is the font's cell height, matching
// how DrawText places lines.
Size CairoCanvas::MeasureText(const std::wstring& text) {
  const FontSpec& spec = fonts_.Selected();
  PangoLayout* layout = pango_cairo_create_layout(cr_);
  PangoFontDescription* description = MakeFontDescription(spec);
  pango_layout_set_font_description(layout, description);
  std::string utf8 = WideToUtf8(text);
  pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
  PangoRectangle logical{};
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  pango_font_description_free(description);
  g_object_unref(layout);
  return {logical.width, std::abs(spec.height)};
}

void CairoCanvas::DrawText(const std::wstring& text, const Rect& rect, unsigned format) {
  PaintHeldFigures();
  const FontSpec& spec = fonts_.Selected();
  int cell = std::abs(spec.height);
  PangoLayout* layout = pango_cairo_create_layout(cr_);
  PangoFontDescription* description = MakeFontDescription(spec);
  pango_layout_set_font_description(layout, description);
  std::string utf8 = WideToUtf8(text);
  pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
  // Text wraps only with word break and without single-line; otherwise the layout keeps the text's
  // own line breaks.
  bool wrap = (format & kTextWordBreak) != 0 && (format & kTextSingleLine) == 0;
  if (wrap) {
    // The wrap width is in Pango units and at least one pixel; Pango then aligns the lines within
    // it.
    pango_layout_set_width(layout, std::max(rect.Width(), 1) * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, (format & kTextCenter)   ? PANGO_ALIGN_CENTER
                                       : (format & kTextRight) ? PANGO_ALIGN_RIGHT
                                                               : PANGO_ALIGN_LEFT);
  }
  PangoRectangle logical{};
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  int lines = pango_layout_get_line_count(layout);
  // Wrapped text takes Pango's height; otherwise each line takes one cell, so a 20-pixel cell and
  // "a\nb" give 40.
  int textHeight = wrap ? logical.height : cell * std::max(lines, 1);

  double x = rect.left;
  // Unwrapped text is aligned horizontally here; wrapped text was aligned by Pango.
  if (!wrap) {
    if (format & kTextCenter) x = rect.left + (rect.Width() - logical.width) / 2.0;
    else if (format & kTextRight) x = rect.right - logical.width;
  }
  double top = rect.top;
  // Vertical centring and bottom alignment apply only to unwrapped text; wrapped text starts at
  // the rectangle's top.
  if ((format & kTextSingleLine) || !wrap) {
    if (format & kTextVCenter) top = rect.top + (rect.Height() - textHeight) / 2.0;
    else if (format & kTextBottom) top = rect.bottom - textHeight;
  }
  // Put the baseline where a character cell of this height has it.
  double baseline = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
  // Unwrapped text is shifted so Pango's baseline lies at kCellAscent of the cell: top 100 and
  // cell 20 put the baseline at 117.2, so a baseline 15 below the layout top gives a layout top of
  // 102.2.
  double layoutTop = wrap ? top : top + cell * kCellAscent - baseline;

  cairo_save(cr_);
  if (!(format & kTextNoClip)) {
    cairo_rectangle(cr_, rect.left, rect.top, rect.Width(), rect.Height());
    cairo_clip(cr_);
  }
  if (backgroundMode_ == BackgroundMode::Opaque) {
    SetColour(cr_, backgroundColour_);
    // The opaque background covers the measured text box, from floored coordinates, under the text
    // only.
    cairo_rectangle(cr_, std::floor(x), std::floor(top), logical.width, textHeight);
    cairo_fill(cr_);
  }
  SetColour(cr_, textColour_);
  cairo_move_to(cr_, x, layoutTop);
  pango_cairo_show_layout(cr_, layout);
  cairo_restore(cr_);
  // The path is not part of the saved state, so the current point left by cairo_move_to is cleared
  // here.
  cairo_new_path(cr_);
  pango_font_description_free(description);
  g_object_unref(layout);
}

std::unique_ptr<Canvas> CairoCanvas::CreateOffscreen(Size size) { return std::make_unique<CairoCanvas>(size); }

// Copies only between cairo canvases; any other source, or an empty rectangle, draws nothing.
// Reading the source's surface paints the source's held figures too.
void CairoCanvas::CopyFrom(const Rect& dest, Canvas& source, const Rect& sourceRect, double opacity, bool smooth) {
  auto* cairoSource = dynamic_cast<CairoCanvas*>(&source);
  if (cairoSource == nullptr || dest.IsEmpty() || sourceRect.IsEmpty()) return;
  PaintHeldFigures();
  cairo_surface_t* surface = cairoSource->Surface();
  cairo_save(cr_);
  cairo_new_path(cr_);
  cairo_rectangle(cr_, dest.left, dest.top, dest.Width(), dest.Height());
  cairo_clip(cr_);
  cairo_translate(cr_, dest.left, dest.top);
  // dest 100×50 from a 50×50 source rectangle scales by 2 and 1.
  cairo_scale(cr_, static_cast<double>(dest.Width()) / sourceRect.Width(),
              static_cast<double>(dest.Height()) / sourceRect.Height());
  cairo_set_source_surface(cr_, surface, -sourceRect.left, -sourceRect.top);
  // Nearest sampling for exact copies, smoothing when asked.
  cairo_pattern_set_filter(cairo_get_source(cr_), smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  // Padding repeats the source's edge pixels where the source rectangle reaches past it.
  cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
  if (opacity >= 1.0) cairo_paint(cr_);
  else cairo_paint_with_alpha(cr_, opacity);
  cairo_restore(cr_);
}

void CairoCanvas::Blit(const Rect& dest, Canvas& source, Point sourceOrigin) {
  // Same size on both sides, so nothing is scaled and nearest sampling copies pixels exactly.
  CopyFrom(dest, source,
           {sourceOrigin.x, sourceOrigin.y, sourceOrigin.x + dest.Width(), sourceOrigin.y + dest.Height()}, 1.0, false);
}

void CairoCanvas::StretchBlit(const Rect& dest, Canvas& source, const Rect& sourceRect) {
  CopyFrom(dest, source, sourceRect, 1.0, true);
}

void CairoCanvas::AlphaBlend(const Rect& dest, Canvas& source, const Rect& sourceRect, int opacity) {
  // Opacity 0–255 becomes 0–1, so 128 gives about 0.5; smoothing applies only when the copy is
  // resized.
  CopyFrom(dest, source, sourceRect, std::clamp(opacity, 0, 255) / 255.0,
           dest.Width() != sourceRect.Width() || dest.Height() != sourceRect.Height());
}

// Draws a shipped picture stretched to dest; a picture that cannot be decoded draws nothing. Only
// one scaled size is cached per picture, so alternating sizes rescale each time.
void CairoCanvas::DrawPicture(Picture picture, const Rect& dest) {
  PaintHeldFigures();
  if (dest.IsEmpty()) return;
  cairo_surface_t* image = ScaledPictureSurface(picture, {dest.Width(), dest.Height()});
  if (image == nullptr) return;
  cairo_save(cr_);
  cairo_new_path(cr_);
  cairo_rectangle(cr_, dest.left, dest.top, dest.Width(), dest.Height());
  cairo_set_source_surface(cr_, image, dest.left, dest.top);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

// Paints what is held and flushes, so pixel reads and copies from this surface see every drawing.
cairo_surface_t* CairoCanvas::Surface() {
  PaintHeldFigures();
  cairo_surface_flush(surface_);
  return surface_;
}

Colour CairoCanvas::PixelAt(int x, int y) {
  // Points outside the canvas read as 0.
  if (x < 0 || y < 0 || x >= size_.width || y >= size_.height) return 0;
  cairo_surface_t* surface = Surface();
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  // RGB24 keeps each pixel as a native 32-bit word with red in bits 16–23, so 0x00FF8000 reads as
  // red 255, green 128, blue 0.
  std::uint32_t pixel = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
  return Rgb(static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
             static_cast<int>(pixel & 0xFF));
}

// Goes through Surface, so held figures appear in the saved file.
bool CairoCanvas::SavePng(const std::string& path) {
  return cairo_surface_write_to_png(Surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace brelio
