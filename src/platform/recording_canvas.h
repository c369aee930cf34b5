#pragma once

// A Canvas that draws nothing and records every figure with the pen, brush and font
// selected at the time, and keeps count of the drawing objects. Tests use it to see
// what a picture draws and that it leaves the surface as it found it.

#include <map>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/canvas_objects.h"

namespace brelio {

enum class FigureKind {
  PolyBezier, Polyline, Polygon, Rectangle, RoundRect, Ellipse, Pie, Line, FillRect,
  Text, Picture, Blit, StretchBlit, AlphaBlend
};

// How a path (or an immediate figure) was finished.
enum class Finish { Immediate, Stroke, StrokeAndFill, Discarded };

struct PenInfo {
  int width = 1;
  Colour colour = 0;
  friend bool operator==(const PenInfo&, const PenInfo&) = default;
};

struct BrushInfo {
  bool hollow = false;
  Colour colour = 0xFFFFFF;
  friend bool operator==(const BrushInfo&, const BrushInfo&) = default;
};

struct RecordedFigure {
  FigureKind kind{};
  std::vector<Point> points;  // figure points; Pie: start, end
  Rect rect;                  // box of rectangle/ellipse/pie/text/picture, destination of copies
  Size corner;                // RoundRect corner
  Rect sourceRect;            // copies
  const Canvas* source = nullptr;
  std::vector<RecordedFigure> sourceFigures;  // copies: what the source surface held
  std::wstring text;
  unsigned format = 0;
  Picture picture{};
  int opacity = 255;
  Colour colour = 0;          // FillRect colour, text colour
  PenInfo pen;
  BrushInfo brush;
  FontSpec font;
  bool inPath = false;
  Finish finish = Finish::Immediate;
  int pathIndex = -1;         // which path the figure belonged to
};

class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(Size size = {800, 600});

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
  // Text is measured as if every character were a square of the font's height.
  Size MeasureText(const std::wstring& text) override;
  void DrawText(const std::wstring& text, const Rect& rect, unsigned format) override;

  std::unique_ptr<Canvas> CreateOffscreen(Size size) override;
  void DrawPicture(Picture picture, const Rect& dest) override;
  void Blit(const Rect& dest, Canvas& source, Point sourceOrigin) override;
  void StretchBlit(const Rect& dest, Canvas& source, const Rect& sourceRect) override;
  void AlphaBlend(const Rect& dest, Canvas& source, const Rect& sourceRect, int opacity) override;

  // --- what tests read ---------------------------------------------------------------
  const std::vector<RecordedFigure>& Figures() const { return figures_; }
  // Figures that were actually drawn (immediate, or in a stroked or filled path).
  std::vector<RecordedFigure> DrawnFigures() const;
  int PathCount() const { return pathCount_; }
  bool InPath() const { return inPath_; }
  PenHandle SelectedPen() const { return pens_.SelectedHandle(); }
  BrushHandle SelectedBrush() const { return brushes_.SelectedHandle(); }
  FontHandle SelectedFont() const { return fonts_.SelectedHandle(); }
  // The surface's own objects, selected before anything is drawn.
  PenHandle StockPen() const { return pens_.Stock(); }
  BrushHandle StockBrush() const { return brushes_.Stock(); }
  FontHandle StockFont() const { return fonts_.Stock(); }
  // Objects created and not yet deleted.
  int LiveObjects() const;
  // Every mistake in object handling: selecting or deleting an unknown object,
  // deleting a selected one, path calls out of order.
  const std::vector<std::string>& Errors() const { return errors_; }
  void Clear();

 private:
  void Record(RecordedFigure figure);
  void FinishPath(Finish finish);
  void Check(DeleteOutcome outcome, const char* kind, std::uint32_t handle);

  Size size_;
  CanvasObjects<PenHandle, PenInfo> pens_{PenInfo{1, 0}};
  CanvasObjects<BrushHandle, BrushInfo> brushes_{BrushInfo{false, 0xFFFFFF}};
  CanvasObjects<FontHandle, FontSpec> fonts_{FontSpec{}};
  Colour textColour_ = 0;
  Colour backgroundColour_ = 0xFFFFFF;
  BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
  bool inPath_ = false;
  bool pathEnded_ = false;
  int pathCount_ = 0;
  int openPathFirstFigure_ = -1;
  std::vector<RecordedFigure> figures_;
  std::vector<std::string> errors_;
};

}  // namespace brelio
