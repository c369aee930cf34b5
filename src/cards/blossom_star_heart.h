#pragma once

// The blossom that the Queens of apples and spades hold on its stem: a yellow
// four-pointed star over a black square, with a small dark red four-pointed heart on
// the star. The star and the heart are one point list each; a card places them with
// MovedTo(blossom::kStar, offset) and MovedTo(blossom::kHeart, offset). The star's four
// tips are its points 0, 2, 4 and 6.
//
// Used by: queen_of_apples.cpp and queen_of_spades.cpp (both flowers of each).

#include "cards/card_authoring.h"

namespace brelio::blossom {

inline constexpr auto kStar =
    card_authoring::PolyShape(80, card_colour::kBlack, card_colour::kYellow, Fill::Filled, {0, 0},
                              {{0, 0}, {-80, 281}, {-283, 490}, {-3, 570}, {207, 773}, {287, 493}, {490, 283},
                               {223, 178}});

inline constexpr auto kHeart =
    card_authoring::PolyShape(80, card_colour::kDarkRed, card_colour::kDarkRed, Fill::Filled, {0, 0},
                              {{0, -137}, {-28, -36}, {-100, 36}, {0, 65}, {73, 137}, {101, 37}, {173, -36},
                               {78, -73}});

}  // namespace brelio::blossom
