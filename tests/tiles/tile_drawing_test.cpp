/*
 * Checks what RenderTilePicture and DrawTileBoard draw by inspecting the figures a RecordingCanvas
 * keeps, in the order they were drawn. RenderTilePicture puts the eight characters on a picture
 * four cells wide and two high. DrawTileBoard copies cells of that picture onto the board and
 * frames parts with a bevel of two polylines: light then dark when raised, dark then light when
 * sunken. Every test also requires that no drawing object is left alive and no canvas error was
 * recorded.
 */
#include <gtest/gtest.h>

#include "platform/recording_canvas.h"
#include "tiles/tile_drawing.h"

namespace brelio {
namespace {

constexpr Colour kBackground = 0xF0F0F0;

// Keeps the drawing order, so an index into the result counts figures of one kind in the order
// they were drawn.
std::vector<RecordedFigure> Of(const RecordingCanvas& canvas, FigureKind kind) {
  std::vector<RecordedFigure> found;
  for (const RecordedFigure& f : canvas.DrawnFigures()) {
    if (f.kind == kind) found.push_back(f);
  }
  return found;
}

TEST(TilePicture, OneSquarePerCharacterBlackOnCyan) {
  RecordingCanvas board({800, 600});
  const std::array<wchar_t, kTileCells> chars{L'一', L'期', L'一', L'会', L'温', L'故', L'知', L'新'};
  std::unique_ptr<Canvas> picture = RenderTilePicture(board, chars, L"ＭＳ ゴシック", 600);
  // Measured in a font of ((600 * 9) / 10) / 3 = 180 pixels: the recording canvas makes
  // every character a square of that size.
  ASSERT_EQ(picture->GetSize(), (Size{720, 360}));
  auto& drawn = static_cast<RecordingCanvas&>(*picture);
  std::vector<RecordedFigure> fill = Of(drawn, FigureKind::Rectangle);
  ASSERT_EQ(fill.size(), 1u);
  EXPECT_EQ(fill[0].brush.colour, kTilePictureBackground);
  std::vector<RecordedFigure> texts = Of(drawn, FigureKind::Text);
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[5].text, L"故");
  // Cell 5 is the second of the lower row: in 180-pixel cells it spans x and y from 180 to 360.
  EXPECT_EQ(texts[5].rect, (Rect{180, 180, 360, 360}));
  // The text font is 120 pixels, two thirds of the 180-pixel font the characters were measured in.
  EXPECT_EQ(texts[5].font.height, 120);
  EXPECT_EQ(texts[5].format, kTextCenter | kTextVCenter | kTextSingleLine);
  EXPECT_EQ(drawn.LiveObjects(), 0);
  EXPECT_TRUE(drawn.Errors().empty());
  // The board canvas handed to RenderTilePicture must end with no live objects either.
  EXPECT_EQ(board.LiveObjects(), 0);
}

TEST(TilePicture, CellsOfThePicture) {
  EXPECT_EQ(PictureCell({720, 360}, 0), (Rect{0, 0, 180, 180}));
  EXPECT_EQ(PictureCell({720, 360}, 6), (Rect{360, 180, 540, 360}));
  // The expected values fit a left edge of column × width / 4 and a cell width of width / 4, both
  // rounded down: column 3 gives 21 / 4 = 5 and a width of 1, row 1 gives a top of 3 / 2 = 1 and a
  // height of 1.
  EXPECT_EQ(PictureCell({7, 3}, 7), (Rect{5, 1, 6, 2}));
}

struct Drawn {
  RecordingCanvas canvas{{800, 600}};
  RecordingCanvas picture{{720, 360}};
};

// Lays the board out for the board's own state, so the board's and the slot's places follow the
// state as in the game.
void Draw(Drawn& d, const TileBoard& board, int first, int last) {
  const TileLayout layout = LayoutTileBoard({800, 600}, {720, 360}, board.m_nTileState);
  DrawTileBoard(d.canvas, {board, layout, &d.picture, kBackground}, first, last);
}

TEST(TileBoardDrawing, WaitingErasesTheSlotAndDrawsEveryTileRaised) {
  Drawn d;
  Draw(d, ResetTileBoard(), 0, kTileCells - 1);
  std::vector<RecordedFigure> copies = Of(d.canvas, FigureKind::StretchBlit);
  ASSERT_EQ(copies.size(), 8u);
  EXPECT_EQ(copies[3].sourceRect, PictureCell({720, 360}, 3));
  std::vector<RecordedFigure> fills = Of(d.canvas, FigureKind::Rectangle);
  ASSERT_EQ(fills.size(), 9u);  // the slot, then the eight cells
  // The slot ends where the first cell begins, right beside the board.
  EXPECT_EQ(fills[0].rect.right, fills[1].rect.left);
  EXPECT_EQ(fills[0].rect.left, 1);  // the slot would reach past the board's edge line
  EXPECT_EQ(fills[0].brush.colour, kBackground);
  // Each raised bevel: the light pen above and left, then the dark one.
  std::vector<RecordedFigure> lines = Of(d.canvas, FigureKind::Polyline);
  // Two lines per cell make sixteen; in the waiting state the slot and the grid get no bevel,
  // unlike the later tests.
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0].pen, (PenInfo{4, kBevelLight}));
  EXPECT_EQ(lines[1].pen, (PenInfo{4, kBevelDark}));
  EXPECT_EQ(d.canvas.LiveObjects(), 0);
  EXPECT_TRUE(d.canvas.Errors().empty());
}

