/*
 * Draws one card on a canvas that counts every pen and brush it creates, then checks those counts
 * and the canvas's final state.
 */
#include "cards/drawing_counts.h"

#include <gtest/gtest.h>

#include "platform/recording_canvas.h"

namespace brelio::testing {

namespace {

// Counts each creation and then defers to RecordingCanvas, so figures and handles are recorded as
// usual.
class CountingCanvas : public RecordingCanvas {
 public:
  PenHandle CreatePen(int width, Colour colour) override {
    ++pens;
    return RecordingCanvas::CreatePen(width, colour);
  }
  BrushHandle CreateBrush(Colour colour) override {
    ++brushes;
    return RecordingCanvas::CreateBrush(colour);
  }
  int pens = 0;
  int brushes = 0;
};

}  // namespace

void ExpectOnePenPerShape(CardFunction draw, int shapes, int filledShapes) {
  CountingCanvas canvas;
  draw(canvas, {0, 0, 670, 1153});

  EXPECT_EQ(static_cast<int>(canvas.DrawnFigures().size()), shapes);
  EXPECT_EQ(canvas.PathCount(), shapes);
  // The extra pen and brush are the frame's own, created besides those of the shapes.
  EXPECT_EQ(canvas.pens, shapes + 1);
  EXPECT_EQ(canvas.brushes, filledShapes + 1);
  EXPECT_EQ(canvas.SelectedPen(), canvas.StockPen());
  EXPECT_EQ(canvas.SelectedBrush(), canvas.StockBrush());
  EXPECT_EQ(canvas.LiveObjects(), 0);
  EXPECT_TRUE(canvas.Errors().empty());
}

}  // namespace brelio::testing
