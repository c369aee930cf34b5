/*
 * Paints the apple menu onto a recording canvas and checks the figures in drawing order: the
 * darkened panel, the shadows, the faces, the captions, the apples and the back arrow. It also
 * checks the pressed picture that DrawAppleMenu leaves in AppleMenuDrawing and the font sizing. A
 * final test paints on a real Cairo canvas and reads pixels to see a press sink a face onto its
 * shadow. Colours are written as 0xBBGGRR, so 0xFF0000 is blue and 0x0000FF is red.
 */
#include "apple_menu/apple_menu_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/command_ids.h"
#include "platform/cairo_canvas.h"
#include "platform/recording_canvas.h"

namespace brelio {
namespace {

const AppleMenuLayout kLayout = LayoutAppleMenu({1000, 700});

// Each drawing call must put back the stock pen, brush and font, and delete every object it
// created.
void ExpectCanvasAsItWas(const RecordingCanvas& canvas) {
  EXPECT_EQ(canvas.SelectedPen(), canvas.StockPen());
  EXPECT_EQ(canvas.SelectedBrush(), canvas.StockBrush());
  EXPECT_EQ(canvas.SelectedFont(), canvas.StockFont());
  EXPECT_EQ(canvas.LiveObjects(), 0);
  EXPECT_TRUE(canvas.Errors().empty());
}

// copy_if keeps drawing order, so index k of the result is the k-th figure of that kind painted.
std::vector<RecordedFigure> OfKind(const std::vector<RecordedFigure>& figures, FigureKind kind) {
  std::vector<RecordedFigure> out;
  std::copy_if(figures.begin(), figures.end(), std::back_inserter(out),
               [kind](const RecordedFigure& f) { return f.kind == kind; });
  return out;
}

struct Game {
  AppState app;
  FrameState frame;
  // Outside a tile game the game does not take the helper.
  AppleMenuSource Source() const { return {app, frame, [](int id) { return id != ID_SOLVE_TILES; }}; }
};

// The menu at `page` drawn on a recording 1000 × 700 board.
struct PaintedMenu {
  // The default Game refuses only ID_SOLVE_TILES; the figures are read once DrawAppleMenu has
  // filled the drawing.
  PaintedMenu(int page, const Game& game = Game{}) {
    DrawAppleMenu(canvas, kLayout, page, game.Source(), drawing);
    figures = canvas.DrawnFigures();
  }
  // The canvas is the same 1000 × 700 board that kLayout was laid out for.
  RecordingCanvas canvas{{1000, 700}};
  AppleMenuDrawing drawing;
  std::vector<RecordedFigure> figures;
};

TEST(AppleMenuFont, IsHalfTheButtonWidthInMillimetres) {
  struct Case {
    int width;
    int dpi;
    int height;
  };
  // For example, 141 px at 96 dpi is about 37.3 mm, half is 18.65, giving 18; at 192 dpi it halves
  // again to 9.
  for (const Case& c : {Case{141, 96, 18}, Case{243, 96, 32}, Case{141, 192, 9}, Case{0, 96, 0}}) {
    const FontSpec font = InitAppleMenuFont(c.width, c.dpi);
    EXPECT_EQ(font.height, c.height) << c.width << " at " << c.dpi;
    EXPECT_EQ(font.weight, 400);
    EXPECT_EQ(font.faceName, L"ＭＳ Ｐゴシック");
  }
}

TEST(AppleMenuArrow, IsABlackHalfDiscWithAChevronWhiteOrBlue) {
  for (bool pressed : {false, true}) {
    RecordingCanvas canvas;
    // This rect is kLayout.BackArrow() for the 1000 × 700 board.
    DrawAppleMenuArrow(canvas, {-21, 99, 120, 240}, pressed);
    const auto figures = canvas.DrawnFigures();
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0].kind, FigureKind::Pie);
    // Both pie points lie on x = 49, the centre of −21..120.
    EXPECT_EQ(figures[0].points, (std::vector<Point>{{49, 240}, {49, 99}}));  // counterclockwise: the right half
    EXPECT_EQ(figures[0].brush.colour, 0x000000u);
    EXPECT_EQ(figures[1].kind, FigureKind::Polyline);
    // e = 70, c = 23: the chevron's point 23 pixels left of x = 120 - 35.
    EXPECT_EQ(figures[1].points, (std::vector<Point>{{85, 192}, {62, 169}, {85, 146}}));
    // Pressing changes only the chevron's colour, to blue.
    EXPECT_EQ(figures[1].pen, (PenInfo{8, pressed ? 0xFF0000u : 0xFFFFFFu}));
    ExpectCanvasAsItWas(canvas);
  }
}

