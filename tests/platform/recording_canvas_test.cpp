/*
 * Checks RecordingCanvas, which records drawing calls as figures and tracks the pens, brushes and
 * offscreen canvases made on it. The tests drive it the way drawing code does: create, select,
 * draw, select the old object back, delete. They then inspect the recorded figures, the number of
 * live objects, the selected pen and the list of errors.
 */
#include <gtest/gtest.h>

#include "platform/recording_canvas.h"

namespace brelio {
namespace {

TEST(RecordingCanvas, PathFiguresTakeThePenAndBrushOfTheirFinish) {
  RecordingCanvas canvas;
  auto pen = canvas.CreatePen(3, Rgb(255, 0, 0));
  auto brush = canvas.CreateBrush(Rgb(0, 0, 255));
  auto oldPen = canvas.SelectPen(pen);
  auto oldBrush = canvas.SelectBrush(brush);
  Point points[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  canvas.BeginPath();
  canvas.PolyBezier(points, 4);
  canvas.EndPath();
  // The figure is recorded when the path is finished. It takes the pen and brush selected at that
  // moment, so selecting the old ones back and deleting these afterwards must not change it.
  canvas.StrokeAndFillPath();
  canvas.SelectPen(oldPen);
  canvas.SelectBrush(oldBrush);
  canvas.DeletePen(pen);
  canvas.DeleteBrush(brush);

  const auto figures = canvas.DrawnFigures();
  ASSERT_EQ(figures.size(), 1u);
  const auto& figure = figures[0];
  EXPECT_EQ(figure.finish, Finish::StrokeAndFill);
  EXPECT_EQ(figure.pen, (PenInfo{3, Rgb(255, 0, 0)}));
  EXPECT_EQ(figure.brush.colour, Rgb(0, 0, 255));
  // Each object was deselected before it was deleted, so none stays live and the stock pen is
  // selected again.
  EXPECT_EQ(canvas.LiveObjects(), 0);
  EXPECT_EQ(canvas.SelectedPen(), canvas.StockPen());
  EXPECT_TRUE(canvas.Errors().empty());
}

TEST(RecordingCanvas, ReportsObjectMistakesAndRefusesBadBezierCounts) {
  RecordingCanvas canvas;
  auto pen = canvas.CreatePen(1, 0);
  canvas.SelectPen(pen);
  // Deleting the still-selected pen and then asking for a three-point PolyBezier together leave
  // exactly one error, no figure, and the pen still counted as live.
  canvas.DeletePen(pen);  // still selected
  Point points[] = {{0, 0}, {1, 1}, {2, 2}};
  canvas.PolyBezier(points, 3);
  EXPECT_TRUE(canvas.Figures().empty());
  EXPECT_EQ(canvas.Errors().size(), 1u);
  EXPECT_EQ(canvas.LiveObjects(), 1);
}

TEST(RecordingCanvas, CopiesCarryWhatTheSourceHeld) {
  RecordingCanvas canvas;
  auto offscreen = canvas.CreateOffscreen({20, 30});
  offscreen->Rectangle({0, 0, 20, 30});
  // The Blit figure carries the offscreen canvas's own figures in sourceFigures, so what was drawn
  // offscreen stays visible in the record.
  canvas.Blit({5, 5, 25, 35}, *offscreen, {0, 0});
  ASSERT_EQ(canvas.Figures().size(), 1u);
  EXPECT_EQ(canvas.Figures()[0].kind, FigureKind::Blit);
  ASSERT_EQ(canvas.Figures()[0].sourceFigures.size(), 1u);
  EXPECT_EQ(canvas.Figures()[0].sourceFigures[0].kind, FigureKind::Rectangle);
}

}  // namespace
}  // namespace brelio
