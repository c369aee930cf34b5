#pragma once

// What each court card's description fixes about its drawing list, one function per
// card, defined in the card's own test file beside the cases that only that card has.
// The checks every card shares run over all twelve in court_cards_test.cpp.

#include "cards/card_list_checker.h"

namespace brelio::testing {

CardListRules JackOfApplesRules();
CardListRules QueenOfApplesRules();
CardListRules KingOfApplesRules();
CardListRules JackOfDiamondsRules();
CardListRules QueenOfDiamondsRules();
CardListRules KingOfDiamondsRules();
CardListRules JackOfClubsRules();
CardListRules QueenOfClubsRules();
CardListRules KingOfClubsRules();
CardListRules JackOfSpadesRules();
CardListRules QueenOfSpadesRules();
CardListRules KingOfSpadesRules();

}  // namespace brelio::testing
