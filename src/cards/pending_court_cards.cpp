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

// Queen of apples: about (-1, 4).
constexpr auto kQoaBody = AppleMarkBody({-2364, -5116});
constexpr auto kQoaStem = AppleMarkStem({-2602, -5450});
constexpr auto kQoaLeaf = AppleMarkLeaf({-1828, -5436});
constexpr auto kQoaVein = AppleMarkVein({-2469, -5464});
constexpr CardShape kQueenOfApples[] = {
    Entry(kCardWithBorder60),
    Entry(kQoaBody), Entry(kQoaStem), Entry(kQoaLeaf), Entry(kQoaVein),
    Entry(TurnedCopy<kQoaBody, -2, 8>), Entry(TurnedCopy<kQoaStem, -2, 8>),
    Entry(TurnedCopy<kQoaLeaf, -2, 8>), Entry(TurnedCopy<kQoaVein, -2, 8>),
};

// King of apples: about the centre.
constexpr auto kKoaBody = AppleMarkBody({-2366, -5124});
constexpr auto kKoaStem = AppleMarkStem({-2602, -5458});
constexpr auto kKoaLeaf = AppleMarkLeaf({-1830, -5444});
constexpr auto kKoaVein = AppleMarkVein({-2469, -5472});
constexpr CardShape kKingOfApples[] = {
    Entry(kCardWithBorder60),
    Entry(kKoaBody), Entry(kKoaStem), Entry(kKoaLeaf), Entry(kKoaVein),
    Entry(TurnedCopy<kKoaBody, 0, 0>), Entry(TurnedCopy<kKoaStem, 0, 0>),
    Entry(TurnedCopy<kKoaLeaf, 0, 0>), Entry(TurnedCopy<kKoaVein, 0, 0>),
};

// Jack of clubs: about (14, 0).
constexpr auto kJocMark = ClubMark({-2308, -4496});
constexpr CardShape kJackOfClubs[] = {Entry(kCardWithBorder60), Entry(kJocMark), Entry(TurnedCopy<kJocMark, 28, 0>)};

// King of clubs: about the centre.
constexpr auto kKocMark = ClubMark({-2281, -4496});
constexpr CardShape kKingOfClubs[] = {Entry(kCardWithBorder60), Entry(kKocMark), Entry(TurnedCopy<kKocMark, 0, 0>)};

// Queen of spades: about (-1.5, 1).
constexpr auto kQosMark = SpadeMark({-2161, -4616});
constexpr CardShape kQueenOfSpades[] = {Entry(kCardWithBorder60), Entry(kQosMark), Entry(TurnedCopy<kQosMark, -3, 2>)};

// King of spades: about the centre.
constexpr auto kKosMark = SpadeMark({-2285, -4496});
constexpr CardShape kKingOfSpades[] = {Entry(kCardWithBorder60), Entry(kKosMark), Entry(TurnedCopy<kKosMark, 0, 0>)};

}  // namespace

std::span<const CardShape> QueenOfApplesShapes() { return kQueenOfApples; }
void DrawQueenOfApples(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kQueenOfApples); }
std::span<const CardShape> KingOfApplesShapes() { return kKingOfApples; }
void DrawKingOfApples(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kKingOfApples); }
std::span<const CardShape> JackOfClubsShapes() { return kJackOfClubs; }
void DrawJackOfClubs(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kJackOfClubs); }
std::span<const CardShape> KingOfClubsShapes() { return kKingOfClubs; }
void DrawKingOfClubs(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kKingOfClubs); }
std::span<const CardShape> QueenOfSpadesShapes() { return kQueenOfSpades; }
void DrawQueenOfSpades(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kQueenOfSpades); }
std::span<const CardShape> KingOfSpadesShapes() { return kKingOfSpades; }
void DrawKingOfSpades(Canvas& canvas, const Rect& target) { DrawCourtCardFace(canvas, target, kKingOfSpades); }

}  // namespace brelio
