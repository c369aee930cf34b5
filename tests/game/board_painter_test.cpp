/*
 * Tests the board's painting functions on a RecordingCanvas, which records each figure with its
 * pen, brush and font. The canvas also tracks which pen and brush are selected and how many
 * drawing objects are still alive. The tests check each figure's geometry and colour. A
 * LiveObjects count of 0 means every object made for drawing was released, and the stock pen and
 * brush are selected again. Card faces and the progress strip are drawn off screen and blitted,
 * and what was drawn for them is read from the blit figure's sourceFigures.
 */
#include <gtest/gtest.h>

#include "game/board_painter.h"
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
  // The border pen has width 0 and colour 0, which is the black border in the test's name.
  EXPECT_EQ(drawn[0].pen, (PenInfo{0, 0}));
  EXPECT_EQ(drawn[0].brush.colour, Rgb(212, 208, 200));
  EXPECT_EQ(canvas.LiveObjects(), 0);
  EXPECT_EQ(canvas.SelectedPen(), canvas.StockPen());
  // After painting, the stock objects are back in the canvas, so nothing the painter made is left
  // selected.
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
  // The frame treats right and bottom as exclusive: 122 - 1 = 121 and 246 - 1 = 245. The fifth
  // point closes the outline at the start.
  EXPECT_EQ(drawn[1].points,
            (std::vector<Point>{{13, 98}, {121, 98}, {121, 245}, {13, 245}, {13, 98}}));
  EXPECT_EQ(drawn[1].pen, (PenInfo{1, 0}));
  EXPECT_EQ(canvas.LiveObjects(), 0);
}

TEST(BoardPainter, EmptyCardDrawsNothing) {
  RecordingCanvas canvas;
  // A rectangle of zero width and height yields neither the picture nor the frame.
  DrawCardBack(canvas, {5, 5, 5, 5}, Picture::CardBack);
  EXPECT_TRUE(canvas.Figures().empty());
}

}  // namespace
}  // namespace brelio

namespace brelio {
namespace {

// Returns the first Text figure whose text matches exactly, or null, so that a character that is
// not drawn can be checked.
const RecordedFigure* FindText(const std::vector<RecordedFigure>& figures, const std::wstring& text) {
  for (const auto& f : figures) {
    if (f.kind == FigureKind::Text && f.text == text) return &f;
  }
  return nullptr;
}

TEST(BoardPainter, FaceStacksTheFirstTwoCharactersAtHalfTheCardWidth) {
  RecordingCanvas canvas;
  FontSpec font;  // the default question font, 18 high
  DrawCardFaceUp(canvas, {13, 98, 122, 246}, {L"東西南", false, false, 0}, font);
  auto drawn = canvas.DrawnFigures();
  ASSERT_EQ(drawn.size(), 1u);
  ASSERT_EQ(drawn[0].kind, FigureKind::Blit);
  EXPECT_EQ(drawn[0].rect, (Rect{13, 98, 122, 246}));
  const auto& face = drawn[0].sourceFigures;
  ASSERT_FALSE(face.empty());
  EXPECT_EQ(face[0].kind, FigureKind::Rectangle);  // the white face
  // The face is drawn in the blit source's own coordinates: 122 - 13 = 109 wide and 246 - 98 = 148
  // high.
  EXPECT_EQ(face[0].rect, (Rect{0, 0, 109, 148}));
  EXPECT_EQ(face[0].brush.colour, Rgb(255, 255, 255));
  const RecordedFigure* first = FindText(face, L"東");
  const RecordedFigure* second = FindText(face, L"西");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(FindText(face, L"南"), nullptr);  // only two characters
  // The font height is half the card width: 109 / 2 = 54 in integer division. The default font's
  // height of 18 is not used.
  EXPECT_EQ(first->font.height, 54);
  // The two characters meet at the middle, 148 / 2 = 74. The first ends there and the second
  // starts there.
  EXPECT_EQ(first->rect, (Rect{0, 74 - 54, 109, 74}));
  EXPECT_EQ(second->rect, (Rect{0, 74, 109, 74 + 54}));
  EXPECT_EQ(face.back().kind, FigureKind::Polyline);  // the thin frame
  EXPECT_EQ(face.back().pen, (PenInfo{1, 0}));
  EXPECT_EQ(canvas.LiveObjects(), 0);
}

TEST(BoardPainter, RaisedFaceIsSmallerAndCarriesTheHalfMark) {
  RecordingCanvas canvas;
  DrawCardFaceUp(canvas, {0, 0, 109, 148}, {L"白日", true, true, 1}, FontSpec{});
  const auto drawn = canvas.DrawnFigures();
  const auto& face = drawn[0].sourceFigures;
  const RecordedFigure* first = FindText(face, L"白");
  ASSERT_NE(first, nullptr);
  // A raised face draws into a 98 x 133 box, and 98 / 2 = 49. The meeting line is 133 / 2 + 7 = 66
  // + 7 = 73.
  EXPECT_EQ(first->font.height, 49);
  // A 98 × 133 box offset by 5 and 7: the characters meet at 133 / 2 + 7.
  EXPECT_EQ(first->rect, (Rect{5, 66 - 49 + 7, 5 + 98, 66 + 7}));
  const RecordedFigure& mark = face.back();
  EXPECT_EQ(mark.kind, FigureKind::Polyline);
  EXPECT_EQ(mark.pen, (PenInfo{2, Rgb(255, 0, 0)}));
  // Half 1 frames the lower half, from 74 down to 147 and across to 108, which is 109 - 1.
  EXPECT_EQ(mark.points, (std::vector<Point>{{0, 74}, {0, 147}, {108, 147}, {108, 74}}));
}

TEST(BoardPainter, FirstHalfMarkFramesTheUpperHalf) {
  RecordingCanvas canvas;
  DrawCardFaceUp(canvas, {0, 0, 109, 148}, {L"青天", false, true, 0}, FontSpec{});
  const auto drawn = canvas.DrawnFigures();
  const auto& mark = drawn[0].sourceFigures.back();
  // Half 0 frames the upper half instead: from the middle at 74 up to row 0.
  EXPECT_EQ(mark.points, (std::vector<Point>{{0, 74}, {0, 0}, {108, 0}, {108, 74}}));
}

TEST(BoardPainter, ErasedCardCoversItsOutline) {
  RecordingCanvas canvas;
  EraseCardPlace(canvas, {13, 98, 122, 246}, Rgb(1, 2, 3));
  auto drawn = canvas.DrawnFigures();
  ASSERT_EQ(drawn.size(), 1u);
  // The erased area reaches 1 pixel past the left and top and 2 pixels past the right and bottom:
  // 13 - 1 = 12, 98 - 1 = 97, 122 + 2 = 124 and 246 + 2 = 248.
  EXPECT_EQ(drawn[0].rect, (Rect{12, 97, 124, 248}));
  EXPECT_EQ(drawn[0].pen, (PenInfo{0, Rgb(1, 2, 3)}));
  EXPECT_EQ(drawn[0].brush.colour, Rgb(1, 2, 3));
  EXPECT_EQ(canvas.LiveObjects(), 0);
}

}  // namespace
}  // namespace brelio

