#pragma once

#include <array>

#include "platform/geometry.h"

namespace brelio {

constexpr int kCardPlaces = 12;

// The 2 × 6 grid of card places, fitted to the board's client area with the 69 : 94
// aspect of the card backs. Cards 0 to 5 are the upper row, 6 to 11 the lower; the band
// above the upper row holds the progress strip.
struct CardLayout {
  int m_nCardRows = 2;
  int m_nCardCols = 6;
  int m_nCardLeft = 0;
  int m_nCardTop = 0;
  int m_nCardWidth = 0;
  int m_nCardHeight = 0;
  int m_nCardGapX = 0;
  int m_nCardGapY = 0;
  std::array<Rect, kCardPlaces> m_rcCards{};
};

// Fits the cards by height, or by width when the window is too narrow for that.
CardLayout LayoutCards(Size client);

}  // namespace brelio
