#pragma once

// The stem with its two leaves that the Queens of clubs and apples hold: one yellow
// figure whose first segment runs from under the blossom down to the hand, the next two
// draw the leaf at the left and the last two the leaf at the right; closing the figure
// from the last point back to the first gives the stem its second side. Each card places
// it with MovedTo(two_leaf_stem::kStem, offset).
//
// Used by: queen_of_clubs.cpp and queen_of_apples.cpp (both flowers of each).

#include "cards/card_authoring.h"

namespace brelio::two_leaf_stem {

inline constexpr auto kStem =
    card_authoring::BezierShape(60, card_colour::kBlack, card_colour::kYellow, Fill::Filled, {0, 0},
                                {{5366, -1951}, {5541, -1417}, {5537, -1324}, {5609, -1068}, {5547, -1311},
                                 {5359, -1457}, {5079, -1384}, {5183, -1096}, {5441, -1075}, {5647, -1016},
                                 {5790, -1096}, {5964, -1272}, {5899, -1667}, {5726, -1562}, {5631, -1393},
                                 {5593, -998}});

}  // namespace brelio::two_leaf_stem
