#pragma once

// Drawing of the board's background and of the card places, on any Canvas. The board
// window draws with these into its back buffer; tests draw into a recording canvas.

#include "platform/canvas.h"

namespace brelio {

// The whole client area in the background colour with a one-pixel black border.
void PaintBoardBackground(Canvas& canvas, Size client, Colour background);

// A card back (the normal or the pressed picture) stretched to the card, with its thin frame.
void DrawCardBack(Canvas& canvas, const Rect& card, Picture back);

// The thin black frame around a card of w × h at the card's corner.
void DrawCardFrame(Canvas& canvas, const Rect& card);

}  // namespace brelio
