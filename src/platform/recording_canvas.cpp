/*
 * Implements the recording surface: each drawing call becomes a RecordedFigure stamped with the
 * pen, brush and font selected in three CanvasObjects registries. Those registries also hand out
 * the handles, and bad selects and deletes are noted in errors_. Path calls run a small state
 * machine on inPath_ and pathEnded_: figures drawn between BeginPath and EndPath start as
 * Discarded and are restamped by StrokePath or StrokeAndFillPath. Copies from another
 * RecordingCanvas capture its drawn figures at copy time, so nested off-screen drawing is visible
 * in one list.
 */
#include "platform/recording_canvas.h"

namespace brelio {

RecordingCanvas::RecordingCanvas(Size size) : size_(size) {}

PenHandle RecordingCanvas::CreatePen(int width, Colour colour) { return pens_.Add({width, colour}); }
BrushHandle RecordingCanvas::CreateBrush(Colour colour) { return brushes_.Add({false, colour}); }
BrushHandle RecordingCanvas::CreateHollowBrush() { return brushes_.Add({true, 0}); }
FontHandle RecordingCanvas::CreateFont(const FontSpec& spec) { return fonts_.Add(spec); }

namespace {
template <typename Handle>
std::string NameOf(const char* kind, Handle handle) {
  // Handles are printed as their numeric value, giving messages such as "select of unknown pen 3".
  return std::string(kind) + " " + std::to_string(static_cast<std::uint32_t>(handle));
}
}  // namespace

PenHandle RecordingCanvas::SelectPen(PenHandle pen) {
  // An unknown handle is still passed to Select, so the registry alone decides what becomes
  // selected; the recorder only notes the mistake.
  if (!pens_.Knows(pen)) errors_.push_back("select of unknown " + NameOf("pen", pen));
  return pens_.Select(pen);
}

BrushHandle RecordingCanvas::SelectBrush(BrushHandle brush) {
  if (!brushes_.Knows(brush)) errors_.push_back("select of unknown " + NameOf("brush", brush));
  return brushes_.Select(brush);
}

FontHandle RecordingCanvas::SelectFont(FontHandle font) {
  if (!fonts_.Knows(font)) errors_.push_back("select of unknown " + NameOf("font", font));
  return fonts_.Select(font);
}

// Only the Unknown and Selected outcomes add a message; any other outcome counts as a clean
// delete.
void RecordingCanvas::Check(DeleteOutcome outcome, const char* kind, std::uint32_t handle) {
  if (outcome == DeleteOutcome::Unknown) errors_.push_back("delete of unknown " + NameOf(kind, handle));
  if (outcome == DeleteOutcome::Selected) errors_.push_back("delete of selected " + NameOf(kind, handle));
}

void RecordingCanvas::DeletePen(PenHandle pen) {
  Check(pens_.Delete(pen), "pen", static_cast<std::uint32_t>(pen));
}
void RecordingCanvas::DeleteBrush(BrushHandle brush) {
  Check(brushes_.Delete(brush), "brush", static_cast<std::uint32_t>(brush));
}
void RecordingCanvas::DeleteFont(FontHandle font) {
  Check(fonts_.Delete(font), "font", static_cast<std::uint32_t>(font));
}

int RecordingCanvas::LiveObjects() const { return pens_.Live() + brushes_.Live() + fonts_.Live(); }

void RecordingCanvas::BeginPath() {
  // A second BeginPath abandons the open path: its figures stay Discarded, and an error is added
  // too if that path was never ended.
  if (inPath_) FinishPath(Finish::Discarded);
  inPath_ = true;
  pathEnded_ = false;
  // pathCount_ is raised before any figure of the path is recorded, so the first path's figures
  // get pathIndex 0.
  ++pathCount_;
  // The path's figures are all those appended to figures_ from this index onward.
  openPathFirstFigure_ = static_cast<int>(figures_.size());
}

void RecordingCanvas::EndPath() {
  if (!inPath_) errors_.push_back("EndPath without BeginPath");
  // pathEnded_ is set even without a BeginPath, but Record only reacts to it while inPath_ is
  // true.
  pathEnded_ = true;
}

void RecordingCanvas::FinishPath(Finish finish) {
  if (!inPath_ || !pathEnded_) {
    errors_.push_back("path finished that was not begun and ended");
  }
  // When no path is open the index is -1 and no figure is touched. Otherwise the path's figures
  // report the pen and brush selected at the finishing call, not when they were drawn; their font
  // stays as recorded.
  if (openPathFirstFigure_ >= 0) {
    for (auto i = static_cast<std::size_t>(openPathFirstFigure_); i < figures_.size(); ++i) {
      figures_[i].finish = finish;
      figures_[i].pen = pens_.Selected();
      figures_[i].brush = brushes_.Selected();
    }
  }
  inPath_ = false;
  pathEnded_ = false;
  openPathFirstFigure_ = -1;
}

void RecordingCanvas::StrokePath() { FinishPath(Finish::Stroke); }
void RecordingCanvas::StrokeAndFillPath() { FinishPath(Finish::StrokeAndFill); }


void RecordingCanvas::Record(RecordedFigure figure) {
  figure.pen = pens_.Selected();
  figure.brush = brushes_.Selected();
  figure.font = fonts_.Selected();
  // A figure drawn after EndPath but before the path is finished is recorded as Immediate, outside
  // the path, and an error is added.
  figure.inPath = inPath_ && !pathEnded_;
  if (inPath_ && pathEnded_) errors_.push_back("figure drawn after EndPath");
  // Path figures start as Discarded, so a path never stroked or filled leaves nothing in
  // DrawnFigures.
  figure.finish = figure.inPath ? Finish::Discarded : Finish::Immediate;
  figure.pathIndex = figure.inPath ? pathCount_ - 1 : -1;
  figures_.push_back(std::move(figure));
}

void RecordingCanvas::PolyBezier(const Point* points, int count) {
  // Bezier points must number one plus a multiple of three (1, 4, 7 and so on); any other count,
  // such as 5, records nothing and adds no error.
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
  // For a selected font of height 12, L"abc" measures {36, 12}; the count is in wchar_t units.
  auto h = fonts_.Selected().height;
  return {h * static_cast<int>(text.size()), h};
}

void RecordingCanvas::DrawText(const std::wstring& text, const Rect& rect, unsigned format) {
  // The colour recorded is the one last set by SetTextColour, starting at 0.
  Record({.kind = FigureKind::Text, .rect = rect, .text = text, .format = format, .colour = textColour_});
}

std::unique_ptr<Canvas> RecordingCanvas::CreateOffscreen(Size size) {
  // The off-screen surface records too, so that copying it into this one lets FiguresOf read what
  // was drawn on it.
  return std::make_unique<RecordingCanvas>(size);
}

void RecordingCanvas::DrawPicture(Picture picture, const Rect& dest) {
  Record({.kind = FigureKind::Picture, .rect = dest, .picture = picture});
}

namespace {
std::vector<RecordedFigure> FiguresOf(Canvas& source) {
  // The source's drawn figures are copied at this moment, so later drawing on the source does not
  // change the record. A source that is not a RecordingCanvas yields an empty list.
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

// Figures of abandoned, unfinished or still open paths are left out. Immediate figures and those
// of stroked or filled paths remain, in drawing order.
std::vector<RecordedFigure> RecordingCanvas::DrawnFigures() const {
  std::vector<RecordedFigure> drawn;
  for (const auto& f : figures_) {
    if (f.finish != Finish::Discarded) drawn.push_back(f);
  }
  return drawn;
}

// Figures, errors and path numbering restart, but pens, brushes, fonts, their selection and any
// open path state are kept.
void RecordingCanvas::Clear() {
  figures_.clear();
  errors_.clear();
  pathCount_ = 0;
}

}  // namespace brelio
