/*
 * Checks the scaled drawing primitives, which map design coordinates onto a RecordingCanvas and
 * draw one path per call. Each coordinate gets the offset added, is scaled and rounded, and is
 * then added to or, when mirrored, subtracted from the origin. MapOne reads that mapping back from
 * a single-point polyline. Compile-time checks fix which point containers FigurePoints accepts.
 * The later tests check which point counts draw, the figure kind and finish each Fill value gives,
 * and how rectangles, round rectangles and ellipses are sized.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

#include "draw/scaled_primitives.h"
#include "platform/recording_canvas.h"

namespace brelio {
namespace {

// Draws a one-point open polyline and returns its mapped point, or (-9999, -9999) when other than
// one figure was drawn, so a wrong count fails visibly.
Point MapOne(Point p, Point origin, MirrorCode mirror, int dx, int dy, double scale) {
  RecordingCanvas canvas;
  const Point one[] = {p};
  ScaledPolyline(canvas, one, origin.x, origin.y, Fill::Open, mirror, dx, dy, scale);
  const auto figures = canvas.DrawnFigures();
  return figures.size() == 1 ? figures[0].points[0] : Point{-9999, -9999};
}

TEST(ScaledPrimitives, MapsDesignUnitsTruncatingTowardZero) {
  struct Case {
    Point design;
    Point origin;
    MirrorCode mirror;
    int dx;
    double scale;
    Point expected;
  };
  // Each value is scaled, has 0.5 added and is truncated toward zero: -3 gives -2.5 and then -2,
  // -1 gives 0, 3 stays 3. At scale 0.5, (40, 10) becomes (20, 5); mirroring subtracts it from the
  // origin (100, 100), so left-right gives x 80 and top-bottom y 95. In the offset case, (0 + 300)
  // × 0.1 + 0.5 truncates to 30, plus origin 7 is 37.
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
  // The single-coordinate helper follows the same rule: -27 × 0.1 is -2.7, plus 0.5 is -2.2,
  // truncated to -2.
  EXPECT_EQ(MapDesignCoordinate(0, 1, -27, 0.1), -2);
}

// A figure of more than 256 points cannot be made: the program would not build. Only
// arrays of a length known when it is built make a figure; one of 256 points is drawn.
static_assert(std::is_convertible_v<const Point (&)[256], FigurePoints>);
static_assert(std::is_convertible_v<const std::array<Point, 256>&, FigurePoints>);
static_assert(!std::is_constructible_v<FigurePoints, const Point (&)[257]>);
static_assert(!std::is_constructible_v<FigurePoints, const std::array<Point, 257>&>);
// Neither a span nor a vector converts, since their length is known only at run time.
static_assert(!std::is_constructible_v<FigurePoints, std::span<const Point>>);
static_assert(!std::is_constructible_v<FigurePoints, const std::vector<Point>&>);

TEST(ScaledPrimitives, DrawsAFigureOf256Points) {
  // Points (i, 2i) built at compile time; at scale 1 with no offset or mirror they come out
  // unchanged, ending at (255, 510).
  static constexpr std::array<Point, 256> kPoints = [] {
    std::array<Point, 256> points{};
    for (int i = 0; i < 256; ++i) points[i] = {i, 2 * i};
    return points;
  }();
  RecordingCanvas canvas;
  ScaledPolyBezier(canvas, kPoints, 0, 0, Fill::Filled, MirrorCode::None, 0, 0, 1.0);
  ScaledPolyline(canvas, kPoints, 0, 0, Fill::Open, MirrorCode::None, 0, 0, 1.0);
  const auto figures = canvas.DrawnFigures();
  ASSERT_EQ(figures.size(), 2u);
  for (const auto& figure : figures) {
    ASSERT_EQ(figure.points.size(), 256u);
    EXPECT_EQ(figure.points.back(), (Point{255, 510}));
  }
}

TEST(ScaledPrimitives, CountsThatCannotBeDrawnDrawNothing) {
  const Point points[5] = {};
  RecordingCanvas canvas;
  // An empty point list draws nothing for either call.
  ScaledPolyBezier(canvas, FigurePoints(), 0, 0, Fill::Filled, MirrorCode::None, 0, 0, 1.0);
  ScaledPolyline(canvas, FigurePoints(), 0, 0, Fill::Filled, MirrorCode::None, 0, 0, 1.0);
  // Two, three and five points do not make whole Bézier segments, unlike the four of the next
  // test, so none of them draws; PathCount 0 shows no path was even begun.
  for (std::size_t count : {2u, 3u, 5u}) {
    ScaledPolyBezier(canvas, FigurePoints(points).first(count), 0, 0, Fill::Filled, MirrorCode::None, 0, 0, 1.0);
  }
  EXPECT_TRUE(canvas.Figures().empty());
  EXPECT_EQ(canvas.PathCount(), 0);
}

TEST(ScaledPrimitives, EachCallIsOnePathFilledOnlyWhenAsked) {
  const Point bezier[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  RecordingCanvas canvas;
  ScaledPolyBezier(canvas, bezier, 0, 0, Fill::Filled, MirrorCode::None, 0, 0, 1.0);
  ScaledPolyBezier(canvas, bezier, 0, 0, Fill::Open, MirrorCode::None, 0, 0, 1.0);
  // A filled polyline is drawn as a polygon, while a filled Bézier stays a Bézier with fill added.
  ScaledPolyline(canvas, bezier, 0, 0, Fill::Filled, MirrorCode::None, 0, 0, 1.0);
  ScaledPolyline(canvas, bezier, 0, 0, Fill::Open, MirrorCode::None, 0, 0, 1.0);
  // Left 10, top 20, right 30, bottom 40 at scale 1.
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

TEST(ScaledPrimitives, RoundRectCornerScalesAndEllipseIsNeverMirrored) {
  RecordingCanvas canvas;
  // 2000 × 1000 at scale 0.05 is 100 × 50 with corner 12. At 0.1 the corner doubles to 24, and
  // left-right mirroring about x 0 sends the right edge to -200.
  ScaledRoundRect(canvas, 0, 0, MirrorCode::None, 0, 0, 0, 0, 2000, 1000, 0.05);
  ScaledRoundRect(canvas, 0, 0, MirrorCode::LeftRight, 0, 0, 0, 0, 2000, 1000, 0.1);
  // The ellipse takes no mirror code; with origin (50, 50) and scale 0.5, each coordinate of {100,
  // 100, 300, 200} is halved and 50 added, giving {100, 100, 200, 150}.
  ScaledEllipse(canvas, {100, 100, 300, 200}, 50, 50, 0, 0, 0.5);

  const auto figures = canvas.DrawnFigures();
  ASSERT_EQ(figures.size(), 3u);
  EXPECT_EQ(figures[0].corner, (Size{12, 12}));
  EXPECT_EQ(figures[0].rect, (Rect{0, 0, 100, 50}));
  EXPECT_EQ(figures[1].corner, (Size{24, 24}));
  EXPECT_EQ(figures[1].rect, (Rect{0, 0, -200, 100}));
  EXPECT_EQ(figures[2].rect, (Rect{100, 100, 200, 150}));
  // All three are filled although none of the calls is given a Fill value.
  for (const auto& figure : figures) EXPECT_EQ(figure.finish, Finish::StrokeAndFill);
}

}  // namespace
}  // namespace brelio
