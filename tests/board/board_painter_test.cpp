/*
 * Paints onto a recording canvas and checks the figures it records. The background is one
 * rectangle over the whole client, drawn with a zero-width pen of colour 0 and filled with the
 * given colour. A card back is its picture stretched over the rect, then a polyline frame. An
 * empty rect records nothing.
 */
#include <gtest/gtest.h>

#include "board/board_painter.h"
#include "platform/recording_canvas.h"

namespace brelio {
namespace {

TEST(BoardPainter, BackgroundCoversTheClientWithABlackBorder) {
  RecordingCanvas canvas;
  PaintBoardBackground(canvas, {640, 480}, Rgb(212, 208, 200));
  auto drawn = canvas.DrawnFigures();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].kind, FigureKind::Rectangle);
  EXPECT_EQ(drawn[0].rect, (Rect{0, 0, 640, 480}));
  // The pen is width 0 and colour 0.
  EXPECT_EQ(drawn[0].pen, (PenInfo{0, 0}));
  EXPECT_EQ(drawn[0].brush.colour, Rgb(212, 208, 200));
  // Every drawing object made must be released, and the stock pen and brush selected back.
  EXPECT_EQ(canvas.LiveObjects(), 0);
  EXPECT_EQ(canvas.SelectedPen(), canvas.StockPen());
  EXPECT_EQ(canvas.SelectedBrush(), canvas.StockBrush());
}

TEST(BoardPainter, CardBackIsThePictureStretchedWithAThinFrame) {
  RecordingCanvas canvas;
  DrawCardBack(canvas, {13, 98, 122, 246}, Picture::CardBackPressed);
  auto drawn = canvas.DrawnFigures();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].kind, FigureKind::Picture);
  EXPECT_EQ(drawn[0].picture, Picture::CardBackPressed);
  EXPECT_EQ(drawn[0].rect, (Rect{13, 98, 122, 246}));
  EXPECT_EQ(drawn[1].kind, FigureKind::Polyline);
  // The frame stops one pixel inside the right and bottom edges: for the rect {13, 98, 122, 246}
  // its corners fall on x 121 and y 245, and the fifth point closes it at the start.
  EXPECT_EQ(drawn[1].points,
            (std::vector<Point>{{13, 98}, {121, 98}, {121, 245}, {13, 245}, {13, 98}}));
  EXPECT_EQ(drawn[1].pen, (PenInfo{1, 0}));
  EXPECT_EQ(canvas.LiveObjects(), 0);
}

TEST(BoardPainter, EmptyCardDrawsNothing) {
  RecordingCanvas canvas;
  // Left equals right and top equals bottom, so the rect has no area.
  DrawCardBack(canvas, {5, 5, 5, 5}, Picture::CardBack);
  EXPECT_TRUE(canvas.Figures().empty());
}

}  // namespace
}  // namespace brelio
