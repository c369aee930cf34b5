#pragma once

// The pen and fill figures of a drawing list that a card's description states beside
// its totals: how many entries use each pen width and each pen colour, and how many
// filled entries use each fill colour.

#include <map>
#include <set>
#include <span>

#include "cards/card_shape.h"

namespace brelio::testing {

struct CardListTallies {
  std::map<int, int> penWidths;
  std::map<Colour, int> penColours;
  std::map<Colour, int> fillColours;
};

CardListTallies TallyCardList(std::span<const CardShape> list);

// The pen widths, pen colours and fill colours a list uses, each once, for the cards whose
// description names them without counting them.
struct CardListPalette {
  std::set<int> penWidths;
  std::set<Colour> penColours;
  std::set<Colour> fillColours;
};

CardListPalette PaletteOf(std::span<const CardShape> list);

}  // namespace brelio::testing
