/*
 * Checks the apple mark and submenu arrow drawers by recording what they draw on a
 * RecordingCanvas: the number and order of figures, fill and pen colours, pen widths and a few
 * mapped points. Every drawing must also leave the canvas as found. Colours are written with red
 * in the low byte, so 0x0000FF fills the red body and 0xFF0000 the blue arrow.
 */
#include <gtest/gtest.h>

#include "draw/board_figures.h"
#include "platform/recording_canvas.h"

namespace brelio {
namespace {

// A drawer that selects its own pen or brush must select the stock ones back and free its own;
// LiveObjects counts those left alive.
void ExpectCanvasAsItWas(const RecordingCanvas& canvas) {
  EXPECT_EQ(canvas.SelectedPen(), canvas.StockPen());
  EXPECT_EQ(canvas.SelectedBrush(), canvas.StockBrush());
  EXPECT_EQ(canvas.LiveObjects(), 0);
  EXPECT_TRUE(canvas.Errors().empty());
}

TEST(AppleMark, ColouredAppleHasGreenLeafAndVeinWhiteAppleHasNeither) {
  RecordingCanvas red;
  DrawAppleMark(red, {0, 0, 363, 372}, kAppleRed);
  const auto figures = red.DrawnFigures();
  // A coloured apple is body, stem, leaf and vein, in that order.
  ASSERT_EQ(figures.size(), 4u);
  EXPECT_EQ(figures[0].brush.colour, 0x0000FFu);  // body
  EXPECT_EQ(figures[1].brush.colour, 0x000000u);  // stem
  EXPECT_EQ(figures[1].kind, FigureKind::Polygon);
  EXPECT_EQ(figures[2].brush.colour, 0x00FF00u);  // leaf
  EXPECT_EQ(figures[3].finish, Finish::Stroke);   // vein
  for (const auto& figure : figures) EXPECT_EQ(figure.pen.colour, 0u);
  ExpectCanvasAsItWas(red);

  RecordingCanvas white;
  DrawAppleMark(white, {0, 0, 363, 372}, kAppleWhite);
  const auto whiteFigures = white.DrawnFigures();
  // A white apple draws three figures, its leaf filled white and no vein.
  ASSERT_EQ(whiteFigures.size(), 3u);
  EXPECT_EQ(whiteFigures[0].brush.colour, 0xFFFFFFu);
  EXPECT_EQ(whiteFigures[1].brush.colour, 0x000000u);
  EXPECT_EQ(whiteFigures[2].brush.colour, 0xFFFFFFu);
  ExpectCanvasAsItWas(white);
}

TEST(AppleMark, SmallBoxFitsByWidthWithOnePixelPens) {
  RecordingCanvas canvas;
  DrawAppleMark(canvas, {0, 0, 36, 37}, kAppleGreen);
  const auto figures = canvas.DrawnFigures();
  ASSERT_EQ(figures.size(), 4u);
  // At this small size every pen has width 0, the one-pixel pen.
  for (const auto& figure : figures) EXPECT_EQ(figure.pen.width, 0);
  // The body's first point (0, 1166) with offset (-1, 333) at 36 / 3630.
  const double scale = 36.0 / 3630.0;
  // Trace: the point becomes (-1, 1499); 1499 × 36 / 3630 is about 14.87, plus 0.5 truncates to
  // 15, so y is 18 + 15 = 33, while x stays at the centre 18 since -0.0099 + 0.5 truncates to 0.
  EXPECT_EQ(figures[0].points[0], (Point{18 + static_cast<int>(scale * -1 + 0.5),
                                         18 + static_cast<int>(scale * 1499 + 0.5)}));
  ExpectCanvasAsItWas(canvas);
}

TEST(AppleMark, MirrorFlagsTurnTheFigureAboutTheBoxCentre) {
  const Rect tall = {0, 0, 363, 744};  // twice as high as wide: centred vertically
  RecordingCanvas plain, leftRight, upsideDown;
  DrawAppleMark(plain, tall, kAppleYellow);
  DrawAppleMark(leftRight, tall, kAppleYellow | kAppleMirrorLeftRight);
  DrawAppleMark(upsideDown, tall, kAppleYellow | kAppleMirrorTopBottom);
  const Point p = plain.DrawnFigures()[2].points[0];  // the leaf's first point
  const Point m = leftRight.DrawnFigures()[2].points[0];
  const Point u = upsideDown.DrawnFigures()[2].points[0];
  // The box centre is (181, 372): left-right mirroring reflects x about 181 and keeps y,
  // top-bottom reflects y about 372 and keeps x.
  EXPECT_EQ(p.x - 181, 181 - m.x);
  EXPECT_EQ(p.y, m.y);
  EXPECT_EQ(p.x, u.x);
  EXPECT_EQ(p.y - 372, 372 - u.y);
}

TEST(SubmenuArrow, BlueArrowPointingRightFromTheBoxCentre) {
  RecordingCanvas canvas;
  // The box is 180 × 120 with centre (190, 160); the tip at x 279 lies one pixel inside the right
  // edge 280.
  DrawSubmenuArrow(canvas, {100, 100, 280, 220});  // scale 0.1
  const auto figures = canvas.DrawnFigures();
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].kind, FigureKind::Polygon);
  EXPECT_EQ(figures[0].brush.colour, 0xFF0000u);
  EXPECT_EQ(figures[0].pen.width, 2);
  EXPECT_EQ(figures[0].points.front(), (Point{190 + 89, 160}));  // the tip, at the right edge
  EXPECT_EQ(figures[0].points[3], (Point{190 - 30, 180}));       // the shaft's far end
  ExpectCanvasAsItWas(canvas);
}

TEST(BoardFigures, EmptyBoxDrawsNothing) {
  RecordingCanvas canvas;
  // A zero-width box and a box whose bottom is above its top both draw nothing and leave the
  // canvas clean.
  DrawAppleMark(canvas, {10, 10, 10, 50}, kAppleRed);
  DrawSubmenuArrow(canvas, {10, 50, 40, 10});
  EXPECT_TRUE(canvas.Figures().empty());
  ExpectCanvasAsItWas(canvas);
}

}  // namespace
}  // namespace brelio
