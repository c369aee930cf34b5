#include "cards/court_card_picker.h"

#include "cards/court_cards.h"

namespace brelio {

namespace {

constexpr CourtCard kCourtCards[kSuitCount][kCourtRankCount] = {
    {{"jack_of_apples", DrawJackOfApples},
     {"queen_of_apples", DrawQueenOfApples},
     {"king_of_apples", DrawKingOfApples}},
    {{"jack_of_diamonds", DrawJackOfDiamonds},
     {"queen_of_diamonds", DrawQueenOfDiamonds},
     {"king_of_diamonds", DrawKingOfDiamonds}},
    {{"jack_of_clubs", DrawJackOfClubs},
     {"queen_of_clubs", DrawQueenOfClubs},
     {"king_of_clubs", DrawKingOfClubs}},
    {{"jack_of_spades", DrawJackOfSpades},
     {"queen_of_spades", DrawQueenOfSpades},
     {"king_of_spades", DrawKingOfSpades}},
};

}  // namespace

const CourtCard& CourtCardOf(int suit, int rank) { return kCourtCards[suit][rank]; }

CourtCardChoice ChooseCourtCard(CrtRandom& random) {
  const int suit = random.Below(kSuitCount);
  const int rank = random.Below(kCourtRankCount);
  return {suit, rank};
}

void DrawRandomCourtCard(Canvas& canvas, const Rect& target, CrtRandom& random) {
  const CourtCardChoice choice = ChooseCourtCard(random);
  CourtCardOf(choice.suit, choice.rank).draw(canvas, target);
}

}  // namespace brelio