TEST(TileBoardDrawing, TileOneOutShowsInTheSlotAndTheBlankIsSunken) {
  Drawn d;
  // Only cells 0 to 2 are drawn, while the slot and the grid are drawn whatever the range.
  Draw(d, MakeTileBoard({2, 3, 0, 4, 5, 6, 7, 8}, kTileTakenOut), 0, 2);
  std::vector<RecordedFigure> copies = Of(d.canvas, FigureKind::StretchBlit);
  ASSERT_EQ(copies.size(), 3u);  // tile 1 in the slot, then cells 0 and 1; the blank has none
  EXPECT_EQ(copies[0].sourceRect, PictureCell({720, 360}, 0));
  const TileLayout layout = LayoutTileBoard({800, 600}, {720, 360}, kTileTakenOut);
  // With tile 1 out, the first picture cell is copied to the slot's place.
  EXPECT_EQ(copies[0].rect.left, layout.m_rcOutside.left);
  // Slot raised, grid raised, cells 0 and 1 raised, cell 2 sunken (dark pen first).
  std::vector<RecordedFigure> lines = Of(d.canvas, FigureKind::Polyline);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[8].pen.colour, kBevelDark);
  EXPECT_EQ(lines[9].pen.colour, kBevelLight);
}

TEST(TileBoardDrawing, EmptySlotIsSunkenWhilePlayingAndAbsentWhenSolved) {
  Drawn playing;
  // A range from 0 to -1 draws no cell, leaving only the slot and the grid.
  Draw(playing, MakeTileBoard({1, 3, 4, 2, 5, 6, 7, 8}, kTilePlaying), 0, -1);
  std::vector<RecordedFigure> lines = Of(playing.canvas, FigureKind::Polyline);
  ASSERT_EQ(lines.size(), 4u);  // the sunken slot, the raised grid
  EXPECT_EQ(lines[0].pen.colour, kBevelDark);
  EXPECT_EQ(lines[2].pen.colour, kBevelLight);

  Drawn solved;
  Draw(solved, MakeTileBoard({1, 2, 3, 4, 5, 6, 7, 8}, kTileSolved), 0, -1);
  EXPECT_EQ(Of(solved.canvas, FigureKind::Polyline).size(), 2u);  // the grid only
}

TEST(TileBoardDrawing, WithoutAPictureOnlyBevels) {
  RecordingCanvas canvas({800, 600});
  const TileBoard board = ResetTileBoard();
  // A zero picture size still gives a layout; with a null picture only the copies drop out.
  const TileLayout layout = LayoutTileBoard({800, 600}, {0, 0}, kTileWaiting);
  DrawTileBoard(canvas, {board, layout, nullptr, kBackground}, 0, kTileCells - 1);
  EXPECT_TRUE(Of(canvas, FigureKind::StretchBlit).empty());
  EXPECT_EQ(Of(canvas, FigureKind::Polyline).size(), 16u);
}

}  // namespace
}  // namespace brelio