TEST(AppleMenuPainting, DarkensThePanelThenDrawsTheButtonsRaisedOnTheBoardAndPressedInAPicture) {
  PaintedMenu menu(1000);
  const auto& figures = menu.figures;
  AppleMenuDrawing& drawing = menu.drawing;

  ASSERT_FALSE(figures.empty());
  // A half-opacity blend over the panel comes before everything else.
  EXPECT_EQ(figures[0].kind, FigureKind::AlphaBlend);
  EXPECT_EQ(figures[0].rect, kLayout.panel);
  EXPECT_EQ(figures[0].opacity, 128);

  // Twelve shadows, then the seven faces of the file page.
  const auto squares = OfKind(figures, FigureKind::RoundRect);
  // Every cell gets its black shadow, even one with no button; the file page adds its seven faces
  // on top.
  ASSERT_EQ(squares.size(), 19u);
  for (int cell = 0; cell < 12; ++cell) {
    EXPECT_EQ(squares[cell].rect, kLayout.ShadowSquare(cell));
    EXPECT_EQ(squares[cell].brush.colour, 0x000000u);
    EXPECT_EQ(squares[cell].corner, (Size{35, 35}));
  }
  for (int cell = 0; cell < 7; ++cell) {
    EXPECT_EQ(squares[12 + cell].rect, kLayout.RaisedFace(cell));
    EXPECT_EQ(squares[12 + cell].pen, (PenInfo{1, 0xFFFFFFu}));
    EXPECT_EQ(squares[12 + cell].brush.colour, 0xFFFFFFu);
  }

  // Captions in the menu font, one line centred, two lifted by three quarters of a line,
  // three by a line and a half; lines one and a half lines apart.
  const auto texts = OfKind(figures, FigureKind::Text);
  const Rect ranking = kLayout.RaisedFace(0);
  EXPECT_EQ(texts[0].text, L"ランキング");
  EXPECT_EQ(texts[0].rect, ranking);
  // 18 is the menu font for a 141-wide button.
  EXPECT_EQ(texts[0].font.height, 18);
  EXPECT_EQ(texts[0].format, unsigned{kTextCenter | kTextVCenter | kTextSingleLine});
  auto lineOf = [&](const std::wstring& text) {
    return *std::find_if(texts.begin(), texts.end(), [&](const RecordedFigure& f) { return f.text == text; });
  };
  // A line is 18 high, so lines sit 27 apart; two lines rise by 13 (three quarters of 18,
  // truncated), and three lines rise by 27.
  EXPECT_EQ(lineOf(L"ひらかな").rect, kLayout.RaisedFace(3).Offset(0, -13));
  EXPECT_EQ(lineOf(L"漢字表示").rect, kLayout.RaisedFace(3).Offset(0, -13 + 27));
  EXPECT_EQ(lineOf(L"ぶれりお").rect, kLayout.RaisedFace(6).Offset(0, -27));
  EXPECT_EQ(lineOf(L"終了").rect, kLayout.RaisedFace(6).Offset(0, -27 + 54));

  // The voice, the kanji script and the status bar are on: a green apple each.
  const auto apples = OfKind(figures, FigureKind::PolyBezier);
  int greenBodies = 0;
  // A 25-point bezier filled green counts as one apple body; other bezier figures are ignored.
  for (const auto& f : apples) greenBodies += f.brush.colour == 0x00FF00u && f.points.size() == 25;
  EXPECT_EQ(greenBodies, 3);

  // The back arrow left of button 0, drawn raised.
  const auto pies = OfKind(figures, FigureKind::Pie);
  // Only a non-top page has the back arrow, and it is the one pie drawn.
  ASSERT_EQ(pies.size(), 1u);
  EXPECT_EQ(pies[0].rect, kLayout.BackArrow());

  // The pressed picture is the darkened board with the shadows, and the faces sunk half
  // way onto their shadows.
  ASSERT_NE(drawing.pressed, nullptr);
  ASSERT_NE(drawing.normal, nullptr);
  // The pressed picture first blits the background, whose source holds the twelve shadows, and
  // then draws the faces at their pressed places.
  const auto pressedFigures = static_cast<RecordingCanvas&>(*drawing.pressed).DrawnFigures();
  ASSERT_EQ(pressedFigures[0].kind, FigureKind::Blit);
  EXPECT_EQ(OfKind(pressedFigures[0].sourceFigures, FigureKind::RoundRect).size(), 12u);
  const auto pressedFaces = OfKind(pressedFigures, FigureKind::RoundRect);
  ASSERT_EQ(pressedFaces.size(), 7u);
  // The pressed face is offset 7 in both directions from the raised face.
  EXPECT_EQ(pressedFaces[0].rect, kLayout.PressedFace(0));
  ExpectCanvasAsItWas(menu.canvas);
}

