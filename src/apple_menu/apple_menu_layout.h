#pragma once

// Where the on-board menu lies on a board of a given client size: the darkened panel,
// the 4 × 3 grid of square buttons with their shadows, and the back arrow left of the
// first button. The board works it out whenever its size changes.

#include "platform/geometry.h"

namespace brelio {

constexpr int kMenuGridColumns = 4;
constexpr int kMenuGridRows = 3;
constexpr int kMenuGridButtons = kMenuGridColumns * kMenuGridRows;

struct AppleMenuLayout {
  Rect panel;           // nine tenths of the client area each way, centred
  int buttonSize = 0;   // m: the side of a button
  int gap = 0;          // g: between buttons, and between the back arrow and the grid
  int corner = 0;       // r: width and height of the ellipse that rounds the corners
  int shadowOffset = 0; // f: how far the shadow lies below and right of the raised face
  Point gridOrigin;     // where the grid of m + g pitches starts

  int Pitch() const { return buttonSize + gap; }
  // The black square under button `cell` (0 to 11, row by row).
  Rect ShadowSquare(int cell) const;
  // The face as drawn raised, up and left of the shadow by f.
  Rect RaisedFace(int cell) const;
  // The face as drawn pressed, half way down onto the shadow.
  Rect PressedFace(int cell) const;
  // The pitch-sized square of the grid that holds the cell's face and shadow: what the
  // press feedback copies.
  Rect CellSquare(int cell) const;
  // The back arrow: button 0's raised face moved left by m + g.
  Rect BackArrow() const;
  // The board has room for buttons.
  bool HasButtons() const { return buttonSize > 0; }
};

AppleMenuLayout LayoutAppleMenu(Size client);

}  // namespace brelio
