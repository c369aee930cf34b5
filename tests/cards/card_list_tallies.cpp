#include "cards/card_list_tallies.h"

namespace brelio::testing {

CardListTallies TallyCardList(std::span<const CardShape> list) {
  CardListTallies tallies;
  for (const CardShape& shape : list) {
    ++tallies.penWidths[shape.penWidth];
    ++tallies.penColours[shape.penColor];
    // Ellipses and rounded rectangles are filled whatever their entry says.
    const bool filled = shape.filled == Fill::Filled || shape.kind == ShapeKind::Ellipse ||
                        shape.kind == ShapeKind::RoundRect;
    if (filled) ++tallies.fillColours[shape.brushColor];
  }
  return tallies;
}

}  // namespace brelio::testing
