#include "game/card_layout.h"

namespace brelio {

CardLayout LayoutCards(Size client) {
  const int W = client.width;
  const int H = client.height;
  // Fit by height: three card heights fill the window (two rows and the strip band).
  int h = H / 3;
  int w = (69 * h) / 94;
  int g = h / 6;
  int x0 = (W - 5 * g - 6 * w) / 2;
  if (x0 < g / 2) {
    // Too narrow: fit by width, shrinking a pixel at a time until half a gap is left.
    w = W / 7;
    for (;;) {
      h = (94 * w) / 69;
      g = h / 6;
      x0 = (W - 6 * w - 5 * g) / 2;
      if (x0 >= g / 2 || w <= 0) break;
      --w;
    }
  }
  CardLayout layout;
  layout.m_nCardWidth = w;
  layout.m_nCardHeight = h;
  layout.m_nCardGapX = g;
  layout.m_nCardGapY = g;
  layout.m_nCardLeft = x0;
  layout.m_nCardTop = h / 2 + g;
  const int y0 = layout.m_nCardTop;
  for (int i = 0; i < 6; ++i) {
    const int left = x0 + i * (w + g);
    layout.m_rcCards[static_cast<std::size_t>(i)] = {left, y0, left + w, y0 + h};
    layout.m_rcCards[static_cast<std::size_t>(i + 6)] = {left, y0 + h + g, left + w, y0 + 2 * h + g};
  }
  return layout;
}

}  // namespace brelio