TEST(AppleMenuPainting, TheTopPageHasSubmenuArrowsAndTheCurrentGroupInRed) {
  Game game;
  ASSERT_TRUE(game.frame.Choose(2, 0));
  // Group 2 is the current group, and only its top-page button's apple is drawn red.
  const auto figures = PaintedMenu(kTopMenuPage, game).figures;
  EXPECT_TRUE(OfKind(figures, FigureKind::Pie).empty()) << "no back arrow on the top page";
  int blueArrows = 0;
  int redBodies = 0;
  for (const auto& f : figures) {
    // 0xFF0000 is blue in this colour order, one arrow for each of the top page's 11 submenu
    // buttons.
    blueArrows += f.kind == FigureKind::Polygon && f.brush.colour == 0xFF0000u;
    redBodies += f.kind == FigureKind::PolyBezier && f.brush.colour == 0x0000FFu;
  }
  EXPECT_EQ(blueArrows, 11);
  EXPECT_EQ(redBodies, 1);
}

TEST(AppleMenuPainting, GreysTheHelperOutsideATileGame) {
  const auto squares = OfKind(PaintedMenu(10000).figures, FigureKind::RoundRect);
  // The tile page has five buttons: 12 shadows plus 5 faces.
  ASSERT_EQ(squares.size(), 17u);
  EXPECT_EQ(squares[12 + 3].brush.colour, 0xFFFFFFu);
  // Cell 4 is the helper, refused by the default Game, so its face is grey.
  EXPECT_EQ(squares[12 + 4].brush.colour, 0xBFBFBFu);
}

TEST(AppleMenuPainting, AnUnknownPageShowsTheDarkenedPanelAlone) {
  PaintedMenu menu(12345);
  // An unknown page has no buttons, so only the blend is drawn and no picture is kept.
  ASSERT_EQ(menu.figures.size(), 1u);
  EXPECT_EQ(menu.figures[0].kind, FigureKind::AlphaBlend);
  EXPECT_EQ(menu.drawing.normal, nullptr);
}

TEST(AppleMenuPainting, OnTheRealCanvasHalvesTheBoardAndPressFeedbackCopiesOneCell) {
  Game game;
  // The board starts filled with 0xC8C8C8 so that the darkening can be measured.
  CairoCanvas canvas({1000, 700}, 0xC8C8C8);
  AppleMenuDrawing drawing;
  DrawAppleMenu(canvas, kLayout, 1000, game.Source(), drawing);

  EXPECT_EQ(canvas.PixelAt(10, 10), 0xC8C8C8u) << "outside the panel";
  const Colour darkened = canvas.PixelAt(60, 50);
  // Half-opacity black brings the red channel of 0xC8 to about 0x64.
  EXPECT_NEAR(RedOf(darkened), 0xC8 / 2, 1);
  const Rect face = kLayout.RaisedFace(0);
  const Point besideTheCaption{face.left + 4, face.top + face.Height() / 2};
  EXPECT_EQ(canvas.PixelAt(besideTheCaption.x, besideTheCaption.y), 0xFFFFFFu);
  // face.right + 5 falls inside the shadow, which reaches 14 past the face.
  EXPECT_EQ(canvas.PixelAt(face.right + 5, face.top + face.Height() / 2), 0x000000u) << "the shadow";

  // The returned rect is the whole cell to repaint, since the pressed face moves within it.
  const Rect changed = DrawAppleMenuButton(canvas, 0, true, kLayout, 1000, drawing);
  EXPECT_EQ(changed, kLayout.CellSquare(0));
  // The pressed face starts 7 right of the raised one, so face.left + 4 now shows the darkened
  // board.
  EXPECT_EQ(canvas.PixelAt(besideTheCaption.x, besideTheCaption.y), darkened) << "the face sank away";
  EXPECT_EQ(canvas.PixelAt(face.right + 5, face.top + face.Height() / 2), 0xFFFFFFu) << "onto its shadow";
  // Releasing the button copies the raised face back from the normal picture.
  DrawAppleMenuButton(canvas, 0, false, kLayout, 1000, drawing);
  EXPECT_EQ(canvas.PixelAt(besideTheCaption.x, besideTheCaption.y), 0xFFFFFFu);
}

}  // namespace
}  // namespace brelio
