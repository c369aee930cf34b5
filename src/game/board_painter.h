#pragma once

// Drawing of the board's background and of the card places, on any Canvas. The board
// window draws with these into its back buffer; tests draw into a recording canvas.

#include <string>

#include "platform/canvas.h"

namespace brelio {

// The whole client area in the background colour with a one-pixel black border.
void PaintBoardBackground(Canvas& canvas, Size client, Colour background);

// A card back (the normal or the pressed picture) stretched to the card, with its thin frame.
void DrawCardBack(Canvas& canvas, const Rect& card, Picture back);

// The thin black frame around a card of w × h at the card's corner.
void DrawCardFrame(Canvas& canvas, const Rect& card);

// How a face-up card is shown.
struct CardFace {
  std::wstring half;      // the idiom half on the card; its first two characters are drawn
  bool raised = false;    // picked or pressed: the characters are drawn smaller
  bool halfMark = false;  // the red bracket that shows which half of the idiom this is
  int halfIndex = 0;      // 0 the first half (bracket at the top), 1 the second (at the bottom)
};

// A face-up card: the white face with its two characters stacked in the question font,
// composed off-screen at the card's size and copied onto the card in one transfer.
void DrawCardFaceUp(Canvas& canvas, const Rect& card, const CardFace& face, const FontSpec& questionFont);

// The box of the progress strip above the cards: two rows of apples when there are more
// than ten marks.
Rect ProgressStripBox(int cardWidth, int total);

// `total` apple marks in rows of ten inside `box`, the first `reached` of them coloured
// (red and yellow by their place), the others smaller and white; drawn over whatever the
// board shows there.
void DrawProgressStrip(Canvas& canvas, const Rect& box, int total, int reached);

// The place of a removed card painted with the background, outline pixels included.
void EraseCardPlace(Canvas& canvas, const Rect& card, Colour background);

}  // namespace brelio
