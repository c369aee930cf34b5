#pragma once

// The three face features that the Queen of spades and the Jack of clubs share: the
// nostril, a hook beside the tip of the nose (342 by 196 units), the pupil of the eye
// at the left (a black oval 240 by 100) and the pupil of the eye at the right (242 by
// 123). A card places each with MovedTo(feature, offset).
//
// The nostril and the right pupil are the very lists the Queens of diamonds, clubs and
// apples wear (queen_head_features.h), so one list serves every face that has them;
// the left pupil, a little narrower than the Queens' flat pupil, is kept here.
//
// Used by: queen_of_spades.cpp; the Jack of clubs draws his nostril and pupils from the
// same lists.

#include "cards/card_authoring.h"
#include "cards/queen_head_features.h"

namespace brelio::spade_queen_face {

inline constexpr const auto& kNostril = queen_head::kNostril;

// Its points are stored from the top-left corner of its box.
inline constexpr auto kLeftPupil =
    card_authoring::BezierShape(50, card_colour::kBlack, card_colour::kBlack, Fill::Filled, {0, 0},
                                {{0, 50}, {4, 0}, {236, 0}, {240, 50}, {236, 100}, {4, 100}, {0, 50}});

// Its box runs from (-2224, -50) before the offset, as the Queens keep it: the offset
// that puts the box's top-left corner at (x, y) is (x + 2224, y + 50).
inline constexpr const auto& kRightPupil = queen_head::kPupil;

}  // namespace brelio::spade_queen_face
