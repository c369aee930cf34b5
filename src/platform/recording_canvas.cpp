#include "platform/recording_canvas.h"

namespace brelio {

RecordingCanvas::RecordingCanvas(Size size) : size_(size) {
  pens_[1] = PenInfo{1, 0};
  brushes_[1] = BrushInfo{false, 0xFFFFFF};
  fonts_[1] = FontSpec{};
}

PenHandle RecordingCanvas::CreatePen(int width, Colour colour) {
  auto h = nextHandle_++;
  pens_[h] = PenInfo{width, colour};
  return PenHandle{h};
}

BrushHandle RecordingCanvas::CreateBrush(Colour colour) {
  auto h = nextHandle_++;
  brushes_[h] = BrushInfo{false, colour};
  return BrushHandle{h};
}

BrushHandle RecordingCanvas::CreateHollowBrush() {
  auto h = nextHandle_++;
  brushes_[h] = BrushInfo{true, 0};
  return BrushHandle{h};
}

FontHandle RecordingCanvas::CreateFont(const FontSpec& spec) {
  auto h = nextHandle_++;
  fonts_[h] = spec;
  return FontHandle{h};
}

PenHandle RecordingCanvas::SelectPen(PenHandle pen) {
  if (!pens_.count(static_cast<std::uint32_t>(pen))) {
    errors_.push_back("select of unknown pen " + std::to_string(static_cast<std::uint32_t>(pen)));
    return PenHandle::None;
  }
  auto previous = pen_;
  pen_ = pen;
  return previous;
}

BrushHandle RecordingCanvas::SelectBrush(BrushHandle brush) {
  if (!brushes_.count(static_cast<std::uint32_t>(brush))) {
    errors_.push_back("select of unknown brush " + std::to_string(static_cast<std::uint32_t>(brush)));
    return BrushHandle::None;
  }
  auto previous = brush_;
  brush_ = brush;
  return previous;
}

FontHandle RecordingCanvas::SelectFont(FontHandle font) {
  if (!fonts_.count(static_cast<std::uint32_t>(font))) {
    errors_.push_back("select of unknown font " + std::to_string(static_cast<std::uint32_t>(font)));
    return FontHandle::None;
  }
  auto previous = font_;
  font_ = font;
  return previous;
}

void RecordingCanvas::DeletePen(PenHandle pen) {
  auto h = static_cast<std::uint32_t>(pen);
  if (h == 1 || !pens_.count(h)) errors_.push_back("delete of unknown pen " + std::to_string(h));
  else if (pen == pen_) errors_.push_back("delete of selected pen " + std::to_string(h));
  else pens_.erase(h);
}

void RecordingCanvas::DeleteBrush(BrushHandle brush) {
  auto h = static_cast<std::uint32_t>(brush);
  if (h == 1 || !brushes_.count(h)) errors_.push_back("delete of unknown brush " + std::to_string(h));
  else if (brush == brush_) errors_.push_back("delete of selected brush " + std::to_string(h));
  else brushes_.erase(h);
}

void RecordingCanvas::DeleteFont(FontHandle font) {
  auto h = static_cast<std::uint32_t>(font);
  if (h == 1 || !fonts_.count(h)) errors_.push_back("delete of unknown font " + std::to_string(h));
  else if (font == font_) errors_.push_back("delete of selected font " + std::to_string(h));
  else fonts_.erase(h);
}

int RecordingCanvas::LiveObjects() const {
  return static_cast<int>(pens_.size() + brushes_.size() + fonts_.size()) - 3;
}

void RecordingCanvas::BeginPath() {
  if (inPath_) FinishPath(Finish::Discarded);
  inPath_ = true;
  pathEnded_ = false;
  ++pathCount_;
  openPathFirstFigure_ = static_cast<int>(figures_.size());
}

void RecordingCanvas::EndPath() {
  if (!inPath_) errors_.push_back("EndPath without BeginPath");
  pathEnded_ = true;
}

void RecordingCanvas::FinishPath(Finish finish) {
  if (!inPath_ || !pathEnded_) {
    errors_.push_back("path finished that was not begun and ended");
  }
  if (openPathFirstFigure_ >= 0) {
    for (auto i = static_cast<std::size_t>(openPathFirstFigure_); i < figures_.size(); ++i) {
      figures_[i].finish = finish;
      figures_[i].pen = CurrentPen();
      figures_[i].brush = CurrentBrush();
    }
  }
  inPath_ = false;
  pathEnded_ = false;
  openPathFirstFigure_ = -1;
}

void RecordingCanvas::StrokePath() { FinishPath(Finish::Stroke); }
void RecordingCanvas::StrokeAndFillPath() { FinishPath(Finish::StrokeAndFill); }

PenInfo RecordingCanvas::CurrentPen() const { return pens_.at(static_cast<std::uint32_t>(pen_)); }
BrushInfo RecordingCanvas::CurrentBrush() const { return brushes_.at(static_cast<std::uint32_t>(brush_)); }
FontSpec RecordingCanvas::CurrentFont() const { return fonts_.at(static_cast<std::uint32_t>(font_)); }

void RecordingCanvas::Record(RecordedFigure figure) {
  figure.pen = CurrentPen();
  figure.brush = CurrentBrush();
  figure.font = CurrentFont();
  figure.inPath = inPath_ && !pathEnded_;
  if (inPath_ && pathEnded_) errors_.push_back("figure drawn after EndPath");
  figure.finish = figure.inPath ? Finish::Discarded : Finish::Immediate;
  figure.pathIndex = figure.inPath ? pathCount_ - 1 : -1;
  figures_.push_back(std::move(figure));
}

void RecordingCanvas::PolyBezier(const Point* points, int count) {
  if (count <= 0 || (count - 1) % 3 != 0) return;
  Record({.kind = FigureKind::PolyBezier, .points = {points, points + count}});
}

void RecordingCanvas::Polyline(const Point* points, int count) {
  if (count <= 0) return;
  Record({.kind = FigureKind::Polyline, .points = {points, points + count}});
}

void RecordingCanvas::Polygon(const Point* points, int count) {
  if (count <= 0) return;
  Record({.kind = FigureKind::Polygon, .points = {points, points + count}});
}

void RecordingCanvas::Rectangle(const Rect& rect) { Record({.kind = FigureKind::Rectangle, .rect = rect}); }

void RecordingCanvas::RoundRect(const Rect& rect, int cornerWidth, int cornerHeight) {
  Record({.kind = FigureKind::RoundRect, .rect = rect, .corner = {cornerWidth, cornerHeight}});
}

void RecordingCanvas::Ellipse(const Rect& rect) { Record({.kind = FigureKind::Ellipse, .rect = rect}); }

void RecordingCanvas::Pie(const Rect& rect, Point start, Point end) {
  Record({.kind = FigureKind::Pie, .points = {start, end}, .rect = rect});
}

void RecordingCanvas::Line(Point from, Point to) { Record({.kind = FigureKind::Line, .points = {from, to}}); }

void RecordingCanvas::FillRect(const Rect& rect, Colour colour) {
  Record({.kind = FigureKind::FillRect, .rect = rect, .colour = colour});
}

Size RecordingCanvas::MeasureText(const std::wstring& text) {
  auto h = CurrentFont().height;
  return {h * static_cast<int>(text.size()), h};
}

void RecordingCanvas::DrawText(const std::wstring& text, const Rect& rect, unsigned format) {
  Record({.kind = FigureKind::Text, .rect = rect, .text = text, .format = format, .colour = textColour_});
}

std::unique_ptr<Canvas> RecordingCanvas::CreateOffscreen(Size size) {
  return std::make_unique<RecordingCanvas>(size);
}

void RecordingCanvas::DrawPicture(Picture picture, const Rect& dest) {
  Record({.kind = FigureKind::Picture, .rect = dest, .picture = picture});
}

namespace {
std::vector<RecordedFigure> FiguresOf(Canvas& source) {
  if (auto* recording = dynamic_cast<RecordingCanvas*>(&source)) return recording->DrawnFigures();
  return {};
}
}  // namespace

void RecordingCanvas::Blit(const Rect& dest, Canvas& source, Point sourceOrigin) {
  Record({.kind = FigureKind::Blit,
          .rect = dest,
          .sourceRect = {sourceOrigin.x, sourceOrigin.y, sourceOrigin.x + dest.Width(), sourceOrigin.y + dest.Height()},
          .source = &source,
          .sourceFigures = FiguresOf(source)});
}

void RecordingCanvas::StretchBlit(const Rect& dest, Canvas& source, const Rect& sourceRect) {
  Record({.kind = FigureKind::StretchBlit, .rect = dest, .sourceRect = sourceRect, .source = &source,
          .sourceFigures = FiguresOf(source)});
}

void RecordingCanvas::AlphaBlend(const Rect& dest, Canvas& source, const Rect& sourceRect, int opacity) {
  Record({.kind = FigureKind::AlphaBlend, .rect = dest, .sourceRect = sourceRect, .source = &source,
          .sourceFigures = FiguresOf(source), .opacity = opacity});
}

std::vector<RecordedFigure> RecordingCanvas::DrawnFigures() const {
  std::vector<RecordedFigure> drawn;
  for (const auto& f : figures_) {
    if (f.finish != Finish::Discarded) drawn.push_back(f);
  }
  return drawn;
}

void RecordingCanvas::Clear() {
  figures_.clear();
  errors_.clear();
  pathCount_ = 0;
}

}  // namespace brelio
