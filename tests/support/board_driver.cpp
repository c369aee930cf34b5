/*
 * Drives the board through its own window event handling, as a player would. ClickCard sends a
 * left press and release to the centre of a card's rectangle. PartnerOf pairs places whose deck
 * values match modulo 100. PlayRound clicks each remaining first half and then its partner.
 * ScreenColourAt reads one pixel from the root window.
 */
#include "support/board_driver.h"

#include <gdk/gdk.h>

namespace brelio::testing {

void ClickCard(CChildView& board, int card) {
  const Rect& r = board.Game().CardRects()[static_cast<std::size_t>(card)];
  wxPoint middle((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
    wxMouseEvent event(type);
    event.SetPosition(middle);
    event.SetEventObject(&board);
    board.ProcessWindowEvent(event);
  }
}

int PartnerOf(const CardGame& game, int card) {
  for (int i = 0; i < kCardPlaces; ++i) {
    // Two halves share the remainder modulo 100, so deck values 7 and 107 form a pair; the card's
    // own place is skipped.
    if (i != card && game.Deck(i) % 100 == game.Deck(card) % 100) {
      return i;
    }
  }
  return -1;
}

void PlayRound(CChildView& board) {
  CardGame& game = board.Game();
  for (int card = 0; card < kCardPlaces; ++card) {
    if (game.CardStateOf(card) == kCardRemoved) continue;
    // Values of 100 and above are second halves; they are clicked as partners instead.
    if (game.Deck(card) >= 100) continue;  // pick the first half first
    int partner = PartnerOf(game, card);
    ClickCard(board, card);
    ClickCard(board, partner);
  }
}

wxColour ScreenColourAt(wxWindow& window, wxPoint point) {
  wxPoint onScreen = window.ClientToScreen(point);
  // Reads from the root window at screen coordinates, so whatever covers the point is what comes
  // back.
  GdkPixbuf* pixel = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), onScreen.x, onScreen.y, 1, 1);
  if (pixel == nullptr) return wxColour();
  const guchar* rgb = gdk_pixbuf_get_pixels(pixel);
  wxColour colour(rgb[0], rgb[1], rgb[2]);
  // The pixbuf belongs to the caller, so it is released after its colour is copied.
  g_object_unref(pixel);
  return colour;
}

}  // namespace brelio::testing
