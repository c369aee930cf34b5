#pragma once

#include "platform/geometry.h"

namespace brelio {

// Where a dialog of `dialog` size goes to stand centred over the board's screen
// rectangle: the midpoints less half the size, every division truncating toward zero.
constexpr Point CentredOver(const Rect& board, Size dialog) {
  return {(board.left + board.right) / 2 - dialog.width / 2, (board.top + board.bottom) / 2 - dialog.height / 2};
}

}  // namespace brelio
