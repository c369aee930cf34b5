/*
 * Draws the board's background and card backs onto a Canvas; each drawing selects its own pen or
 * brush, draws, restores the previous one, then deletes its own.
 */
#include "board/board_painter.h"

namespace brelio {

void PaintBoardBackground(Canvas& canvas, Size client, Colour background) {
  BrushHandle brush = canvas.CreateBrush(background);
  PenHandle pen = canvas.CreatePen(0, Rgb(0, 0, 0));
  BrushHandle oldBrush = canvas.SelectBrush(brush);
  PenHandle oldPen = canvas.SelectPen(pen);
  canvas.Rectangle({0, 0, client.width, client.height});
  // The old pen and brush go back before the new ones are deleted, so the canvas never keeps a
  // deleted object selected.
  canvas.SelectPen(oldPen);
  canvas.SelectBrush(oldBrush);
  canvas.DeletePen(pen);
  canvas.DeleteBrush(brush);
}

void DrawCardFrame(Canvas& canvas, const Rect& card) {
  const int w = card.Width();
  const int h = card.Height();
  PenHandle pen = canvas.CreatePen(1, Rgb(0, 0, 0));
  PenHandle oldPen = canvas.SelectPen(pen);
  // The far edges lie inside the card: left 10, width 40 gives x from 10 to 49; the fifth point
  // closes the outline.
  const Point frame[] = {{card.left, card.top},
                         {card.left + w - 1, card.top},
                         {card.left + w - 1, card.top + h - 1},
                         {card.left, card.top + h - 1},
                         {card.left, card.top}};
  canvas.Polyline(frame, 5);
  canvas.SelectPen(oldPen);
  canvas.DeletePen(pen);
}

void DrawCardBack(Canvas& canvas, const Rect& card, Picture back) {
  // An empty card gets neither picture nor frame.
  if (card.IsEmpty()) return;
  canvas.DrawPicture(back, card);
  DrawCardFrame(canvas, card);
}

}  // namespace brelio
