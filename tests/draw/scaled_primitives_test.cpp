#include <gtest/gtest.h>

#include <vector>

#include "draw/scaled_primitives.h"
#include "platform/recording_canvas.h"
#include "support/fakes.h"

namespace brelio {
namespace {

// Installs fake message boxes for the length of a test.
class PrimitivesTest : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = SetAppMessageBoxes(&boxes); }
  void TearDown() override { SetAppMessageBoxes(previous_); }

  Point MapOne(Point p, Point origin, MirrorCode mirror, int dx, int dy, double scale) {
    RecordingCanvas canvas;
    ScaledPolyline(canvas, &p, 1, origin.x, origin.y, Fill::Open, mirror, dx, dy, scale);
    const auto figures = canvas.DrawnFigures();
    return figures.size() == 1 ? figures[0].points[0] : Point{-9999, -9999};
  }

  testing::FakeMessageBoxes boxes;
  MessageBoxes* previous_ = nullptr;
};

TEST_F(PrimitivesTest, MapsDesignUnitsTruncatingTowardZero) {
  struct Case {
    Point design;
    Point origin;
    MirrorCode mirror;
    int dx;
    double scale;
    Point expected;
  };
  const Case cases[] = {
      {{3, 0}, {0, 0}, MirrorCode::None, 0, 1.0, {3, 0}},
      {{-3, 0}, {0, 0}, MirrorCode::None, 0, 1.0, {-2, 0}},
      {{-1, 0}, {0, 0}, MirrorCode::None, 0, 1.0, {0, 0}},
      {{-2, 0}, {0, 0}, MirrorCode::None, 0, 1.0, {-1, 0}},
      {{40, 10}, {100, 100}, MirrorCode::LeftRight, 0, 0.5, {80, 105}},
      {{40, 10}, {100, 100}, MirrorCode::TopBottom, 0, 0.5, {120, 95}},
      {{40, 10}, {100, 100}, MirrorCode::Both, 0, 0.5, {80, 95}},
      // The offset is added before scaling.
      {{0, 0}, {7, 0}, MirrorCode::None, 300, 0.1, {37, 0}},
      // Half-way values go up, also below zero: -5 * 0.5 = -2.5 gives -2.
      {{5, -5}, {0, 0}, MirrorCode::None, 0, 0.5, {3, -2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.design.x << "," << c.design.y << " code " << static_cast<int>(c.mirror));
    EXPECT_EQ(MapOne(c.design, c.origin, c.mirror, c.dx, 0, c.scale), c.expected);
  }
  EXPECT_EQ(MapDesignCoordinate(0, 1, -27, 0.1), -2);
}

TEST_F(PrimitivesTest, RefusesMoreThan256PointsWithAMessage) {
  const std::vector<Point> points(257, Point{1, 1});
  RecordingCanvas canvas;

  ScaledPolyBezier(canvas, points.data(), 256, 0, 0, Fill::Filled, MirrorCode::None, 0, 0, 1.0);
  ScaledPolyline(canvas, points.data(), 256, 0, 0, Fill::Open, MirrorCode::None, 0, 0, 1.0);
  EXPECT_EQ(canvas.DrawnFigures().size(), 2u);
  EXPECT_TRUE(boxes.shown.empty());

  canvas.Clear();
  ScaledPolyBezier(canvas, points.data(), 257, 0, 0, Fill::Filled, MirrorCode::None, 0, 0, 1.0);
  ScaledPolyline(canvas, points.data(), 257, 0, 0, Fill::Filled, MirrorCode::None, 0, 0, 1.0);
  EXPECT_TRUE(canvas.Figures().empty());
  EXPECT_EQ(canvas.PathCount(), 0);
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[0].text, L"256を超えるポイントのベジェ曲線は作成できません");
  EXPECT_EQ(boxes.shown[1].text, L"256を超えるポイントのポリラインは作成できません");
  EXPECT_EQ(boxes.shown[0].caption, L"");
  EXPECT_EQ(boxes.shown[0].style, static_cast<unsigned>(kMbOk));
}

