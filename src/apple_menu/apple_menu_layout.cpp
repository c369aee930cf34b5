/*
 * Works out the menu's geometry from the client size once. Every button rectangle is then plain
 * arithmetic on the stored grid origin, pitch and shadow offset, so the layout must be redone
 * whenever the size changes.
 */
#include "apple_menu/apple_menu_layout.h"

namespace brelio {

AppleMenuLayout LayoutAppleMenu(Size client) {
  AppleMenuLayout layout;
  const int width = client.width;
  const int height = client.height;
  const int panelWidth = 9 * width / 10;
  const int panelHeight = 9 * height / 10;
  const int panelLeft = (width - panelWidth) / 2;
  const int panelTop = (height - panelHeight) / 2;
  layout.panel = {panelLeft, panelTop, panelLeft + panelWidth, panelTop + panelHeight};

  // Four buttons and three gaps stand in the panel's height; a panel too narrow for
  // five buttons and gaps makes the buttons smaller and keeps the gap.
  int m = panelHeight / 4;
  const int g = (panelHeight - 3 * m) / 4;
  // The gap is fixed before this check, so a narrow panel shrinks only m. For a 1000 × 600 client
  // the panel is 900 × 540, m = 135 and g = 33; 5 × 168 = 840 fits in 900, so m stays 135.
  if (5 * (g + m) > panelWidth) m = (panelWidth - 5 * g) / 5;
  layout.buttonSize = m;
  layout.gap = g;
  layout.corner = m / 4;
  layout.shadowOffset = m / 10;
  // Centres a block 4m + 3g wide and 3m + 2g tall, four columns by three rows, inside the panel.
  layout.gridOrigin = {panelLeft + (panelWidth - 4 * m - 3 * g) / 2, panelTop + (panelHeight - 3 * m - 2 * g) / 2};
  return layout;
}

Rect AppleMenuLayout::CellSquare(int cell) const {
  const int left = gridOrigin.x + (cell % kMenuGridColumns) * Pitch();
  const int top = gridOrigin.y + (cell / kMenuGridColumns) * Pitch();
  return {left, top, left + Pitch(), top + Pitch()};
}

Rect AppleMenuLayout::ShadowSquare(int cell) const {
  const Rect square = CellSquare(cell);
  const int left = square.left + shadowOffset;
  const int top = square.top + shadowOffset;
  return {left, top, left + buttonSize, top + buttonSize};
}

Rect AppleMenuLayout::RaisedFace(int cell) const { return ShadowSquare(cell).Offset(-shadowOffset, -shadowOffset); }

Rect AppleMenuLayout::PressedFace(int cell) const {
  // With f = 13 the shift is -13 + 6 = -7, so the pressed face sits 6 pixels down and right of the
  // raised one.
  const int shift = -shadowOffset + shadowOffset / 2;
  return ShadowSquare(cell).Offset(shift, shift);
}

Rect AppleMenuLayout::BackArrow() const { return RaisedFace(0).Offset(-(buttonSize + gap), 0); }

}  // namespace brelio
