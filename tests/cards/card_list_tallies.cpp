/*
 * Counts, over a drawing list, the entries per pen width and pen colour, and the filled entries
 * per fill colour. PaletteOf reduces those counts to sets.
 */
#include "cards/card_list_tallies.h"

namespace brelio::testing {

CardListTallies TallyCardList(std::span<const CardShape> list) {
  CardListTallies tallies;
  for (const CardShape& shape : list) {
    // operator[] starts a missing key at 0, so each first use counts as 1.
    ++tallies.penWidths[shape.penWidth];
    ++tallies.penColours[shape.penColor];
    // Ellipses and rounded rectangles are filled whatever their entry says.
    const bool filled = shape.filled == Fill::Filled || shape.kind == ShapeKind::Ellipse ||
                        shape.kind == ShapeKind::RoundRect;
    if (filled) ++tallies.fillColours[shape.brushColor];
  }
  return tallies;
}

// Built from the tallies' keys, so each set holds exactly the values used by at least one counted
// entry.
CardListPalette PaletteOf(std::span<const CardShape> list) {
  const CardListTallies tallies = TallyCardList(list);
  CardListPalette palette;
  for (const auto& [width, count] : tallies.penWidths) palette.penWidths.insert(width);
  for (const auto& [colour, count] : tallies.penColours) palette.penColours.insert(colour);
  for (const auto& [colour, count] : tallies.fillColours) palette.fillColours.insert(colour);
  return palette;
}

}  // namespace brelio::testing
