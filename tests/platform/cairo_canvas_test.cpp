#include <gtest/gtest.h>

#include "platform/cairo_canvas.h"

namespace brelio {
namespace {

constexpr Colour kGrey = Rgb(200, 200, 200);
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);

TEST(CairoCanvas, RectangleCoversLeftToRightMinusOneWithOutlineAndFill) {
  CairoCanvas canvas({20, 20}, kGrey);
  auto pen = canvas.CreatePen(0, kRed);
  auto brush = canvas.CreateBrush(kBlue);
  auto oldPen = canvas.SelectPen(pen);
  auto oldBrush = canvas.SelectBrush(brush);
  canvas.Rectangle({2, 3, 10, 12});
  canvas.SelectPen(oldPen);
  canvas.SelectBrush(oldBrush);

  EXPECT_EQ(canvas.PixelAt(2, 3), kRed);     // outline starts at left, top
  EXPECT_EQ(canvas.PixelAt(9, 11), kRed);    // and ends at right - 1, bottom - 1
  EXPECT_EQ(canvas.PixelAt(10, 11), kGrey);  // right edge itself untouched
  EXPECT_EQ(canvas.PixelAt(9, 12), kGrey);
  EXPECT_EQ(canvas.PixelAt(5, 6), kBlue);    // filled inside
}

TEST(CairoCanvas, UnfilledPathStaysOpenAndFilledPathCloses) {
  CairoCanvas open({20, 20}, kGrey);
  CairoCanvas closed({20, 20}, kGrey);
  for (CairoCanvas* canvas : {&open, &closed}) {
    auto pen = canvas->CreatePen(1, kRed);
    auto brush = canvas->CreateBrush(kBlue);
    canvas->SelectPen(pen);
    canvas->SelectBrush(brush);
    Point corner[] = {{2, 2}, {17, 2}, {17, 17}};
    canvas->BeginPath();
    canvas->Polyline(corner, 3);
    canvas->EndPath();
    if (canvas == &open) canvas->StrokePath();
    else canvas->StrokeAndFillPath();
  }
  // The closing diagonal from (17,17) back to (2,2) passes (10,10).
  EXPECT_EQ(open.PixelAt(10, 10), kGrey);
  EXPECT_GT(RedOf(closed.PixelAt(10, 10)), 128);  // antialiased, but the line is there
  EXPECT_EQ(closed.PixelAt(14, 5), kBlue);
  EXPECT_EQ(open.PixelAt(14, 5), kGrey);
}

TEST(CairoCanvas, BlitCopiesPixelsAndFillRectIsExact) {
  CairoCanvas source({10, 10}, kGrey);
  source.FillRect({0, 0, 5, 10}, kRed);
  CairoCanvas target({30, 30}, 0xFFFFFF);
  target.Blit({10, 10, 20, 20}, source, {0, 0});
  EXPECT_EQ(target.PixelAt(10, 10), kRed);
  EXPECT_EQ(target.PixelAt(14, 19), kRed);
  EXPECT_EQ(target.PixelAt(15, 15), kGrey);
  EXPECT_EQ(target.PixelAt(20, 15), 0xFFFFFFu);
  EXPECT_EQ(target.PixelAt(9, 9), 0xFFFFFFu);
}

TEST(CairoCanvas, PictureFillsExactlyItsRectangleWhateverSizeWasDrawnBefore) {
  // The card back is scaled once per size and copied: a size drawn in between must not
  // leave its picture behind.
  const Rect first{3, 4, 63, 84};
  const Rect second{10, 2, 100, 124};
  CairoCanvas before({120, 130}, kGrey);
  CairoCanvas between({120, 130}, kGrey);
  CairoCanvas after({120, 130}, kGrey);
  before.DrawPicture(Picture::CardBack, first);
  between.DrawPicture(Picture::CardBack, second);
  after.DrawPicture(Picture::CardBack, first);

  EXPECT_EQ(before.PixelAt(2, 40), kGrey);
  EXPECT_EQ(before.PixelAt(63, 40), kGrey);
  EXPECT_EQ(before.PixelAt(30, 84), kGrey);
  EXPECT_NE(between.PixelAt(99, 123), kGrey);
  EXPECT_EQ(between.PixelAt(100, 123), kGrey);
  for (int y = 0; y < 130; ++y) {
    for (int x = 0; x < 120; ++x) ASSERT_EQ(after.PixelAt(x, y), before.PixelAt(x, y)) << x << "," << y;
  }
}

int CountDifferingPixels(CairoCanvas& a, CairoCanvas& b) {
  int differing = 0;
  for (int y = 0; y < a.GetSize().height; ++y) {
    for (int x = 0; x < a.GetSize().width; ++x) differing += a.PixelAt(x, y) != b.PixelAt(x, y);
  }
  return differing;
}

// Forty filled rectangles over the whole height, each 6 pixels right of the one before
// and in a colour of its own, then a strip across them all and a last rectangle over
// the strip: every pixel shows which of them came last.
void DrawOverlappingFigures(CairoCanvas& canvas) {
  for (int i = 0; i < 40; ++i) {
    const Colour colour = Rgb(i * 6, 255 - i * 6, (i % 2) * 255);
    SelectedPen pen(canvas, canvas.CreatePen(1, colour));
    SelectedBrush brush(canvas, canvas.CreateBrush(colour));
    canvas.Rectangle({i * 6, 0, i * 6 + 60, 400});
  }
  canvas.FillRect({0, 190, 300, 230}, kBlue);
  SelectedPen pen(canvas, canvas.CreatePen(1, kRed));
  SelectedBrush brush(canvas, canvas.CreateBrush(kRed));
  canvas.Rectangle({100, 100, 140, 300});
}

TEST(CairoCanvas, FigureBatchPaintsLikeFigureByFigure) {
  CairoCanvas direct({300, 400}, kGrey);
  DrawOverlappingFigures(direct);
  CairoCanvas batched({300, 400}, kGrey);
  {
    FigureBatch batch(batched);
    DrawOverlappingFigures(batched);
    EXPECT_EQ(batched.PixelAt(120, 5), direct.PixelAt(120, 5));  // a read shows what the batch holds
  }
  EXPECT_EQ(CountDifferingPixels(batched, direct), 0);
  EXPECT_EQ(batched.PixelAt(120, 210), kRed);  // the last figure over the strip
  EXPECT_EQ(batched.PixelAt(60, 210), kBlue);  // the strip over the figures before it
}

// A wide-pen ellipse with soft edges and a filled bar in one batch, over a ground.
void DrawBatchOverGround(CairoCanvas& canvas, Colour ground, int shift, Colour pen) {
  canvas.FillRect({0, 0, 120, 120}, ground);
  FigureBatch batch(canvas);
  SelectedPen selectedPen(canvas, canvas.CreatePen(5, pen));
  SelectedBrush brush(canvas, canvas.CreateBrush(kBlue));
  canvas.Ellipse({10 + shift, 10, 90 + shift, 73});
  canvas.Rectangle({20, 80, 100, 100});
}

TEST(CairoCanvas, BatchPaintedAgainLooksAsOnItsFirstPainting) {
  struct Case {
    const char* what;
    Colour ground;
    int shift;
    Colour pen;
  };
  const Case cases[] = {
      {"the same figures over the same ground", kGrey, 0, kRed},
      {"the same figures over another ground", Rgb(0, 128, 0), 0, kRed},
      {"the figures a pixel to the right", kGrey, 1, kRed},
      {"the figures with another pen", kGrey, 0, Rgb(0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CairoCanvas again({120, 120});
    DrawBatchOverGround(again, kGrey, 0, kRed);
    DrawBatchOverGround(again, c.ground, c.shift, c.pen);
    CairoCanvas first({120, 120});
    DrawBatchOverGround(first, c.ground, c.shift, c.pen);
    EXPECT_EQ(CountDifferingPixels(again, first), 0);
    EXPECT_EQ(again.PixelAt(3, 3), c.ground);  // the ground around the figures shows through
  }
}

TEST(CairoCanvas, SelectedObjectsComeBackAndCannotBeDeleted) {
  CairoCanvas canvas({10, 10});
  auto pen = canvas.CreatePen(2, kRed);
  auto previous = canvas.SelectPen(pen);
  canvas.DeletePen(pen);  // ignored while selected
  EXPECT_EQ(canvas.SelectPen(previous), pen);
  EXPECT_EQ(canvas.SelectPen(PenHandle{9999}), PenHandle::None);
}

TEST(CairoCanvas, JapaneseTextIsMeasuredByCellAndDrawn) {
  CairoCanvas canvas({120, 80}, 0xFFFFFF);
  FontSpec spec;
  spec.height = 40;
  auto font = canvas.CreateFont(spec);
  canvas.SelectFont(font);
  Size size = canvas.MeasureText(L"四");
  EXPECT_EQ(size.height, 40);
  EXPECT_GT(size.width, 20);
  canvas.SetBackgroundMode(BackgroundMode::Transparent);
  canvas.DrawText(L"四", {0, 0, 120, 80}, kTextCenter | kTextVCenter | kTextSingleLine);
  int dark = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 120; ++x) dark += canvas.PixelAt(x, y) == 0 ? 1 : 0;
  }
  EXPECT_GT(dark, 100);  // a real glyph, not an empty box
}

}  // namespace
}  // namespace brelio
