#pragma once

// The on-board menu drawn over the board: the panel darkened to half brightness, the
// twelve rounded buttons on their shadows with their captions, apple marks and submenu
// arrows, and the back arrow. Drawing it also keeps two pictures of the whole board with
// the menu, one with every button raised and one with every button pressed, so that the
// press feedback only copies one cell from one of them.

#include <memory>

#include "apple_menu/apple_menu_layout.h"
#include "apple_menu/apple_menu_pages.h"
#include "apple_menu/caption_lines.h"
#include "platform/canvas.h"

namespace brelio {

// The menu's font for buttons `buttonWidth` pixels wide on a screen of `dotsPerInch`:
// a cell height of half the button's width in millimetres, rounded.
FontSpec InitAppleMenuFont(int buttonWidth, int dotsPerInch);

// The back arrow in `rect`: a black half-disc (the rectangle's right half) with a
// chevron pointing left, white when raised and blue when pressed.
void DrawAppleMenuArrow(Canvas& canvas, const Rect& rect, bool pressed);

// What the menu's drawing keeps from one painting to the next: the board with the menu
// as last drawn, with every button raised and with every button pressed, and the widths
// of the captions' pieces measured in the menu font.
struct AppleMenuDrawing {
  std::unique_ptr<Canvas> normal;
  std::unique_ptr<Canvas> pressed;
  CachedTextMeasurer captionWidths;
};

// Draws the open menu showing page `pageId` over what `canvas` holds, and keeps the two
// pictures for the press feedback. An unknown page shows the darkened panel alone.
void DrawAppleMenu(Canvas& canvas, const AppleMenuLayout& layout, int pageId, const AppleMenuSource& source,
                   AppleMenuDrawing& drawing);

// Shows button `button` (0 to 11, or the back arrow) pressed or raised on `canvas`: a
// grid button's cell is copied from the matching picture, the back arrow is drawn. Gives
// the part of the board that changed; empty when nothing did.
Rect DrawAppleMenuButton(Canvas& canvas, int button, bool pressed, const AppleMenuLayout& layout, int pageId,
                         AppleMenuDrawing& drawing);

}  // namespace brelio
