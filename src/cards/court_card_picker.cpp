/*
 * Maps each suit and court rank to its card's name, drawing function and drawing list, and draws a
 * card chosen at random. ChooseCourtCard makes two draws, and DrawRandomCourtCard passes the
 * resulting choice to CourtCardOf and calls that card's draw.
 */
#include "cards/court_card_picker.h"

#include "cards/court_cards.h"

namespace brelio {

namespace {

// Rows follow the CardSuit values and columns follow the CourtRank values: jack, queen, king.
constexpr CourtCard kCourtCards[kSuitCount][kCourtRankCount] = {
    {{"jack_of_apples", DrawJackOfApples, JackOfApplesShapes},
     {"queen_of_apples", DrawQueenOfApples, QueenOfApplesShapes},
     {"king_of_apples", DrawKingOfApples, KingOfApplesShapes}},
    {{"jack_of_diamonds", DrawJackOfDiamonds, JackOfDiamondsShapes},
     {"queen_of_diamonds", DrawQueenOfDiamonds, QueenOfDiamondsShapes},
     {"king_of_diamonds", DrawKingOfDiamonds, KingOfDiamondsShapes}},
    {{"jack_of_clubs", DrawJackOfClubs, JackOfClubsShapes},
     {"queen_of_clubs", DrawQueenOfClubs, QueenOfClubsShapes},
     {"king_of_clubs", DrawKingOfClubs, KingOfClubsShapes}},
    {{"jack_of_spades", DrawJackOfSpades, JackOfSpadesShapes},
     {"queen_of_spades", DrawQueenOfSpades, QueenOfSpadesShapes},
     {"king_of_spades", DrawKingOfSpades, KingOfSpadesShapes}},
};

}  // namespace

// Indexes the table directly, with no check: suit must be 0..3 and rank 0..2.
const CourtCard& CourtCardOf(int suit, int rank) { return kCourtCards[suit][rank]; }

CourtCardChoice ChooseCourtCard(CrtRandom& random) {
  // The suit is drawn before the rank. Swapping the two draws would change which card a given
  // random sequence picks.
  const int suit = random.Below(kSuitCount);
  const int rank = random.Below(kCourtRankCount);
  return {suit, rank};
}

void DrawRandomCourtCard(Canvas& canvas, const Rect& target, CrtRandom& random) {
  const CourtCardChoice choice = ChooseCourtCard(random);
  CourtCardOf(choice.suit, choice.rank).draw(canvas, target);
}

}  // namespace brelio