namespace brelio {
namespace {

TEST(ProgressStrip, EighteenMarksInTwoRowsOfCellsWithSmallerWhiteApples) {
  Rect box = ProgressStripBox(109, 18);
  EXPECT_EQ(box, (Rect{5, 5, 332, 69}));
  EXPECT_EQ(ProgressStripBox(109, 10), (Rect{5, 5, 332, 37}));

  RecordingCanvas canvas;
  DrawProgressStrip(canvas, box, 18, 13);
  auto drawn = canvas.DrawnFigures();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].kind, FigureKind::Blit);
  // The blit is one pixel taller than the box it was given.
  EXPECT_EQ(drawn[0].rect, (Rect{5, 5, 332, 70}));
  // Every apple body is the first filled Bezier of a mark: collect them with their colour.
  std::vector<std::pair<Colour, Point>> bodies;
  // A body is recognised as a filled and stroked Bezier of 25 points. The other figures of a mark
  // are skipped.
  for (const auto& f : drawn[0].sourceFigures) {
    if (f.kind == FigureKind::PolyBezier && f.finish == Finish::StrokeAndFill && f.points.size() == 25) {
      bodies.push_back({f.brush.colour, f.points[0]});
    }
  }
  ASSERT_EQ(bodies.size(), 18u);
  const Colour red = 0x0000FF, yellow = 0x00FFFF, white = 0xFFFFFF;
  for (int i = 0; i < 18; ++i) {
    // Marks from index 13 on, the count passed to DrawProgressStrip, are white. Before that,
    // within each row of ten, indexes 0 to 4 use the colour named red and 5 to 9 the one named
    // yellow. For example, i = 7 is yellow and i = 12 gives 12 % 10 = 2, so it is red.
    Colour expected = i >= 13 ? white : (i % 10 <= 4 ? red : yellow);
    EXPECT_EQ(bodies[static_cast<std::size_t>(i)].first, expected) << i;
  }
  // The eleventh mark starts the second row, 32 pixels lower, back at the left.
  EXPECT_EQ(bodies[10].second.x, bodies[0].second.x);
  EXPECT_EQ(bodies[10].second.y, bodies[0].second.y + 32);
  EXPECT_EQ(bodies[1].second.x, bodies[0].second.x + 32);
  EXPECT_EQ(canvas.LiveObjects(), 0);
}

}  // namespace
}  // namespace brelio
