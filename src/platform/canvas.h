#pragma once

// The drawing surface every picture of the game is drawn on: the board, the card
// faces, the court cards and the small figures. It follows the device-context model
// the game's drawing code was designed for: pens and brushes are objects that are
// created, selected (the previous one comes back) and deleted; a figure drawn between
// BeginPath and EndPath only builds a path, which StrokePath or StrokeAndFillPath then
// draws with the selected pen and brush. Outside a path the same figure calls draw at
// once.
//
// Geometry follows the classic window-system rules: Rectangle(l,t,r,b) covers l..r-1 and
// t..b-1 including its outline; a pen of width 0 or 1 draws one pixel; wider pens have
// round ends and joins; filled figures are closed and filled with the odd-even rule
// before they are stroked; an unfilled figure stays open.
//
// Three implementations exist: the real one, an image drawn with cairo and pango
// (cairo_canvas.h, of the platform library), a recording one for tests, and one that
// draws nothing (null_canvas.h) for a game no window shows.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/geometry.h"

namespace brelio {

// Handles of drawing objects. 0 is "no object".
enum class PenHandle : std::uint32_t { None = 0 };
enum class BrushHandle : std::uint32_t { None = 0 };
enum class FontHandle : std::uint32_t { None = 0 };

// A font as the game describes it. `height` is the character cell height in pixels
// (the classic positive font height), not a point size.
struct FontSpec {
  int height = 18;
  int weight = 400;  // 400 normal, 700 bold
  bool italic = false;
  bool underline = false;
  std::wstring faceName = L"ＭＳ ゴシック";
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// Text layout flags, with the classic values.
enum TextFormat : unsigned {
  kTextLeft = 0x0,
  kTextCenter = 0x1,
  kTextRight = 0x2,
  kTextVCenter = 0x4,
  kTextBottom = 0x8,
  kTextWordBreak = 0x10,
  kTextSingleLine = 0x20,
  kTextNoClip = 0x100,
};

enum class BackgroundMode { Transparent, Opaque };

// Bitmap pictures that ship inside the program, by their resource numbers.
enum class Picture : int {
  CardBack = 130,
  CardBackPressed = 132,
  CheckRedApple = 139,
  CheckGreenApple = 140,
  KanaMark = 141,
  KanjiMark = 142,
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Size of the surface in pixels.
  virtual Size GetSize() const = 0;

  // --- drawing objects ---------------------------------------------------------
  // A solid pen of the given width (0 and 1 both draw one pixel).
  virtual PenHandle CreatePen(int width, Colour colour) = 0;
  virtual BrushHandle CreateBrush(Colour colour) = 0;
  // A brush that fills nothing.
  virtual BrushHandle CreateHollowBrush() = 0;
  virtual FontHandle CreateFont(const FontSpec& spec) = 0;
  // Select an object; the previously selected one is returned so it can be put back.
  virtual PenHandle SelectPen(PenHandle pen) = 0;
  virtual BrushHandle SelectBrush(BrushHandle brush) = 0;
  virtual FontHandle SelectFont(FontHandle font) = 0;
  // Deleting a selected object is an error the real surface ignores.
  virtual void DeletePen(PenHandle pen) = 0;
  virtual void DeleteBrush(BrushHandle brush) = 0;
  virtual void DeleteFont(FontHandle font) = 0;

  // --- paths ---------------------------------------------------------------------
  virtual void BeginPath() = 0;
  virtual void EndPath() = 0;
  virtual void StrokePath() = 0;
  virtual void StrokeAndFillPath() = 0;

  // --- batches of figures --------------------------------------------------------------
  // Between BeginFigureBatch and EndFigureBatch a surface may hold the path figures back
  // and paint them all when the batch ends (or before any other kind of drawing or
  // reading), one over the other in their order, so that the picture is the one they make
  // drawn one by one. A large picture of many figures is drawn this way. Batches nest;
  // only the outermost end paints.
  virtual void BeginFigureBatch() {}
  virtual void EndFigureBatch() {}

