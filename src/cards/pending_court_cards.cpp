// Cards whose figures are still to be drawn. Until then each shows what is already
// fixed for it: the card rectangle with its border and fill, and its two suit marks
// (the lower one turned about the card's own turning point). A finished card moves
// into a file of its own, and its list and its two functions here go.

#include "cards/court_card_face.h"
#include "cards/court_cards.h"
#include "cards/suit_marks.h"

namespace brelio {

namespace {

using namespace card_authoring;
using namespace card_colour;
using namespace suit_marks;

constexpr auto kCardWithBorder60 = RectShape(60, kBlack, kWhite, Fill::Filled, {0, 0}, kCardBox);

// Jack of clubs: about (14, 0).
constexpr auto kJocMark = ClubMark({-2308, -4496});
constexpr CardShape kJackOfClubs[] = {Entry(kCardWithBorder60), Entry(kJocMark), Entry(TurnedCopy<kJocMark, 28, 0>)};

}  // namespace

std::span<const CardShape> JackOfClubsShapes() { return kJackOfClubs; }
void DrawJackOfClubs(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kJackOfClubs); }

}  // namespace brelio
