/*
 * Draws the board's parts onto a Canvas. Each card face and the progress strip are composed on an
 * off-screen canvas of their own size and copied over in one blit; plain shapes are drawn straight
 * onto the target.
 */
#include "game/board_painter.h"

#include <memory>

#include "draw/board_figures.h"

namespace brelio {

void PaintBoardBackground(Canvas& canvas, Size client, Colour background) {
  SelectedBrush brush(canvas, canvas.CreateBrush(background));
  SelectedPen pen(canvas, canvas.CreatePen(0, Rgb(0, 0, 0)));
  canvas.Rectangle({0, 0, client.width, client.height});
}

namespace {

// The white face of a w × h card, drawn at (0, 0).
void DrawCardFace(Canvas& canvas, int w, int h) {
  SelectedBrush brush(canvas, canvas.CreateBrush(Rgb(255, 255, 255)));
  SelectedPen pen(canvas, canvas.CreatePen(0, Rgb(0, 0, 0)));
  canvas.Rectangle({0, 0, w, h});
}

// The red bracket around the upper half (first half of the idiom) or the lower half.
void DrawHalfMark(Canvas& canvas, int w, int h, int halfIndex) {
  // The bracket's width is two hundredths of the card's width: a card 100 wide gets 2 pixels, and
  // one under 50 wide gets width 0.
  SelectedPen pen(canvas, canvas.CreatePen((2 * w) / 100, Rgb(255, 0, 0)));
  if (halfIndex == 0) {
    // Open at the bottom: from the left edge's middle up to the top-left corner, across, and down
    // to the right edge's middle.
    const Point bracket[] = {{0, h / 2}, {0, 0}, {w - 1, 0}, {w - 1, h / 2}};
    canvas.Polyline(bracket, 4);
  } else {
    const Point bracket[] = {{0, h / 2}, {0, h - 1}, {w - 1, h - 1}, {w - 1, h / 2}};
    canvas.Polyline(bracket, 4);
  }
}

}  // namespace

void DrawCardFrame(Canvas& canvas, const Rect& card) {
  const int w = card.Width();
  const int h = card.Height();
  SelectedPen pen(canvas, canvas.CreatePen(1, Rgb(0, 0, 0)));
  // The fifth point repeats the first to close the outline; the right and bottom sides sit at w -
  // 1 and h - 1 so the frame stays inside the card.
  const Point frame[] = {{card.left, card.top},
                         {card.left + w - 1, card.top},
                         {card.left + w - 1, card.top + h - 1},
                         {card.left, card.top + h - 1},
                         {card.left, card.top}};
  canvas.Polyline(frame, 5);
}

void DrawCardFaceUp(Canvas& canvas, const Rect& card, const CardFace& face, const FontSpec& questionFont) {
  const int w = card.Width();
  const int h = card.Height();
  // An empty or inverted card draws nothing, and no off-screen canvas of zero size is asked for.
  if (w <= 0 || h <= 0) return;
  // A raised card shows its characters in a box of nine tenths of the card.
  const int tw = face.raised ? (9 * w) / 10 : w;
  const int th = face.raised ? (9 * h) / 10 : h;
  const int dx = (w - tw) / 2;
  const int dy = (h - th) / 2;

  std::unique_ptr<Canvas> image = canvas.CreateOffscreen({w, h});
  DrawCardFace(*image, w, h);

  FontSpec spec = questionFont;
  // The font height is half the text box's width: tw = 72 gives 36.
  spec.height = tw / 2;
  {
    SelectedFont font(*image, image->CreateFont(spec));
    const std::wstring first = face.half.substr(0, 1);
    // A one-character half draws an empty second line; an empty half draws nothing.
    const std::wstring second = face.half.size() > 1 ? face.half.substr(1, 1) : std::wstring();
    const int ch = image->MeasureText(first).height;
    const unsigned format = kTextCenter | kTextVCenter | kTextSingleLine;
    // The first character's box ends at the text box's vertical middle and the second's starts
    // there, so the pair is centred. With th = 108, dy = 6 and ch = 40, the boxes span 20..60 and
    // 60..100.
    const Rect upper{dx, th / 2 - ch + dy, dx + tw, th / 2 + dy};
    image->DrawText(first, upper, format);
    image->DrawText(second, upper.Offset(0, ch), format);
  }

  // The half mark takes the place of the thin frame.
  if (face.halfMark) DrawHalfMark(*image, w, h, face.halfIndex);
  else DrawCardFrame(*image, {0, 0, w, h});

  canvas.Blit(card, *image, {0, 0});
}

Rect ProgressStripBox(int cardWidth, int total) {
  const int w = cardWidth;
  // The box starts w/20 in from the left and top and is three card widths wide. One row of cells
  // is a tenth of that width, 3w/10, high. For w = 100 this gives {5, 5, 305, 35}.
  Rect box{w / 20, w / 20, w / 20 + 3 * w, w / 20 + (3 * w) / 10};
  if (total > 10) box.bottom += (3 * w) / 10;
  return box;
}

void DrawProgressStrip(Canvas& canvas, const Rect& box, int total, int reached) {
  constexpr int kRedApple = 8;
  constexpr int kYellowApple = 24;
  constexpr int kWhiteApple = 28;
  const int width = box.Width();
  const int height = box.Height() + 1;
  if (width <= 0 || height <= 0) return;
  std::unique_ptr<Canvas> strip = canvas.CreateOffscreen({width, height});
  // The board under the box is copied in first, so the apples are drawn over what is already shown
  // and copied back together with it.
  strip->Blit({0, 0, width, height}, canvas, {box.left, box.top});

  const int s = width / 10;
  const int inner = (4 * s) / 5;
  // The inset centres the smaller white apple in its cell. For s = 30: inner = 24, inset = 3.
  const int inset = (s - inner) / 2;
  Rect cell{0, 0, s, s};
  for (int i = 0; i < total; ++i) {
    // Every tenth mark starts a new row back at the left.
    if (i > 0 && i % 10 == 0) cell = {0, cell.top + s, s, cell.top + 2 * s};
    if (i < reached) {
      const int row = i / 10;
      const int column = i % 10;
      // The first five rows start red and turn yellow halfway; later rows the other way.
      const bool red = row <= 4 ? column <= 4 : column >= 5;
      DrawAppleMark(*strip, cell, red ? kRedApple : kYellowApple);
    } else {
      Rect small{cell.left + inset, cell.top + inset, cell.left + inset + inner, cell.top + inset + inner};
      DrawAppleMark(*strip, small, kWhiteApple);
    }
    cell = cell.Offset(s, 0);
  }
  canvas.Blit({box.left, box.top, box.left + width, box.top + height}, *strip, {0, 0});
}

void EraseCardPlace(Canvas& canvas, const Rect& card, Colour background) {
  const int w = card.Width();
  const int h = card.Height();
  SelectedPen pen(canvas, canvas.CreatePen(0, background));
  SelectedBrush brush(canvas, canvas.CreateBrush(background));
  // Reaches one pixel before the card's left and top edges and two pixels past its right and
  // bottom edges.
  canvas.Rectangle({card.left - 1, card.top - 1, card.left + w + 2, card.top + h + 2});
}

void DrawCardBack(Canvas& canvas, const Rect& card, Picture back) {
  // An empty card draws nothing, not even its frame.
  if (card.IsEmpty()) return;
  canvas.DrawPicture(back, card);
  DrawCardFrame(canvas, card);
}

}  // namespace brelio
