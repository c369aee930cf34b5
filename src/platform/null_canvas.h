#pragma once

// A Canvas that draws nothing: the surface of a game that no window shows yet (or any
// more). It has a size, and its off-screen surfaces have theirs, so that what is laid out
// from them comes out as it would on a real surface of that size; text measures empty.

#include <memory>
#include <string>

#include "platform/canvas.h"

namespace brelio {

class NullCanvas final : public Canvas {
 public:
  explicit NullCanvas(Size size = {}) : size_(size) {}

  Size GetSize() const override { return size_; }

  PenHandle CreatePen(int, Colour) override { return PenHandle::None; }
  BrushHandle CreateBrush(Colour) override { return BrushHandle::None; }
  BrushHandle CreateHollowBrush() override { return BrushHandle::None; }
  FontHandle CreateFont(const FontSpec&) override { return FontHandle::None; }
  PenHandle SelectPen(PenHandle) override { return PenHandle::None; }
  BrushHandle SelectBrush(BrushHandle) override { return BrushHandle::None; }
  FontHandle SelectFont(FontHandle) override { return FontHandle::None; }
  void DeletePen(PenHandle) override {}
  void DeleteBrush(BrushHandle) override {}
  void DeleteFont(FontHandle) override {}

  void BeginPath() override {}
  void EndPath() override {}
  void StrokePath() override {}
  void StrokeAndFillPath() override {}

  void PolyBezier(const Point*, int) override {}
  void Polyline(const Point*, int) override {}
  void Polygon(const Point*, int) override {}
  void Rectangle(const Rect&) override {}
  void RoundRect(const Rect&, int, int) override {}
  void Ellipse(const Rect&) override {}
  void Pie(const Rect&, Point, Point) override {}
  void Line(Point, Point) override {}
  void FillRect(const Rect&, Colour) override {}

  void SetTextColour(Colour) override {}
  void SetBackgroundColour(Colour) override {}
  void SetBackgroundMode(BackgroundMode) override {}
  Size MeasureText(const std::wstring&) override { return {}; }
  void DrawText(const std::wstring&, const Rect&, unsigned) override {}

  std::unique_ptr<Canvas> CreateOffscreen(Size size) override { return std::make_unique<NullCanvas>(size); }
  void DrawPicture(Picture, const Rect&) override {}
  void Blit(const Rect&, Canvas&, Point) override {}
  void StretchBlit(const Rect&, Canvas&, const Rect&) override {}
  void AlphaBlend(const Rect&, Canvas&, const Rect&, int) override {}

 private:
  Size size_;
};

}  // namespace brelio
