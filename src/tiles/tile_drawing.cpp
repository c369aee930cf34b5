/*
 * Draws the tile game on a Canvas. RenderTilePicture makes the off-screen picture of the eight
 * characters; DrawTileBoard and DrawRevealTile cut tiles out of it with PictureCell, stretch them
 * into the cells and finish each with a bevel from DrawTileBevel. Everything is drawn from a
 * TileScene, which borrows the board, the layout and the picture; while the picture is null, cells
 * get their bevels only. DrawTileBoard repaints a range of cells, the same first-to-last form in
 * which TileClick reports what changed.
 */
#include "tiles/tile_drawing.h"

#include <algorithm>

namespace brelio {

namespace {

// The board is edged with a line one pixel wide, drawn under everything else.
constexpr int kBoardEdgeWidth = 1;

// k indexes picture cells, so a tile value is passed in as tile - 1; a k outside 0 to 7 draws
// nothing.
void DrawPictureCell(Canvas& canvas, const TileScene& scene, const Rect& dest, int k) {
  if (scene.picture == nullptr || k < 0 || k >= kTileCells) return;
  canvas.StretchBlit(dest, *scene.picture, PictureCell(scene.picture->GetSize(), k));
}

}  // namespace

std::unique_ptr<Canvas> RenderTilePicture(Canvas& like, const std::array<wchar_t, kTileCells>& chars,
                                          const std::wstring& faceName, int boardHeight) {
  FontSpec measuring;
  // Nine tenths of the board height split over three: a board 300 pixels high gives a measuring
  // font 90 high.
  measuring.height = ((boardHeight * 9) / 10) / 3;
  measuring.weight = 400;
  measuring.faceName = faceName;
  // Starting at 1 means a face that measures every character zero wide still gives a 4 by 2 pixel
  // picture.
  int s = 1;
  {
    SelectedFont font(like, like.CreateFont(measuring));
    for (wchar_t c : chars) s = std::max(s, like.MeasureText(std::wstring(1, c)).width);
  }
  std::unique_ptr<Canvas> picture = like.CreateOffscreen({kTileCols * s, kTileRows * s});
  {
    SelectedPen pen(*picture, picture->CreatePen(1, kTilePictureBackground));
    SelectedBrush brush(*picture, picture->CreateBrush(kTilePictureBackground));
    picture->Rectangle({0, 0, kTileCols * s, kTileRows * s});
  }
  FontSpec drawing = measuring;
  // The characters are drawn at two thirds of the measuring height, which leaves a margin in each
  // square: 90 becomes 60.
  drawing.height = measuring.height * 2 / 3;
  SelectedFont font(*picture, picture->CreateFont(drawing));
  picture->SetBackgroundMode(BackgroundMode::Transparent);
  picture->SetTextColour(0);
  for (int r = 0; r < kTileRows; ++r) {
    for (int c = 0; c < kTileCols; ++c) {
      const wchar_t ch = chars[static_cast<std::size_t>(r * kTileCols + c)];
      picture->DrawText(std::wstring(1, ch), {c * s, r * s, c * s + s, r * s + s},
                        kTextCenter | kTextVCenter | kTextSingleLine);
    }
  }
  return picture;
}

Rect PictureCell(Size picture, int k) {
  // Multiplying before dividing spreads the rounding: a picture 10 wide gives cells starting at 0,
  // 2, 5 and 7, each 2 wide.
  const int x = (k % kTileCols) * picture.width / kTileCols;
  const int y = (k / kTileCols) * picture.height / kTileRows;
  return {x, y, x + picture.width / kTileCols, y + picture.height / kTileRows};
}

void DrawTileBevel(Canvas& canvas, const Rect& rect, bool raised) {
  const int l = rect.left + 2, t = rect.top + 2, r = rect.right - 2, b = rect.bottom - 2;
  // The two polylines share their end points, bottom-left and top-right, so the light and dark
  // halves meet at those corners.
  const Point upperLeft[] = {{l, b}, {l, t}, {r, t}};
  const Point lowerRight[] = {{l, b}, {r, b}, {r, t}};
  {
    SelectedPen pen(canvas, canvas.CreatePen(kBevelPenWidth, raised ? kBevelLight : kBevelDark));
    canvas.Polyline(upperLeft, 3);
  }
  SelectedPen pen(canvas, canvas.CreatePen(kBevelPenWidth, raised ? kBevelDark : kBevelLight));
  canvas.Polyline(lowerRight, 3);
}

void DrawTileBoard(Canvas& canvas, const TileScene& scene, int first, int last) {
  // Every Rectangle below is outlined and filled in the background colour, so it erases whatever
  // was drawn there.
  SelectedPen pen(canvas, canvas.CreatePen(1, scene.background));
  SelectedBrush brush(canvas, canvas.CreateBrush(scene.background));
  const Rect& grid = scene.layout.m_rcTileBoard;
  // cw and ch come from the grid's own size, while the slot rectangle uses the layout's cell size;
  // the tile shown in the slot is drawn cw by ch from the slot's upper left corner.
  const int cw = grid.Width() / kTileCols, ch = grid.Height() / kTileRows;
  const Rect slot{grid.left - scene.layout.m_nTileCellWidth, grid.top, grid.left,
                  grid.top + scene.layout.m_nTileCellHeight};
  const int state = scene.board.m_nTileState;
  if (state == kTileWaiting) {
    // The waiting picture is centred alone, so on a narrow board its slot reaches past the
    // board's left edge: the slot is erased only up to the board's edge line.
    canvas.Rectangle({std::max(slot.left, kBoardEdgeWidth), slot.top, slot.right, slot.bottom});
  } else {
    if (state != kTileSolved) {
      // What the slot shows depends on cell 0, not on FirstBlank: anything other than tile 1 there
      // draws picture cell 0 raised in the slot. With tile 1 in cell 0, the slot is drawn sunken
      // only while playing; while starting, it is left as it was.
      if (scene.board.m_tileBoard[0] != TileGoal(0)) {
        DrawPictureCell(canvas, scene, {slot.left, slot.top, slot.left + cw, slot.top + ch}, 0);
        DrawTileBevel(canvas, slot, true);
      } else if (state == kTilePlaying || state == kTileTakenOut) {
        DrawTileBevel(canvas, slot, false);
      }
    }
    // The grid bevel covers whole cells only, so a grid 403 wide gets a bevel 400 wide.
    DrawTileBevel(canvas, {grid.left, grid.top, grid.left + kTileCols * cw, grid.top + kTileRows * ch}, true);
  }
  // Clamping to 0 to 7 makes TileClick's -1, -1 for no change draw no cell at all.
  for (int i = std::max(first, 0); i <= std::min(last, kTileCells - 1); ++i) {
    const Rect cell = DrawnCell(grid, i);
    canvas.Rectangle(cell);
    const int tile = scene.board.m_tileBoard[static_cast<std::size_t>(i)];
    // Over the background fill, the blank shows as an empty sunken cell.
    if (tile == kBlank) {
      DrawTileBevel(canvas, cell, false);
    } else {
      DrawPictureCell(canvas, scene, cell, tile - 1);
      DrawTileBevel(canvas, cell, true);
    }
  }
}

void DrawRevealTile(Canvas& canvas, const TileScene& scene, int cell, int pictureCell) {
  if (cell < 0 || cell >= kTileCells) return;
  const Rect rect = DrawnCell(scene.layout.m_rcTileBoard, cell);
  // The board only decides whether the cell is blank; which picture cell is drawn comes from the
  // caller, so a reveal frame can show a part of the picture other than the tile the board holds
  // there.
  if (scene.board.m_tileBoard[static_cast<std::size_t>(cell)] == kBlank) {
    DrawTileBevel(canvas, rect, false);
    return;
  }
  DrawPictureCell(canvas, scene, rect, pictureCell);
  DrawTileBevel(canvas, rect, true);
}

}  // namespace brelio
