/*
 * Tests DrawCourtCardFace on a recording canvas with the frame, a stroke from the card's centre to
 * its lower right corner, and a dot. The first test reads the scale and centring from the stroke's
 * drawn endpoints and the scaled pen widths. The others check the figures, pens and brushes the
 * drawing makes, that the canvas's own pen and brush are selected again, and that an empty target
 * draws nothing.
 */
#include <gtest/gtest.h>

#include "cards/card_authoring.h"
#include "cards/court_card_face.h"
#include "platform/recording_canvas.h"

namespace brelio {
namespace {

using namespace card_authoring;
using namespace card_colour;

constexpr auto kCard = RectShape(60, kBlack, kWhite, Fill::Filled, {0, 0}, kCardBox);
// Runs from the centre to the corner (3350, 5766), so its drawn points show where the centre lands
// and how far the scale reaches.
constexpr auto kStroke = PolyStroke(20, kRed, {0, 0}, {{0, 0}, {3350, 5766}});
constexpr auto kDot = EllipseShape(30, kBlack, kYellow, {100, 0}, {-10, -10, 10, 10});
constexpr CardShape kList[] = {Entry(kCard), Entry(kStroke), Entry(kDot)};

struct FrameCase {
  Rect target;
  Point centre;
  int borderPen;  // the 60-unit border
  int strokePen;  // the 20-unit stroke
  Point strokeEnd;
};

TEST(CourtCardFace, ScalesToTheSmallerRatioAndCentresOnTheTruncatedMidpoint) {
  // For 670x1153 the scale is min(670/6700, 1153/11532) = 1153/11532. The centre's y is 1153 / 2,
  // truncated to 576. 5766 scales to exactly 576.5, rounded to 577, so the end is at 1153. Pens 60
  // and 20 scale to about 5.999 and 1.9997, giving 6 and 2.
  const FrameCase cases[] = {
      {{0, 0, 670, 1153}, {335, 576}, 6, 2, {335 + 335, 576 + 577}},
      {{0, 0, 6700, 11532}, {3350, 5766}, 60, 20, {6700, 11532}},
      // Twice as wide as the card needs: full height, strips left and right.
      {{0, 0, 13400, 11532}, {6700, 5766}, 60, 20, {10050, 11532}},
      {{0, 0, 6701, 11533}, {3350, 5766}, 60, 20, {6700, 11533}},
      // Tiny: every pen is 0, which draws one pixel.
      {{0, 0, 10, 10}, {5, 5}, 0, 0, {5 + 3, 5 + 5}},
  };
  // For 6701x11533 the height's ratio is the smaller one: the centre truncates to (3350, 5766),
  // and 5766 scales to 5766.5, rounded to 5767. For 10x10, 3350 scales to about 2.9, rounded to 3.
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.target.right << "x" << c.target.bottom);
    RecordingCanvas canvas;
    DrawCourtCardFace(canvas, c.target, kList);
    const auto figures = canvas.DrawnFigures();
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_EQ(figures[0].pen.width, c.borderPen);
    EXPECT_EQ(figures[1].pen.width, c.strokePen);
    EXPECT_EQ(figures[1].points[0], c.centre);
    EXPECT_EQ(figures[1].points[1], c.strokeEnd);
  }
  EXPECT_DOUBLE_EQ(CourtCardScale({0, 0, 670, 1153}), 1153.0 / 11532.0);
  // Equal ratios take the width's.
  EXPECT_DOUBLE_EQ(CourtCardScale({0, 0, 670, 1153 * 2}), 0.1);
}

TEST(CourtCardFace, GivesEveryShapeItsOwnPenAndBrushAndRestoresTheCanvas) {
  RecordingCanvas canvas;
  // This pen and brush are selected before drawing; afterwards they must be selected again and be
  // the only live objects.
  auto pen = canvas.CreatePen(5, kGreen);
  auto brush = canvas.CreateBrush(kGreen);
  canvas.SelectPen(pen);
  canvas.SelectBrush(brush);

  DrawCourtCardFace(canvas, {0, 0, 670, 1153}, kList);

  const auto figures = canvas.DrawnFigures();
  ASSERT_EQ(figures.size(), 3u);
  // The filled rectangle is drawn as a polygon, stroked and filled; the unfilled Poly is drawn as
  // a polyline, stroked only.
  EXPECT_EQ(figures[0].kind, FigureKind::Polygon);
  EXPECT_EQ(figures[0].finish, Finish::StrokeAndFill);
  EXPECT_EQ(figures[0].brush.colour, kWhite);
  EXPECT_EQ(figures[1].kind, FigureKind::Polyline);
  EXPECT_EQ(figures[1].finish, Finish::Stroke);
  EXPECT_EQ(figures[1].pen.colour, kRed);
  EXPECT_EQ(figures[2].kind, FigureKind::Ellipse);
  EXPECT_EQ(figures[2].brush.colour, kYellow);
  EXPECT_EQ(canvas.SelectedPen(), pen);
  EXPECT_EQ(canvas.SelectedBrush(), brush);
  EXPECT_EQ(canvas.LiveObjects(), 2);  // only the two made here
  EXPECT_TRUE(canvas.Errors().empty());
}

TEST(CourtCardFace, EmptyOrInvertedRectangleDrawsNothing) {
  // Zero width, right left of left, and bottom above top.
  for (const Rect target : {Rect{0, 0, 0, 100}, Rect{10, 10, 5, 100}, Rect{0, 100, 100, 50}}) {
    RecordingCanvas canvas;
    DrawCourtCardFace(canvas, target, kList);
    EXPECT_TRUE(canvas.Figures().empty());
    EXPECT_EQ(canvas.LiveObjects(), 0);
  }
}

}  // namespace
}  // namespace brelio
