#pragma once

// The real drawing surface: an image in memory drawn with cairo (the renderer wx uses
// on GTK) and pango for text. It needs no display, so the board, the gallery tool, the
// benchmark and pixel tests all draw the same way; the board window shows the image
// through its paint context.

#include <string>

#include "platform/cairo_figure_pictures.h"
#include "platform/cairo_figures.h"
#include "platform/canvas.h"
#include "platform/canvas_objects.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace brelio {

class CairoCanvas : public Canvas {
 public:
  explicit CairoCanvas(Size size, Colour background = 0xFFFFFF);
  ~CairoCanvas() override;
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

  Size GetSize() const override { return size_; }

  PenHandle CreatePen(int width, Colour colour) override;
  BrushHandle CreateBrush(Colour colour) override;
  BrushHandle CreateHollowBrush() override;
  FontHandle CreateFont(const FontSpec& spec) override;
  PenHandle SelectPen(PenHandle pen) override;
  BrushHandle SelectBrush(BrushHandle brush) override;
  FontHandle SelectFont(FontHandle font) override;
  void DeletePen(PenHandle pen) override;
  void DeleteBrush(BrushHandle brush) override;
  void DeleteFont(FontHandle font) override;

  // A batch's figures are painted when it ends, with cairo's faster antialiasing (its
  // coarser steps of coverage do not show on a picture of so many figures), as one
  // picture that the canvas keeps: the same figures batched again are not painted anew.
  void BeginFigureBatch() override;
  void EndFigureBatch() override;

  void BeginPath() override;
  void EndPath() override;
  void StrokePath() override;
  void StrokeAndFillPath() override;

  void PolyBezier(const Point* points, int count) override;
  void Polyline(const Point* points, int count) override;
  void Polygon(const Point* points, int count) override;
  void Rectangle(const Rect& rect) override;
  void RoundRect(const Rect& rect, int cornerWidth, int cornerHeight) override;
  void Ellipse(const Rect& rect) override;
  void Pie(const Rect& rect, Point start, Point end) override;
  void Line(Point from, Point to) override;
  void FillRect(const Rect& rect, Colour colour) override;

  void SetTextColour(Colour colour) override { textColour_ = colour; }
  void SetBackgroundColour(Colour colour) override { backgroundColour_ = colour; }
  void SetBackgroundMode(BackgroundMode mode) override { backgroundMode_ = mode; }
  Size MeasureText(const std::wstring& text) override;
  void DrawText(const std::wstring& text, const Rect& rect, unsigned format) override;

  std::unique_ptr<Canvas> CreateOffscreen(Size size) override;
  void DrawPicture(Picture picture, const Rect& dest) override;
  void Blit(const Rect& dest, Canvas& source, Point sourceOrigin) override;
  void StretchBlit(const Rect& dest, Canvas& source, const Rect& sourceRect) override;
  void AlphaBlend(const Rect& dest, Canvas& source, const Rect& sourceRect, int opacity) override;

  // The image, for showing it on a window or saving it. Drawing still queued is flushed first.
  cairo_surface_t* Surface();
  // The colour of one pixel (0x00BBGGRR), for tests.
  Colour PixelAt(int x, int y);
  bool SavePng(const std::string& path);

 private:
  struct PenData { int width; Colour colour; };
  struct BrushData { bool hollow; Colour colour; };

  enum class FigureMode { Stroke, FillAndStroke };
  // Outside a path a figure is drawn at once with the selected pen and brush.
  void FinishImmediate(FigureMode mode);
  void AppendPolyline(const Point* points, int count);
  // Paints the current path with the selected pen (and brush), or holds it back in a
  // batch; the current path is cleared either way.
  void PaintPath(FigureMode mode);
  // Paints the figures a batch holds back, before anything else is drawn or read.
  void PaintHeldFigures();
  void CopyFrom(const Rect& dest, Canvas& source, const Rect& sourceRect, double opacity, bool smooth);

  Size size_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  CanvasObjects<PenHandle, PenData> pens_{PenData{1, 0}};
  CanvasObjects<BrushHandle, BrushData> brushes_{BrushData{false, 0xFFFFFF}};
  CanvasObjects<FontHandle, FontSpec> fonts_{FontSpec{}};
  Colour textColour_ = 0;
  Colour backgroundColour_ = 0xFFFFFF;
  BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
  bool inPath_ = false;
  bool pathEnded_ = false;
  int batchDepth_ = 0;
  FigureQueue heldFigures_;
  FigurePictures heldPictures_;
};

}  // namespace brelio