TEST_F(PrimitivesTest, CountsThatCannotBeDrawnDrawNothing) {
  const Point points[5] = {};
  RecordingCanvas canvas;
  for (int count : {0, -1, -300}) {
    ScaledPolyBezier(canvas, points, count, 0, 0, Fill::Filled, MirrorCode::None, 0, 0, 1.0);
    ScaledPolyline(canvas, points, count, 0, 0, Fill::Filled, MirrorCode::None, 0, 0, 1.0);
  }
  for (int count : {2, 3, 5}) {
    ScaledPolyBezier(canvas, points, count, 0, 0, Fill::Filled, MirrorCode::None, 0, 0, 1.0);
  }
  EXPECT_TRUE(canvas.Figures().empty());
  EXPECT_EQ(canvas.PathCount(), 0);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PrimitivesTest, EachCallIsOnePathFilledOnlyWhenAsked) {
  const Point bezier[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  RecordingCanvas canvas;
  ScaledPolyBezier(canvas, bezier, 4, 0, 0, Fill::Filled, MirrorCode::None, 0, 0, 1.0);
  ScaledPolyBezier(canvas, bezier, 4, 0, 0, Fill::Open, MirrorCode::None, 0, 0, 1.0);
  ScaledPolyline(canvas, bezier, 4, 0, 0, Fill::Filled, MirrorCode::None, 0, 0, 1.0);
  ScaledPolyline(canvas, bezier, 4, 0, 0, Fill::Open, MirrorCode::None, 0, 0, 1.0);
  ScaledRectangle(canvas, 0, 0, Fill::Open, MirrorCode::None, 0, 0, 10, 20, 30, 40, 1.0);

  const auto figures = canvas.DrawnFigures();
  ASSERT_EQ(figures.size(), 5u);
  EXPECT_EQ(canvas.PathCount(), 5);
  const std::pair<FigureKind, Finish> expected[] = {
      {FigureKind::PolyBezier, Finish::StrokeAndFill}, {FigureKind::PolyBezier, Finish::Stroke},
      {FigureKind::Polygon, Finish::StrokeAndFill},    {FigureKind::Polyline, Finish::Stroke},
      {FigureKind::Polyline, Finish::Stroke}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(figures[i].kind, expected[i].first) << i;
    EXPECT_EQ(figures[i].finish, expected[i].second) << i;
  }
  // The unfilled rectangle is a closed outline of five points.
  EXPECT_EQ(figures[4].points,
            (std::vector<Point>{{10, 20}, {10, 40}, {30, 40}, {30, 20}, {10, 20}}));
}

TEST_F(PrimitivesTest, RoundRectCornerScalesAndEllipseIsNeverMirrored) {
  RecordingCanvas canvas;
  ScaledRoundRect(canvas, 0, 0, MirrorCode::None, 0, 0, 0, 0, 2000, 1000, 0.05);
  ScaledRoundRect(canvas, 0, 0, MirrorCode::LeftRight, 0, 0, 0, 0, 2000, 1000, 0.1);
  ScaledEllipse(canvas, {100, 100, 300, 200}, 50, 50, 0, 0, 0.5);

  const auto figures = canvas.DrawnFigures();
  ASSERT_EQ(figures.size(), 3u);
  EXPECT_EQ(figures[0].corner, (Size{12, 12}));
  EXPECT_EQ(figures[0].rect, (Rect{0, 0, 100, 50}));
  EXPECT_EQ(figures[1].corner, (Size{24, 24}));
  EXPECT_EQ(figures[1].rect, (Rect{0, 0, -200, 100}));
  EXPECT_EQ(figures[2].rect, (Rect{100, 100, 200, 150}));
  for (const auto& figure : figures) EXPECT_EQ(figure.finish, Finish::StrokeAndFill);
}

}  // namespace
}  // namespace brelio
