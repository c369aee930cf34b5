#include "tiles/tile_drawing.h"

#include <algorithm>

namespace brelio {

namespace {

// A pen and a brush of one colour, selected for a scope and deleted after it.
class ScopedFill {
 public:
  ScopedFill(Canvas& canvas, Colour colour)
      : canvas_(canvas), pen_(canvas.CreatePen(1, colour)), brush_(canvas.CreateBrush(colour)) {
    oldPen_ = canvas.SelectPen(pen_);
    oldBrush_ = canvas.SelectBrush(brush_);
  }
  ~ScopedFill() {
    canvas_.SelectPen(oldPen_);
    canvas_.SelectBrush(oldBrush_);
    canvas_.DeletePen(pen_);
    canvas_.DeleteBrush(brush_);
  }
  ScopedFill(const ScopedFill&) = delete;
  ScopedFill& operator=(const ScopedFill&) = delete;

 private:
  Canvas& canvas_;
  PenHandle pen_;
  BrushHandle brush_;
  PenHandle oldPen_;
  BrushHandle oldBrush_;
};

// A font created, selected for a scope, and deleted after it.
class ScopedFont {
 public:
  ScopedFont(Canvas& canvas, const FontSpec& spec) : canvas_(canvas), font_(canvas.CreateFont(spec)) {
    old_ = canvas.SelectFont(font_);
  }
  ~ScopedFont() {
    canvas_.SelectFont(old_);
    canvas_.DeleteFont(font_);
  }
  ScopedFont(const ScopedFont&) = delete;
  ScopedFont& operator=(const ScopedFont&) = delete;

 private:
  Canvas& canvas_;
  FontHandle font_;
  FontHandle old_;
};

void DrawPictureCell(Canvas& canvas, const TileScene& scene, const Rect& dest, int k) {
  if (scene.picture == nullptr || k < 0 || k >= kTileCells) return;
  canvas.StretchBlit(dest, *scene.picture, PictureCell(scene.picture->GetSize(), k));
}

}  // namespace

std::unique_ptr<Canvas> RenderTilePicture(Canvas& like, const std::array<wchar_t, kTileCells>& chars,
                                          const std::wstring& faceName, int boardHeight) {
  FontSpec measuring;
  measuring.height = ((boardHeight * 9) / 10) / 3;
  measuring.weight = 400;
  measuring.faceName = faceName;
  int s = 1;
  {
    ScopedFont font(like, measuring);
    for (wchar_t c : chars) s = std::max(s, like.MeasureText(std::wstring(1, c)).width);
  }
  std::unique_ptr<Canvas> picture = like.CreateOffscreen({kTileCols * s, kTileRows * s});
  {
    ScopedFill cyan(*picture, kTilePictureBackground);
    picture->Rectangle({0, 0, kTileCols * s, kTileRows * s});
  }
  FontSpec drawing = measuring;
  drawing.height = measuring.height * 2 / 3;
  ScopedFont font(*picture, drawing);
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
  const int x = (k % kTileCols) * picture.width / kTileCols;
  const int y = (k / kTileCols) * picture.height / kTileRows;
  return {x, y, x + picture.width / kTileCols, y + picture.height / kTileRows};
}

void DrawTileBevel(Canvas& canvas, const Rect& rect, bool raised) {
  const PenHandle light = canvas.CreatePen(kBevelPenWidth, kBevelLight);
  const PenHandle dark = canvas.CreatePen(kBevelPenWidth, kBevelDark);
  const int l = rect.left + 2, t = rect.top + 2, r = rect.right - 2, b = rect.bottom - 2;
  const Point upperLeft[] = {{l, b}, {l, t}, {r, t}};
  const Point lowerRight[] = {{l, b}, {r, b}, {r, t}};
  const PenHandle old = canvas.SelectPen(raised ? light : dark);
  canvas.Polyline(upperLeft, 3);
  canvas.SelectPen(raised ? dark : light);
  canvas.Polyline(lowerRight, 3);
  canvas.SelectPen(old);
  canvas.DeletePen(light);
  canvas.DeletePen(dark);
}

void DrawTileBoard(Canvas& canvas, const TileScene& scene, int first, int last) {
  ScopedFill background(canvas, scene.background);
  const Rect& grid = scene.layout.m_rcTileBoard;
  const int cw = grid.Width() / kTileCols, ch = grid.Height() / kTileRows;
  const Rect slot{grid.left - scene.layout.m_nTileCellWidth, grid.top, grid.left,
                  grid.top + scene.layout.m_nTileCellHeight};
  const int state = scene.board.m_nTileState;
  if (state == kTileWaiting) {
    canvas.Rectangle(slot);
  } else {
    if (state != kTileSolved) {
      if (scene.board.m_tileBoard[0] != TileGoal(0)) {
        DrawPictureCell(canvas, scene, {slot.left, slot.top, slot.left + cw, slot.top + ch}, 0);
        DrawTileBevel(canvas, slot, true);
      } else if (state == kTilePlaying || state == kTileTakenOut) {
        DrawTileBevel(canvas, slot, false);
      }
    }
    DrawTileBevel(canvas, {grid.left, grid.top, grid.left + kTileCols * cw, grid.top + kTileRows * ch}, true);
  }
  for (int i = std::max(first, 0); i <= std::min(last, kTileCells - 1); ++i) {
    const Rect cell = DrawnCell(grid, i);
    canvas.Rectangle(cell);
    const int tile = scene.board.m_tileBoard[static_cast<std::size_t>(i)];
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
  if (scene.board.m_tileBoard[static_cast<std::size_t>(cell)] == kBlank) {
    DrawTileBevel(canvas, rect, false);
    return;
  }
  DrawPictureCell(canvas, scene, rect, pictureCell);
  DrawTileBevel(canvas, rect, true);
}

}  // namespace brelio