  // --- figures (into the open path, or drawn at once outside a path) ---------------
  // 3k+1 points; any other count draws nothing.
  virtual void PolyBezier(const Point* points, int count) = 0;
  virtual void Polyline(const Point* points, int count) = 0;
  virtual void Polygon(const Point* points, int count) = 0;
  virtual void Rectangle(const Rect& rect) = 0;
  // The corner ellipse's width and height (diameters).
  virtual void RoundRect(const Rect& rect, int cornerWidth, int cornerHeight) = 0;
  virtual void Ellipse(const Rect& rect) = 0;
  // The part of the ellipse in `rect` counterclockwise from the ray through `start`
  // to the ray through `end`, closed through the centre.
  virtual void Pie(const Rect& rect, Point start, Point end) = 0;
  // A straight line in the pen, from `from` to `to` (the end pixel excluded).
  virtual void Line(Point from, Point to) = 0;
  // Fill a rectangle with a colour, no outline (covers left..right-1, top..bottom-1).
  virtual void FillRect(const Rect& rect, Colour colour) = 0;

  // --- text ------------------------------------------------------------------------
  virtual void SetTextColour(Colour colour) = 0;
  virtual void SetBackgroundColour(Colour colour) = 0;
  virtual void SetBackgroundMode(BackgroundMode mode) = 0;
  // The extent of a single line of text in the selected font.
  virtual Size MeasureText(const std::wstring& text) = 0;
  virtual void DrawText(const std::wstring& text, const Rect& rect, unsigned format) = 0;

  // --- pictures and other surfaces ---------------------------------------------------
  // A blank surface of the given size (white) for composing a picture off-screen.
  virtual std::unique_ptr<Canvas> CreateOffscreen(Size size) = 0;
  // Stretch a shipped picture into `dest`.
  virtual void DrawPicture(Picture picture, const Rect& dest) = 0;
  // Copy `source`'s pixels from (sx, sy) into `dest` (same size: a plain copy).
  virtual void Blit(const Rect& dest, Canvas& source, Point sourceOrigin) = 0;
  // Copy `sourceRect` of `source` stretched into `dest`.
  virtual void StretchBlit(const Rect& dest, Canvas& source, const Rect& sourceRect) = 0;
  // Blend `sourceRect` of `source` over `dest` with a constant opacity 0..255.
  virtual void AlphaBlend(const Rect& dest, Canvas& source, const Rect& sourceRect, int opacity) = 0;
};

// A drawing object made for the length of a scope and selected meanwhile: when the
// scope ends the previously selected object comes back and this one is deleted.
//   SelectedPen pen(canvas, canvas.CreatePen(1, kBlack));
template <typename Handle, Handle (Canvas::*Select)(Handle), void (Canvas::*Delete)(Handle)>
class SelectedObject {
 public:
  SelectedObject(Canvas& canvas, Handle object)
      : canvas_(canvas), object_(object), previous_((canvas.*Select)(object)) {}
  ~SelectedObject() {
    (canvas_.*Select)(previous_);
    (canvas_.*Delete)(object_);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  Canvas& canvas_;
  Handle object_;
  Handle previous_;
};

// A batch of figures for the length of a scope.
class FigureBatch {
 public:
  explicit FigureBatch(Canvas& canvas) : canvas_(canvas) { canvas_.BeginFigureBatch(); }
  ~FigureBatch() { canvas_.EndFigureBatch(); }
  FigureBatch(const FigureBatch&) = delete;
  FigureBatch& operator=(const FigureBatch&) = delete;

 private:
  Canvas& canvas_;
};

using SelectedPen = SelectedObject<PenHandle, &Canvas::SelectPen, &Canvas::DeletePen>;
using SelectedBrush = SelectedObject<BrushHandle, &Canvas::SelectBrush, &Canvas::DeleteBrush>;
using SelectedFont = SelectedObject<FontHandle, &Canvas::SelectFont, &Canvas::DeleteFont>;

}  // namespace brelio
